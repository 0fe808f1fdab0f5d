#!/bin/sh
# What a screen reader hears of the game, over the desktop's accessibility
# bus (AT-SPI) on an X server with a window manager: the game is started
# from its title by the tree's own Press action, a text box is found by its
# name, typed into with real keys and read back with its caret, and a
# message box is read from the tree as it opens.
# Usage: atspi_test.sh POMRIN   (starts its own X server and session bus)
set -eu
if [ -z "${POMRIN_XVFB:-}" ]; then
    POMRIN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh "$0" "$@"
fi
pomrin=$1
here=$(cd "$(dirname "$0")" && pwd)
# A sanitizer build leaves system libraries' process-long caches alone.
LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
# Qt speaks to the accessibility bus without waiting for a screen reader
# to ask; GTK's own bridge is not wanted in the helpers.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
NO_AT_BRIDGE=1
export LSAN_OPTIONS QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
timeout 90 sh -c 'until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done' || {
    echo "FAIL: the window manager did not start" >&2
    exit 1
}
# The first message of the first training click, as the replay shows it:
# the first-year chapter draws the same numbers in every run.
first=$(printf 'click Form1.Command1\nclick Form2.Command1(1)\n' | "$pomrin" --script - | sed -n 's/^msg: //p' | head -n 1)
[ -n "$first" ] || {
    echo "FAIL: the replay shows no message" >&2
    exit 1
}
# Debian's own Python, which has the bindings.
/usr/bin/python3 "$here/atspi_probe.py" "$pomrin" "$first"
