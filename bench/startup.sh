#!/bin/sh
# Start-up benchmark: the time from launch to a painted, saved title screen.
# `pomrin --script` with `snap Form1` (offscreen) paints the title and saves
# it; the yardstick, bare_window, paints one label and one button and saves
# them. Runs the two in turn and compares the medians.
# Usage: bench/startup.sh [runs]
set -e
cd "$(dirname "$0")/.."
runs=${1:-40}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPOMRIN_SANITIZE=OFF -DPOMRIN_TESTS=OFF -DPOMRIN_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target pomrin bare_window >/dev/null
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "snap Form1 $work/pomrin.png" >"$work/title.script"
elapsed() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000 ))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
build-bench/bare_window "$work/bare.png" >/dev/null 2>&1  # warm the caches
build-bench/pomrin --script "$work/title.script" --gui >/dev/null 2>&1
i=0
while [ $i -lt "$runs" ]; do
    elapsed build-bench/bare_window "$work/bare.png" >>"$work/bare_times"
    elapsed build-bench/pomrin --script "$work/title.script" --gui >>"$work/game_times"
    i=$((i + 1))
done
[ -s "$work/bare.png" ] && [ -s "$work/pomrin.png" ] || { echo "a program painted nothing" >&2; exit 1; }
bare=$(median <"$work/bare_times")
game=$(median <"$work/game_times")
echo "median of $runs runs: bare window ${bare} us, pomrin ${game} us, ratio $(echo "scale=3; $game / $bare" | bc)"
