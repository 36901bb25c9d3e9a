#!/usr/bin/env bash
# The whole-process time of `pelmark-calc size` on the English example: start, load, size, exit.
# Usage: bench/size_process.sh [BUILD_DIR] [RUNS]   (default build/full, 20 runs); prints the
# median and the mean wall time in milliseconds and the peak memory of one run, then the same with
# the Qt libraries of the GUI build loaded into the process (LD_PRELOAD), as every run loaded them
# when the batch tool linked the window's libraries, and the ratio of the two medians; then the
# same for a project on which no footing passes (bench/size_nothing_passes.json, imported), the
# sizing's worst case, with its instruction count when valgrind is installed.
set -euo pipefail
bin="${1:-build/full}/bin"
runs="${2:-20}"
example="$bin/Example English Units.kpm"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
nothing="$work/nothing passes.kpm"
"$bin/pelmark-calc" import "$here/size_nothing_passes.json" "$nothing"

# Prints the median (ms) of RUNS whole-process runs of `pelmark-calc size` on $project, with extra
# environment. A project on which nothing passes exits with 1, which is not a failure here.
project="$example"
median_ms() {
  env "$@" "$bin/pelmark-calc" size "$project" >/dev/null 2>&1 || true  # the first run fills the cache
  for _ in $(seq "$runs"); do
    start=${EPOCHREALTIME//[.,]/}  # bash's clock in microseconds, read without a process
    env "$@" "$bin/pelmark-calc" size "$project" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME//[.,]/}
    echo $((end - start))
  done | sort -n | awk '{ us[NR] = $1; total += $1 }
    END { printf "%.2f %.2f\n", us[int((NR + 1) / 2)] / 1000, total / NR / 1000 }'
}

read -r median mean < <(median_ms)
printf "pelmark-calc size, %d runs: median %.2f ms, mean %.2f ms" "$runs" "$median" "$mean"
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f ', peak memory %M KB' "$bin/pelmark-calc" size "$example" 2>&1 >/dev/null | tail -n 1
else
  echo
fi

# The Qt libraries the companion links, loaded as a Qt-linked batch tool loads them.
if [ -x "$bin/pelmark-calc-qt" ]; then
  qt=$(ldd "$bin/pelmark-calc-qt" | awk '/libQt6/ { print $3 }' | paste -sd: -)
  read -r withQt meanQt < <(median_ms LD_PRELOAD="$qt")
  printf "with the Qt libraries loaded, %d runs: median %.2f ms, mean %.2f ms; %.1fx the time without them\n" \
    "$runs" "$withQt" "$meanQt" "$(awk -v a="$withQt" -v b="$median" 'BEGIN { print a / b }')"
fi

# The worst case: every plan is ruled out, and the conclusion names the check that cannot be met.
project="$nothing"
read -r median mean < <(median_ms)
printf "nothing passes, %d runs: median %.2f ms, mean %.2f ms" "$runs" "$median" "$mean"
if command -v valgrind >/dev/null 2>&1; then
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/pelmark-calc" size "$project" 2>&1 >/dev/null |
    awk '/Collected/ { printf ", %s instructions", $4 }' || true
fi
echo
"$bin/pelmark-calc" size "$project" 2>&1 >/dev/null | sed 's/^/  /' || true
