#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file of Engine, Game, App and
# Tools that the ci build compiles, and fails when it reports anything. Not part of CI: a full run
# takes a while. Configure the ci preset first (it writes build/ci/compile_commands.json).
# Usage: check-tidy.sh [REGEX]   (REGEX: only the files whose path matches it; default all of them)
# JOBS sets how many files are checked at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
database=build/ci/compile_commands.json
[ -f "$database" ] || { echo "no $database: run 'cmake --preset ci' first" >&2; exit 2; }
command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed" >&2; exit 2; }
files=$(jq -r '.[].file' "$database" | sed "s|^$repo/||" | grep -E '^(Engine|Game|App|Tools)/' \
    | grep -E -- "${1:-.}" | sort -u || true)
[ -z "$files" ] && { echo "tidy check: no file matches" >&2; exit 2; }
output=$(mktemp)
trap 'rm -f "$output"' EXIT
# shellcheck disable=SC2086
printf '%s\n' $files | nice xargs -P "${JOBS:-3}" -n 1 clang-tidy -p build/ci --quiet >"$output" 2>/dev/null || true
# A header's finding comes once from every file that includes it: keep the first report of each.
report=$(awk '/^[^ ].*:[0-9]+:[0-9]+: (warning|error):/ { keep = !seen[$0]++ } keep' "$output")
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    echo "tidy check: $(printf '%s\n' "$report" | grep -cE '^[^ ].*:[0-9]+:[0-9]+: (warning|error):') findings"
    exit 1
fi
echo "tidy check: clean ($(printf '%s\n' $files | wc -l) files)"
