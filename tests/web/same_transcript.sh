#!/bin/sh
# Replays a script under node and compares the transcript with the expected
# one byte for byte: same_transcript.sh NODE REPLAY.js SCRIPT EXPECTED
set -e
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" "$2" "$3" >"$out"
cmp "$out" "$4" || { diff "$4" "$out" | head -20; exit 1; }
