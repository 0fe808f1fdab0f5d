#!/bin/sh
# The program's command line: replays from a file or standard input, their
# exit status, help and version, bad arguments, failures to read or write,
# windows without a display, and a recorded session played again.
pomrin=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$(printf 'print Form1.Visible\n' | "$pomrin" --script -) || fail "stdin replay exited $?"
[ "$out" = "Form1.Visible = true" ] || fail "stdin replay printed: $out"

out=$(printf 'close Form1\nclick Form1.Command1\n' | "$pomrin" --script - --seed 7) || fail "a seeded replay exited $?"
[ "$out" = "$(printf 'end\nerror: the program has ended')" ] || fail "seeded replay printed: $out"

# Help and version on standard output; a bad command line gets the usage on
# standard error and exit status 2.
"$pomrin" --help >"$work/out" 2>"$work/err" || fail "--help exited $?"
grep -q '^usage: pomrin' "$work/out" && [ ! -s "$work/err" ] || fail "--help printed elsewhere"
"$pomrin" --version >"$work/out" 2>"$work/err" || fail "--version exited $?"
grep -Eq '^pomrin [0-9]+\.[0-9]+\.[0-9]+$' "$work/out" && [ ! -s "$work/err" ] || fail "--version printed: $(cat "$work/out")"
# A bad command line: status 2, nothing on standard output, the mistake
# named on standard error above the usage. REC is a file that is not there.
while IFS='|' read -r args said; do
    # shellcheck disable=SC2086
    "$pomrin" $(echo "$args" | sed "s|REC|$work/r|g") </dev/null >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "bad arguments ($args) must exit 2"
    [ ! -s "$work/out" ] || fail "bad arguments ($args) wrote to standard output"
    [ "$(head -1 "$work/err")" = "pomrin: $said" ] || fail "bad arguments ($args) said: $(head -1 "$work/err")"
    sed -n 2p "$work/err" | grep -q '^usage: pomrin' || fail "bad arguments ($args): no usage on stderr"
    [ ! -e "$work/r" ] || fail "bad arguments ($args) made the record file"
done <<'TABLE'
--frobnicate|unknown option '--frobnicate'
--frobnicate=1 --script -|unknown option '--frobnicate'
-x|unknown option '-x'
-gui --script -|unknown option '-gui'
--script - stray|unexpected argument 'stray'
--seed|--seed needs a whole number
--script - --seed x|--seed needs a whole number
--script - --seed -1|--seed needs a whole number
--script - --seed 1.0|--seed needs a whole number
--script - --seed 18446744073709551616|--seed needs a whole number
--script|--script needs a file
--script=|--script needs a file
--script - --gui --record|--record needs a file
--script - --seed 1 --seed 1|--seed is given more than once
--script - --script -|--script is given more than once
--script - --gui --gui|--gui is given more than once
--record REC --record REC|--record is given more than once
--help --help|--help is given more than once
--gui|--gui needs --script
--seed 3|--seed needs --script
--script - --record REC|--record with --script needs --gui
--script - --gui --record -|--record - with --script: the transcript takes standard output
TABLE
"$pomrin" --script - --seed 18446744073709551615 </dev/null || fail "the largest seed was refused"

# Recording onto the replayed script would wipe it: refused by device and
# inode, under its own name, a hard link or as standard input, before
# either file is opened for writing.
printf 'print Form1.Visible\n' >"$work/replay"
ln "$work/replay" "$work/link"
for args in "--script $work/replay --record $work/replay" "--script $work/replay --record $work/link" \
            "--script - --record $work/link"; do
    # shellcheck disable=SC2086
    "$pomrin" $args --gui <"$work/replay" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "recording onto the script ($args) must exit 2"
    grep -q '^pomrin: cannot record onto the replayed script' "$work/err" || fail "($args) said: $(cat "$work/err")"
    [ "$(cat "$work/replay")" = "print Form1.Visible" ] || fail "recording onto the script ($args) changed it"
done

# File names are bytes: one the locale's encoding cannot hold is read and
# written under the very name given.
odd=$(printf 'r\377')
printf 'print Form1.Visible\n' >"$work/$odd"
out=$("$pomrin" --script "$work/$odd" --gui --record "$work/$odd.rec" 2>/dev/null) || fail "an odd file name exited $?"
[ "$out" = "Form1.Visible = true" ] || fail "an odd file name printed: $out"
[ -e "$work/$odd.rec" ] || fail "the recording under an odd name was not made"

# A script that cannot be read, a transcript that cannot be written: a
# message on standard error, never success.
expect_failure() {  # STATUS WHAT COMMAND...
    status=$1 what=$2
    shift 2
    "$@" 2>"$work/err"
    got=$?
    [ $got -eq "$status" ] || fail "$what exited $got, not $status"
    grep -q '^pomrin: ' "$work/err" || fail "$what gave no message"
}
expect_failure 2 "an unreadable script" "$pomrin" --script /nonexistent/replay.txt
expect_failure 2 "a directory as script" "$pomrin" --script "$work"
expect_failure 2 "a directory on standard input" sh -c '"$1" --script - <"$2"' - "$pomrin" "$work"
printf 'print Form1.Visible\n' >"$work/print"
expect_failure 74 "a full disk" sh -c '"$1" --script "$2" >/dev/full' - "$pomrin" "$work/print"
expect_failure 74 "a closed standard output" sh -c '"$1" --script "$2" >&-' - "$pomrin" "$work/print"

# No display that answers: replays fall back to offscreen windows, playing
# says so in one line.
nowhere="env -u QT_QPA_PLATFORM DISPLAY=:9999 WAYLAND_DISPLAY=pomrin-nowhere"
out=$($nowhere "$pomrin" --script "$work/print" --gui 2>/dev/null) || fail "--gui without a display exited $?"
[ "$out" = "Form1.Visible = true" ] || fail "--gui without a display printed: $out"
$nowhere "$pomrin" >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "playing without a display must exit 1"
[ "$(cat "$work/err")" = "pomrin: cannot open a window: no display" ] || fail "no display said: $(cat "$work/err")"

# A session recorded through the windows plays again to the same
# transcript, headless and in the windows, without its seed: the draws are
# in the recording.
cat >"$work/session" <<'SCRIPT'
click Form1.Command2
click Form3.Command1(4)
type Form3.Text1  typed, blanks kept 
click Form3.Command2(4)
type Form3.Text2 first
type Form3.Text2 second
click Form3.Command2(7)
close Form3
print Form3.DayCount
print Form3.PrizeCount
SCRIPT
"$pomrin" --script "$work/session" --gui --seed 4242 --record "$work/recorded" >"$work/first" 2>/dev/null ||
    fail "recording exited $?"
"$pomrin" --script "$work/session" | cmp -s - "$work/first" && fail "the seed drew nothing new"
grep -qxF 'type Form3.Text1  typed, blanks kept ' "$work/recorded" || fail "the typed text was not kept"
grep -q '^rnd ' "$work/recorded" || fail "the recording holds no draws"
grep '^print ' "$work/session" >>"$work/recorded"
"$pomrin" --script "$work/recorded" >"$work/again" || fail "the recording replayed with exit $?"
cmp -s "$work/first" "$work/again" || fail "the recording replays differently: $(diff "$work/first" "$work/again")"
"$pomrin" --script "$work/recorded" --gui >"$work/again" 2>/dev/null || fail "the recording replayed in windows with exit $?"
cmp -s "$work/first" "$work/again" || fail "the recording replays differently in windows"
echo ok
