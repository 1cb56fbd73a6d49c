#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs them with CTest, each case
# in its own process. Usage: test.sh [preset]   (release by default; ci and sanitize also serve)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
Tools/Setup/install-packages.sh --tests
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${MEADOWPAW_JOBS:-$(nproc)}"
ctest --preset "$preset" --timeout 300
