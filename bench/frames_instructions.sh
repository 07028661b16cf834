#!/usr/bin/env bash
# The frame benchmark counted in instructions: each scene of bench_frames runs under callgrind,
# which counts the instructions of its measured frames and of the empty frames (clear and
# present) measured beside them; the multiple is the one bench_frames prints from times, but a
# busy machine does not move it. Needs valgrind. Run it from the build directory:
#
#   bash ../bench/frames_instructions.sh [--frames N] [--jobs J] [scene ...]
#
# Without scene names it runs every scene. Each scene takes a few seconds to load under
# callgrind and about a second a frame; J scenes run side by side (default 1).
set -euo pipefail
bench=./bench/bench_frames
frames=100
jobs=1
scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) scenes+=("$1"); shift ;;
  esac
done
[ -x "$bench" ] || { echo "frames_instructions: run it from the build directory" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "frames_instructions: valgrind is not installed" >&2; exit 1; }
[ ${#scenes[@]} -gt 0 ] || mapfile -t scenes < <("$bench" --list | sort)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count() {
  local scene=$1 dir=$2 frames=$3
  valgrind --tool=callgrind --callgrind-out-file="$dir/$scene.cg" --collect-atstart=no \
    --toggle-collect='*RunSceneFrames*' --toggle-collect='*RunEmptyFrames*' \
    ./bench/bench_frames --only "$scene" --rounds 1 --frames "$frames" >"$dir/$scene.log" 2>&1
  # The inclusive count of each measured block (the largest line that names it).
  callgrind_annotate --inclusive=yes "$dir/$scene.cg" 2>/dev/null | awk -v scene="$scene" -v frames="$frames" '
    /RunSceneFrames/ { n = $1; gsub(",", "", n); if (n + 0 > s) s = n + 0 }
    /RunEmptyFrames/ { n = $1; gsub(",", "", n); if (n + 0 > e) e = n + 0 }
    END {
      if (e == 0) { printf "%-16s no figures (see the log)\n", scene; exit }
      printf "%-16s %6.2f x an empty frame: %6.2f M instructions a frame, empty %5.2f M\n",
             scene, s / e, s / frames / 1e6, e / frames / 1e6
    }' >"$dir/$scene.txt"
}
export -f count
printf '%s\n' "${scenes[@]}" | xargs -P "$jobs" -I{} bash -c 'count "$@"' _ {} "$out" "$frames"
echo "instructions under callgrind, $frames frames a scene:"
for s in "${scenes[@]}"; do cat "$out/$s.txt"; done
