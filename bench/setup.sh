# Sourced by the benchmarks: builds their targets (preset bench) from the
# project's top, runs windows offscreen, gives a scratch folder $work that
# goes at exit, and `median`, the middle of the numbers on standard input.
# Usage: targets="TARGET..."; . "$(dirname "$0")/setup.sh"
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target $targets >/dev/null
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
