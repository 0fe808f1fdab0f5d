#!/bin/sh
# Long-text benchmark: pastes a text with no blank (600,000 and 1,000,000
# characters) into the light novel's story box and into Form3's one-line
# speaker box through the real windows (offscreen), paints the window, and
# reports the time the paste adds to the same run without it.
# Usage: bench/long_text.sh [runs]
set -e
runs=${1:-3}
targets="pomrin"
. "$(dirname "$0")/setup.sh"

# The second-year chapter up to the prize, which opens the novel's first page.
cat >"$work/to_novel" <<'SCRIPT'
click Form1.Command2
rnd 0 0 0 0 0
click Form3.Command1(7)
rnd 0.04
click Form3.Command2(4)
click Form3.Command2(7)
rnd 0 0 0 0 0
click Form3.Command1(7)
click Form3.Command2(7)
click Form3.Command2(7)
rnd 0 0 0 0 0
click Form3.Command1(7)
click Form3.Command2(7)
click Form3.Command2(7)
rnd 0 0 0 0 0
click Form3.Command1(7)
click Form3.Command2(7)
click Form3.Command2(7)
SCRIPT
printf 'click Form1.Command2\n' >"$work/to_form3"

elapsed_ms() {
    start=$(date +%s%N)
    build-bench/pomrin --script "$1" --gui >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000000 ))
}

# bench NAME PREFIX BOX SCREEN LENGTH
bench() {
    { cat "$work/$2"; printf 'snap %s %s/base.png\n' "$4" "$work"; } >"$work/base"
    { cat "$work/$2"
      printf 'type %s ' "$3"; head -c "$5" /dev/zero | tr '\0' 'a'; printf '\n'
      printf 'snap %s %s/long.png\nprint %s\n' "$4" "$work" "$3"; } >"$work/long"
    base_times="" long_times=""
    i=0
    while [ $i -lt "$runs" ]; do
        base_times="$base_times $(elapsed_ms "$work/base")"
        long_times="$long_times $(elapsed_ms "$work/long")"
        i=$((i + 1))
    done
    base=$(echo $base_times | tr ' ' '\n' | median)
    long=$(echo $long_times | tr ' ' '\n' | median)
    held=$(build-bench/pomrin --script "$work/long" | tail -1 | sed 's/^[^=]*= //' | tr -d '\n' | wc -c)
    echo "$1, $5 characters: +$((long - base)) ms (median of $runs; the box keeps $held)"
}
bench "story box (Form20.Text1)" to_novel Form20.Text1 Form20 600000
bench "story box (Form20.Text1)" to_novel Form20.Text1 Form20 1000000
bench "speaker box (Form3.Text1)" to_form3 Form3.Text1 Form3 600000
bench "speaker box (Form3.Text1)" to_form3 Form3.Text1 Form3 1000000
