#!/bin/sh
# Runs one whole-game test command. Under the sanitizers the leak check at exit stops every thread
# of the game (the renderer's among them) with a tracer of its own, and that tracer now and then
# crashes ("LeakSanitizer has encountered a fatal error"): the checker failed, not the game. Such a
# run is made once more; a leak report or any other failure stands as it is.
out=$(mktemp)
attempt=1
while :; do
    "$@" >"$out" 2>&1
    code=$?
    if [ "$code" -eq 0 ] || [ "$attempt" -ge 2 ] \
        || ! grep -q "LeakSanitizer has encountered a fatal error" "$out" \
        || grep -q "detected memory leaks" "$out"; then
        break
    fi
    echo "the leak checker's tracer crashed at exit; the run is made again"
    attempt=$((attempt + 1))
done
cat "$out"
rm -f "$out"
exit "$code"
