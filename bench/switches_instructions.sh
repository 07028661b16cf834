#!/usr/bin/env bash
# bench_switches counted in instructions: the whole run goes under callgrind, and the bench has
# it write out the counts of each measured frame, one file a thread; the main thread's alone are
# read, so the work of other threads (the mixer, a worker) is left out, and a busy machine does
# not move the figures. For each visit it prints the frames, the worst frame in instructions and
# which frame it was, and the median frame. Needs valgrind; takes a minute or two. Run it from
# the build directory:
#
#   bash ../bench/switches_instructions.sh
set -euo pipefail
bench=./bench/bench_switches
[ -x "$bench" ] || { echo "switches_instructions: run it from the build directory" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "switches_instructions: valgrind is not installed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/cg" \
  "$bench" --quiet >"$out/log" 2>"$out/err" || { cat "$out/err" >&2; exit 1; }

# The main thread's dumps ("-01"), in the order of their parts; those made after a measured frame
# are the frames, in order.
for f in "$out"/cg.*-01; do
  grep -q '^desc: Trigger: Client Request: measured frame' "$f" || continue
  part=${f#"$out/cg."}
  printf '%s %s\n' "${part%-01}" "$(awk '/^(summary|totals):/ { print $2; exit }' "$f")"
done | sort -n | awk '{ print $2 }' >"$out/frames"

while read -r word name n _; do
  [ "$word" = visit ] || continue
  echo "$name $n"
done <"$out/log" >"$out/visits"
count=$(wc -l <"$out/frames")
printf '%-13s %6s %14s %6s %15s\n' visit frames 'worst (M ins)' frame 'median (M ins)'
first=1
while read -r name n; do
  sed -n "${first},$((first + n - 1))p" "$out/frames" >"$out/visit"
  first=$((first + n))
  worst=$(awk '{ if ($1 + 0 > w) { w = $1 + 0; at = NR } } END { printf "%.2f %d", w / 1e6, at }' "$out/visit")
  median=$(sort -n "$out/visit" | awk '{ v[NR] = $1 } END { printf "%.2f", v[int(NR / 2) + 1] / 1e6 }')
  printf '%-13s %6d %14s %6s %15s\n' "$name" "$n" "${worst% *}" "${worst#* }" "$median"
done <"$out/visits"
[ "$count" -eq $((first - 1)) ] || echo "($count frames counted, $((first - 1)) measured)"
