#!/usr/bin/env bash
# Installs what is missing, builds the game, bakes its assets and starts it.
# Options after the script's name go to the game (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
Tools/Setup/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${MEADOWPAW_JOBS:-$(nproc)}"
exec build/release/meadowpaw "$@"
