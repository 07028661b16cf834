#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when they are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-motoya-l-maruberi
  timgm6mb-soundfont fluidsynth libfluidsynth-dev lame
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
)
if [ "${1:-}" = "--play" ]; then
  packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
            libsdl2-ttf-dev fonts-ipafont-gothic fonts-ipafont-mincho fonts-motoya-l-maruberi
            timgm6mb-soundfont fluidsynth libfluidsynth-dev lame libgtest-dev libbenchmark-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
