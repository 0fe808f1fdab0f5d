#!/bin/sh
# Start-up benchmark: `pomrin --script /dev/null --gui` (offscreen) against a
# bare Qt Widgets program that opens one window. Runs the two in turn and
# compares the medians. Usage: bench/startup.sh [runs]
set -e
cd "$(dirname "$0")/.."
runs=${1:-40}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPOMRIN_SANITIZE=OFF -DPOMRIN_TESTS=OFF -DPOMRIN_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target pomrin bare_window >/dev/null
export QT_QPA_PLATFORM=offscreen
elapsed() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000 ))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
bare_times=$(mktemp)
game_times=$(mktemp)
trap 'rm -f "$bare_times" "$game_times"' EXIT
build-bench/bare_window >/dev/null 2>&1  # warm the caches
i=0
while [ $i -lt "$runs" ]; do
    elapsed build-bench/bare_window >>"$bare_times"
    elapsed build-bench/pomrin --script /dev/null --gui >>"$game_times"
    i=$((i + 1))
done
bare=$(median <"$bare_times")
game=$(median <"$game_times")
echo "median of $runs runs: bare window ${bare} us, pomrin ${game} us, ratio $(echo "scale=3; $game / $bare" | bc)"
