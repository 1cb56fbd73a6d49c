#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing.
# Usage: install-packages.sh [--tests]   (--tests adds the packages below [tests])
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list="$here/packages.txt"
want_tests=0
[ "${1:-}" = "--tests" ] && want_tests=1

wanted=()
section=main
while IFS= read -r line; do
    line=${line%%#*}
    line=$(echo "$line" | tr -d '[:space:]')
    [ -z "$line" ] && continue
    if [ "$line" = "[tests]" ]; then section=tests; continue; fi
    if [ "$section" = tests ] && [ "$want_tests" = 0 ]; then continue; fi
    wanted+=("$line")
done < "$list"

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The model validator the tests run, at the version its lock file names. Debian's nodejs comes
# without npm; other builds of nodejs carry their own.
if [ "$want_tests" = 1 ] && [ ! -d "$here/../Validate/node_modules/gltf-validator" ]; then
    if ! command -v npm >/dev/null; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo=sudo
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends npm
    fi
    (cd "$here/../Validate" && npm ci --no-audit --no-fund --loglevel=error)
fi
