#!/usr/bin/env bash
# Builds everything with warnings as errors, generates the material and runs every test: each
# test program twice, against the game as it ships and against the game built with
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzzer briefly, side by side.
# Each stage says how long it took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The music renderer's worker threads wait without spinning on the cores the build uses.
export OMP_WAIT_POLICY=PASSIVE
started=$SECONDS
stage_started=$SECONDS
stage() {
  if [ -n "${stage_name:-}" ]; then
    echo "   ($stage_name took $((SECONDS - stage_started)) s)"
  fi
  stage_name=$1
  stage_started=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

stage build
# Line tables are all the debug information a failure's backtrace needs, and the test code
# needs none: the compiler's time goes where the tests need it.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORTENSIO_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DHORTENSIO_TEST_CODE_FLAGS="-Og;-g0" -DHORTENSIO_TESTS=ON -DHORTENSIO_SANITIZED_TESTS=ON >/dev/null
cmake --build "$root/build" -j "$jobs"

stage tests
# Every entry twice: "plain" against the game as built above, "sanitized" against its sanitized
# copy; the longest start first.
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

if [ -f "$root/fuzz/CMakeLists.txt" ]; then
  stage "fuzz build"
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DHORTENSIO_WERROR=ON -DHORTENSIO_FUZZ=ON -DHORTENSIO_TESTS=OFF -DHORTENSIO_MATERIAL=OFF >/dev/null
  cmake --build "$root/build-fuzz" -j "$jobs" --target fuzzers

  stage fuzzers
  # Each fuzzer grows its own corpus from the seed files in fuzz/seeds/<name>/ when there are
  # some, for 20 s, as many at once as there are cores; an input that runs longer than 10 s
  # counts as a hang and fails the stage. They run inside the build folder: a fuzzer that saves
  # a file writes it there, never into the checkout.
  rm -f "$root/build-fuzz/failed"
  fuzz_one() {
    local f=$1 name corpus seeds
    name=$(basename "$f")
    corpus="$root/build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="$root/fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] || seeds=""
    if (cd "$root/build-fuzz" && "$f" "$corpus" $seeds -max_total_time=20 -timeout=10 \
          -print_final_stats=0 >/dev/null 2>"$root/build-fuzz/$name.log"); then
      echo "-- $name"
    else
      echo "-- $name FAILED"
      tail -40 "$root/build-fuzz/$name.log"
      touch "$root/build-fuzz/failed"
    fi
  }
  for f in "$root"/build-fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    fuzz_one "$f" &
  done
  wait
  [ ! -e "$root/build-fuzz/failed" ] || exit 1
fi
stage ""
echo "== all tests passed in $((SECONDS - started)) s"
