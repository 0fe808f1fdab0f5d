#!/bin/sh
# Start-up benchmark: the CPU time (user + system) from launch to a painted,
# saved title screen. `pomrin --script` with `snap Form1` (offscreen) paints
# the title and saves it; the yardstick, bare_window, paints one label and
# one button and saves them. Runs the two in turn and compares the medians;
# the title must stay within 1.10 times the yardstick.
# Usage: bench/startup.sh [runs]
set -e
runs=${1:-40}
targets="pomrin bare_window measure"
. "$(dirname "$0")/setup.sh"
echo "snap Form1 $work/pomrin.png" >"$work/title.script"
cpu() { build-bench/measure "$@" | cut -d' ' -f1; }
cpu build-bench/bare_window "$work/bare.png" >/dev/null  # warm the caches
cpu build-bench/pomrin --script "$work/title.script" --gui >/dev/null
i=0
while [ $i -lt "$runs" ]; do
    cpu build-bench/bare_window "$work/bare.png" >>"$work/bare_times"
    cpu build-bench/pomrin --script "$work/title.script" --gui >>"$work/game_times"
    i=$((i + 1))
done
[ -s "$work/bare.png" ] && [ -s "$work/pomrin.png" ] || { echo "a program painted nothing" >&2; exit 1; }
bare=$(median <"$work/bare_times")
game=$(median <"$work/game_times")
echo "CPU time, median of $runs runs: bare window ${bare} us, pomrin title ${game} us," \
     "ratio $(awk "BEGIN { printf \"%.3f\", $game / $bare }") (at most 1.10)"
