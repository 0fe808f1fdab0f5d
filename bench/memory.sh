#!/bin/sh
# Memory benchmark: the peak resident memory of a whole second-year chapter
# with all four minigames (bench/chapter2_minigames.script) played through
# the real windows (Release, offscreen), beside its yardstick four_faces, a
# bare window showing one label in each of the four IPA faces the game
# draws in. Runs the two in turn and compares the medians; the chapter must
# stay within 1.15 times the yardstick.
# Usage: bench/memory.sh [runs]
set -e
runs=${1:-9}
targets="pomrin four_faces measure"
. "$(dirname "$0")/setup.sh"
peak() { build-bench/measure "$@" | cut -d' ' -f2; }
i=0
while [ $i -lt "$runs" ]; do
    peak build-bench/four_faces >>"$work/faces"
    peak build-bench/pomrin --script bench/chapter2_minigames.script --gui >>"$work/chapter"
    i=$((i + 1))
done
faces=$(median <"$work/faces")
chapter=$(median <"$work/chapter")
echo "peak memory, median of $runs runs: four-face window $((faces / 1024)).$((faces % 1024 * 10 / 1024)) MB," \
     "second-year chapter with the minigames $((chapter / 1024)).$((chapter % 1024 * 10 / 1024)) MB," \
     "ratio $(awk "BEGIN { printf \"%.3f\", $chapter / $faces }") (at most 1.15)"
