#!/bin/sh
# Soak benchmark: 200 whole second-year chapters in one run through the real
# windows (Release, offscreen), reporting time per chapter and memory.
# Usage: bench/soak.sh [chapters]
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPOMRIN_SANITIZE=OFF -DPOMRIN_TESTS=OFF -DPOMRIN_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target soak >/dev/null
build-bench/soak tests/scripts/chapter2_whole_chapter.script "${1:-200}"
