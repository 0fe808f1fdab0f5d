#!/bin/sh
# The program's command line: replays from a file or standard input, their
# exit status, and the refusal of bad arguments.
pomrin=$1
fail() { echo "FAIL: $*"; exit 1; }

out=$(printf 'print Form1.Visible\n' | "$pomrin" --script -) || fail "stdin replay exited $?"
[ "$out" = "Form1.Visible = true" ] || fail "stdin replay printed: $out"

"$pomrin" --script /nonexistent/replay.txt 2>/dev/null
[ $? -eq 2 ] || fail "an unreadable script must exit 2"

out=$(printf 'close Form1\nclick Form1.Command1\n' | "$pomrin" --script - --seed 7) || fail "a seeded replay exited $?"
[ "$out" = "$(printf 'end\nerror: the program has ended')" ] || fail "seeded replay printed: $out"

for args in "--seed" "--seed x --script -" "--gui" "--frobnicate"; do
    # shellcheck disable=SC2086
    "$pomrin" $args </dev/null >/dev/null 2>&1
    [ $? -eq 2 ] || fail "bad arguments ($args) must exit 2"
done
echo ok
