#!/bin/sh
# Start-up benchmark: `pomrin --script /dev/null --gui` (offscreen) against a
# bare Qt Widgets program that opens one window. Usage: bench/startup.sh [runs]
set -e
cd "$(dirname "$0")/.."
runs=${1:-30}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPOMRIN_SANITIZE=OFF -DPOMRIN_TESTS=OFF -DPOMRIN_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target pomrin bare_window >/dev/null
export QT_QPA_PLATFORM=offscreen
time_of() {
    start=$(date +%s%N)
    i=0
    while [ $i -lt "$runs" ]; do "$@" >/dev/null 2>&1; i=$((i + 1)); done
    echo $(( ($(date +%s%N) - start) / runs / 1000 ))
}
time_of build-bench/bare_window >/dev/null  # warm the caches
bare=$(time_of build-bench/bare_window)
game=$(time_of build-bench/pomrin --script /dev/null --gui)
echo "bare window: ${bare} us, pomrin: ${game} us, ratio: $(echo "scale=3; $game / $bare" | bc)"
