#!/bin/sh
# Real play on an X server with a window manager, driven by real input
# events: a click on the title's start button, keys typed into a text box, a
# training click whose message boxes are answered with Enter, then the
# chapter's close box, which leaves no window and ends the program; the live
# --record of that session replays to the same end.
# Usage: xvfb_play_test.sh POMRIN   (starts its own X server with xvfb-run)
set -eu
if [ -z "${POMRIN_XVFB:-}" ]; then
    POMRIN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi
pomrin=$1
# A sanitizer build leaves system libraries' process-long caches alone.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"
export LSAN_OPTIONS
work=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
game=""
trap 'kill $game "$wm" 2>/dev/null; rm -rf "$work"' EXIT
# What was on the screen and whether the game still ran, when a step failed.
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/stderr" ] && sed 's/^/  pomrin: /' "$work/stderr" >&2
    if [ -n "$game" ]; then
        if kill -0 "$game" 2>/dev/null; then
            echo "  the game still runs ($(cat "/proc/$game/wchan" 2>/dev/null))" >&2
        else
            status=0
            wait "$game" || status=$?
            echo "  the game ended with status $status" >&2
        fi
    fi
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "  window on the screen: $(xdotool getwindowname "$id" 2>/dev/null)" >&2
    done
    exit 1
}
# The game starts once the window manager has taken the screen.
timeout 30 sh -c 'until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done' || fail "the window manager did not start"

# The window whose caption matches, once it is on the screen.
window() {
    id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}
# A click where the player would press, in the window's own pixels.
press() { xdotool windowactivate --sync "$1" mousemove --window "$1" "$2" "$3" click 1; }

"$pomrin" --record "$work/session.script" 2>"$work/stderr" &
game=$!
title=$(window '^ポムリン学園 ver[.]2 ' 90) || fail "no title window"
press "$title" 208 236                         # Ver.1 スタート
chapter=$(window '^ポムリン学園 - 麗しの1年生$' 60) || fail "no first-year window"
press "$chapter" 420 340                       # the end of the rumour box (Text2), then real keys
xdotool type --delay 30 "hello"
press "$chapter" 64 212                        # 文系学問: a message box for each of five days
boxes=0
while [ "$boxes" -lt 5 ]; do
    box=$(window '^ポムリン学園$' 60) || fail "message box $((boxes + 1)) did not open"
    xdotool windowactivate --sync "$box" key Return
    boxes=$((boxes + 1))
    # The box has gone before the next one is looked for.
    timeout 30 sh -c "while xdotool search --onlyvisible --name '^ポムリン学園\$' 2>/dev/null | grep -qx $box; do sleep 0.1; done" ||
        fail "message box $boxes does not close"
done
! window '^ポムリン学園$' 2 >/dev/null || fail "a sixth message box opened"
wmctrl -i -c "$chapter"                        # the close box, through the window manager
status=0
timeout 20 sh -c "while kill -0 $game 2>/dev/null; do sleep 0.2; done" || fail "the game still runs with no window"
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr")"

grep -qx 'click Form1.Command1' "$work/session.script" || fail "the start was not recorded"
grep -qx 'type Form2.Text2 Text2hello' "$work/session.script" || fail "the typing was not recorded"
grep -qx 'click Form2.Command1(1)' "$work/session.script" || fail "the training was not recorded"
grep -qx 'close Form2' "$work/session.script" || fail "the close box was not recorded"
"$pomrin" --script "$work/session.script" >"$work/replay"
[ "$(grep -c '^msg: ' "$work/replay")" -eq "$boxes" ] || fail "the replay shows other messages"
[ "$(tail -n 1 "$work/replay")" = end ] || fail "the replay does not end"
echo "1 passed, 0 failed"
