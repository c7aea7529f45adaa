#!/usr/bin/env bash
# Sets up, builds and runs every test: once normally, once under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
launcher=""; command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
jobs=$(nproc)

cmake -S . -B build -G Ninja $launcher -DQUILMAR_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

if [ "${QUILMAR_SKIP_ASAN:-0}" != "1" ]; then
  cmake -S . -B build-asan -G Ninja $launcher -DQUILMAR_SANITIZE=ON -DQUILMAR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-asan -j"$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
fi

# A short run of every fuzz target over its seed corpus, when clang is there.
if command -v clang++ >/dev/null && [ "${QUILMAR_SKIP_FUZZ:-0}" != "1" ]; then
  bash fuzz/smoke.sh build-fuzz 15
fi
