#!/usr/bin/env bash
# Runs one play script twice and fails unless both runs print the same.
set -euo pipefail
first=$("$@")
second=$("$@")
[ -n "$first" ] || { echo "no output"; exit 1; }
[ "$first" = "$second" ] || { echo "runs differ: $first / $second"; exit 1; }
echo "same: $first"
