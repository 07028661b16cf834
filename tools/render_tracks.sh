#!/usr/bin/env bash
# Renders the "MP3" tracks: each MIDI source through fluidsynth (raw 22050 Hz), cut to its
# exact loop length as mono WAV by the composer, encoded with lame. Runs the tracks in
# parallel.
#   render_tracks.sh <tracks.txt> <composer> <work folder> <soundfont>
set -euo pipefail
list=$1 composer=$2 work=$3 font=$4
render_one() {
  local name=$1 seconds=$2 out=$3
  mkdir -p "$(dirname "$out")"
  fluidsynth -ni -q -g 0.6 -r 22050 -O s16 -T raw -F "$work/$name.raw" "$font" "$work/$name.mid" >/dev/null 2>&1
  "$composer" wav "$work/$name.raw" "$seconds" "$work/$name.wav"
  lame --quiet -m m -b 64 "$work/$name.wav" "$out"
  rm -f "$work/$name.raw" "$work/$name.wav"
}
export -f render_one
export composer work font
xargs -P "$(nproc)" -L 1 bash -c 'render_one "$@"' _ < "$list"
