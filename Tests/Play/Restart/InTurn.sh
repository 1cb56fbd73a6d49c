#!/usr/bin/env bash
# Runs the play-test driver several times in turn, as a player who closes the game and opens it
# again: InTurn.sh PLAYTEST RUN [then RUN]..., where each RUN is the driver's options and script.
# In a run, @data@ and @other@ stand for two data folders and @cloud@ for the online services'
# folder; each is made fresh for the whole test and removed afterwards. The first run that fails
# ends the test with its exit code.
set -u
playtest=$1
shift
data=$(mktemp -d) && other=$(mktemp -d) && cloud=$(mktemp -d) || exit 1
trap 'rm -rf "$data" "$other" "$cloud"' EXIT

run=()
play() {
    local args=()
    for word in "${run[@]}"; do
        word=${word//@data@/$data}
        word=${word//@other@/$other}
        args+=("${word//@cloud@/$cloud}")
    done
    "$playtest" "${args[@]}" || exit $?
    run=()
}
for word in "$@"; do
    if [ "$word" = then ]; then
        play
    else
        run+=("$word")
    fi
done
play
