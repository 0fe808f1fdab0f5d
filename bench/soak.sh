#!/bin/sh
# Soak benchmark: 200 whole second-year chapters in one run through the real
# windows (Release, offscreen), reporting time per chapter and memory.
# Usage: bench/soak.sh [chapters]
set -e
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target soak >/dev/null
build-bench/soak tests/scripts/chapter2_whole_chapter.script "${1:-200}"
