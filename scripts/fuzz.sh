#!/usr/bin/env bash
# Builds the fuzzers with clang and runs one of them for SECONDS (default 60):
#   project  the project reader, then the compute-all cycle, the display model and the listings
#   json     the JSON read by `import` and by each case of `study`
# Usage: scripts/fuzz.sh project|json [SECONDS]   (build folder: $PELMARK_FUZZ_BUILD, default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-}
seconds=${2:-60}
case "$name" in
  project) max_len=8192 ;;
  json) max_len=4096 ;;
  *) echo "usage: scripts/fuzz.sh project|json [SECONDS]" >&2; exit 2 ;;
esac

source scripts/deps.sh
extra=()
command -v clang++ >/dev/null || extra+=(clang)
pelmark_install_deps "${extra[@]}"
# libFuzzer's runtime ships apart from the compiler on Debian.
probe=$(mktemp -d)
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
  pelmark_install_deps "libclang-rt-${major:-14}-dev"
fi
rm -rf "$probe"

build=${PELMARK_FUZZ_BUILD:-build/fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPELMARK_BUILD_GUI=OFF -DPELMARK_BUILD_TESTS=OFF -DPELMARK_BUILD_BENCH=OFF -DPELMARK_BUILD_FUZZ=ON
cmake --build "$build" --target "pelmark_fuzz_$name" -j"$(nproc)"

# New inputs go to a working corpus; the committed seeds stay as they are. Findings land in $build.
work="$build/corpus-$name"
mkdir -p "$work"
options=()
[ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
"$build/bin/pelmark_fuzz_$name" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -max_len="$max_len" \
  -artifact_prefix="$build/$name-" -print_final_stats=1 "${options[@]}"
