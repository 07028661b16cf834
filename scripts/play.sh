#!/usr/bin/env bash
# Builds the game (and its material) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" --play
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORTENSIO_TESTS=OFF -DHORTENSIO_BENCH=OFF >/dev/null
cmake --build "$root/build"
cd "$root/build"
exec ./hortensio
