#!/usr/bin/env bash
# Builds Duvo32 and runs every test: the suite, the game alone as the README's
# install builds it (Release, warnings as errors), a short fuzz run of each
# reader of outside files, then the suite again under the address,
# undefined-behaviour and leak sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
jobs=$(nproc)
root=$PWD

echo "== Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUVO_WERROR=ON \
      -DDUVO_TESTS=ON -DDUVO_BENCH=ON -DDUVO_TOOLS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Release build of the game, as installed"
cmake -S . -B build-release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUVO_WERROR=ON
cmake --build build-release-check -j "$jobs"

echo "== Fuzz the bitmap, settings and wave readers"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DDUVO_WERROR=ON -DDUVO_FUZZ=ON -DDUVO_TESTS=OFF -DDUVO_BENCH=OFF -DDUVO_TOOLS=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_bitmap fuzz_ini fuzz_wave
for reader in bitmap ini wave; do
  work=build-fuzz/$reader-corpus
  mkdir -p "$work"
  QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/$reader/fuzz_$reader" -max_total_time=60 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="build-fuzz/$reader-" "$work" "fuzz/$reader/corpus"
done

echo "== Test under sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUVO_WERROR=ON -DDUVO_SANITIZE=ON \
      -DDUVO_TESTS=ON -DDUVO_BENCH=OFF -DDUVO_TOOLS=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE package
