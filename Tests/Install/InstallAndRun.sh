#!/usr/bin/env sh
# Installs the game under a fresh prefix (with a space in it), starts it from there away from the
# source and build trees, stops it, and expects a clean exit and a save in its data folder.
# Usage: InstallAndRun.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/any prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
for file in bin/meadowpaw share/applications/meadowpaw.desktop share/icons/hicolor/256x256/apps/meadowpaw.png \
    share/meadowpaw/Assets/Project.json; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
cd "$root"
status=0
# The leak check stays with the other tests: stopped by a signal on a loaded machine, the checker
# itself can fail at exit, which says nothing about the installation.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0" \
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 10 \
    "$prefix/bin/meadowpaw" --data-dir "$root/data" >"$root/log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q "\[error\]\|\[exception\]" "$root/log"; then
    cat "$root/log"
    echo "the installed game ended with $status"
    exit 1
fi
ls "$root/data"/SaveData*.dat >/dev/null 2>&1 || { cat "$root/log"; echo "the installed game saved nothing"; exit 1; }
echo "installed and ran from $prefix"
