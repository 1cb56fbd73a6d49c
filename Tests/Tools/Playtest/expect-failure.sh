#!/usr/bin/env bash
# Runs a play script that must fail: exit code 1, and a message naming the line and what was found.
# Usage: expect-failure.sh TEXT COMMAND...   (TEXT must appear in the message)
set -uo pipefail
text=$1
shift
message=$("$@" 2>&1 >/dev/null)
code=$?
[ "$code" -eq 1 ] || { echo "wanted exit code 1, got $code: $message"; exit 1; }
case "$message" in
*"$text"*) echo "failed as wanted: $message" ;;
*) echo "the message does not say '$text': $message"; exit 1 ;;
esac
