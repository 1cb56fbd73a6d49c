#!/usr/bin/env bash
# Fails when a C++ source under Engine, Game, App, Tools or Tests differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/../.."
files=$(git ls-files -- 'Engine/*.h' 'Engine/*.cpp' 'Game/*.h' 'Game/*.cpp' 'App/*.cpp' 'Tools/*.h' 'Tools/*.cpp' 'Tests/*.h' 'Tests/*.cpp')
[ -z "$files" ] && exit 0
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "format check: clean"
