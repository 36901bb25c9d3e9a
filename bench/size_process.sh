#!/usr/bin/env bash
# The whole-process time of `pelmark-calc size` on the English example: start, load, size, exit.
# Usage: bench/size_process.sh [BUILD_DIR] [RUNS]   (default build/full, 20 runs); prints the
# median and the mean wall time in milliseconds, and the peak memory of one run.
set -euo pipefail
bin="${1:-build/full}/bin"
runs="${2:-20}"
example="$bin/Example English Units.kpm"
"$bin/pelmark-calc" size "$example" >/dev/null  # the first run loads the files into the cache
for _ in $(seq "$runs"); do
  start=${EPOCHREALTIME//[.,]/}  # bash's clock in microseconds, read without a process
  "$bin/pelmark-calc" size "$example" >/dev/null
  end=${EPOCHREALTIME//[.,]/}
  echo $((end - start))
done | sort -n | awk -v runs="$runs" '
  { us[NR] = $1; total += $1 }
  END { printf "pelmark-calc size, %d runs: median %.2f ms, mean %.2f ms", runs, us[int((NR + 1) / 2)] / 1000, total / NR / 1000 }'
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f ', peak memory %M KB' "$bin/pelmark-calc" size "$example" 2>&1 >/dev/null | tail -n 1
else
  echo
fi
