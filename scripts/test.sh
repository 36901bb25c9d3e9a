#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the full build, then the model-only build without Qt (which enforces the layering), then the
# model-only build again with clang, so that both of Debian's compilers build the code.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
pelmark_install_deps

# The layout of every C++ file follows .clang-format.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

jobs=$(nproc)
# A compiler cache, where the machine has one, makes repeated builds of several checkouts cheap.
if command -v ccache >/dev/null 2>&1; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/full -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMARK_WERROR=ON
cmake --build build/full -j"$jobs"
ctest --test-dir build/full --output-on-failure -j"$jobs"

cmake -S . -B build/model -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMARK_BUILD_GUI=OFF -DPELMARK_BUILD_BENCH=OFF -DPELMARK_WERROR=ON
cmake --build build/model -j"$jobs"
ctest --test-dir build/model --output-on-failure -j"$jobs"

# The second compiler builds without warnings too; its tests would only repeat the ones above.
CC=clang CXX=clang++ cmake -S . -B build/model-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELMARK_BUILD_GUI=OFF -DPELMARK_BUILD_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DPELMARK_WERROR=ON
cmake --build build/model-clang -j"$jobs"
