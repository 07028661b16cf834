#!/usr/bin/env bash
# Builds everything with warnings as errors, generates the material and runs every test:
# the normal build, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzzer briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== build"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORTENSIO_WERROR=ON >/dev/null
cmake --build "$root/build" -j "$jobs"
echo "== tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

echo "== tests under sanitizers"
# The material is the same; the sanitizer build reads the one generated above.
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHORTENSIO_WERROR=ON \
  -DHORTENSIO_SANITIZE=ON -DHORTENSIO_MATERIAL=OFF -DHORTENSIO_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j "$jobs"
ln -sfn "$root/build/material" "$root/build-asan/material"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs")

if [ -f "$root/fuzz/CMakeLists.txt" ]; then
  echo "== fuzzers"
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHORTENSIO_FUZZ=ON -DHORTENSIO_TESTS=OFF -DHORTENSIO_MATERIAL=OFF >/dev/null
  cmake --build "$root/build-fuzz" -j "$jobs"
  # Each fuzzer grows its own corpus from the seed files in fuzz/seeds/<name>/ when there are
  # some; an input that runs longer than 10 s counts as a hang and fails the step.
  for f in "$root"/build-fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    echo "-- $name"
    corpus="$root/build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="$root/fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] || seeds=""
    # Run inside the build folder: a fuzzer that saves a file writes it there, never into the
    # checkout.
    (cd "$root/build-fuzz" && "$f" "$corpus" $seeds -max_total_time=20 -timeout=10 \
      -print_final_stats=0 >/dev/null 2>"$root/build-fuzz/$name.log") \
      || { tail -40 "$root/build-fuzz/$name.log"; exit 1; }
  done
fi
echo "== all tests passed"
