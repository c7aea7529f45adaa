#!/usr/bin/env bash
# A short run of every fuzz target over its committed seed corpus (clang only).
#   fuzz/smoke.sh [BUILD_DIR] [SECONDS_PER_TARGET]      (defaults: build-fuzz 15)
# New inputs go to a scratch folder that is removed afterwards, so the committed corpus
# does not grow; a crash leaves crash-<hash> in the working folder and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
secs=${2:-15}
targets=(fuzz_ini fuzz_decrypt fuzz_nactidata fuzz_katalog fuzz_gateway)
launcher=""; command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja $launcher -DQUILMAR_FUZZ=ON \
  -DQUILMAR_GUI=OFF -DQUILMAR_TESTS=OFF -DQUILMAR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" qmr_demo_data

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shm_before=$(ls /dev/shm 2>/dev/null | grep -c '^fuzz_' || true)
for t in "${targets[@]}"; do
  seeds=fuzz/corpus/${t#fuzz_}
  mkdir -p "$scratch/$t"
  echo "fuzz smoke: $t for ${secs}s"
  "$build/bin/$t" -max_total_time="$secs" -len_control=0 -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch/$t" "$seeds" 2>"$scratch/$t.log" \
    || { tail -n 40 "$scratch/$t.log"; exit 1; }
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$scratch/$t.log" | tr '\n' ' ' || true; echo
done
shm_after=$(ls /dev/shm 2>/dev/null | grep -c '^fuzz_' || true)
if [ "$shm_after" -gt "$shm_before" ]; then
  echo "fuzz smoke: scratch folders left in /dev/shm" >&2
  exit 1
fi
