#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, skipping
# those already present. Uses sudo when not run as root.
set -euo pipefail

# What each is for: the compilers and build tools; Qt (its OpenGL headers, its Wayland
# plugin, its translation tools and translations); the sound (SDL2, FluidSynth, the
# Vorbis encoder and decoder the tracks' renderings are made and played with, and two General
# MIDI soundfonts, the large one the renderings are made through); the fonts the picture is drawn with; the test and benchmark
# frameworks; and the display the tests run the game on (Xvfb, xdotool for the end-to-end
# test, ImageMagick's import for its screenshots).
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-wayland qt6-l10n-tools qt6-translations-l10n
  libsdl2-dev libfluidsynth-dev libvorbis-dev timgm6mb-soundfont fluid-soundfont-gm
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick
)
# The whole suite also fuzzes with clang, checks the package (dpkg-dev, desktop-file-utils,
# appstream), runs the soak and package tests (python3) and the Wayland end-to-end test.
if [ "${1:-}" = "--test" ]; then
  packages+=(clang libclang-rt-dev desktop-file-utils appstream python3 dpkg-dev weston
             python3-pyatspi at-spi2-core dbus-daemon orca speech-dispatcher openbox)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages already installed"
  exit 0
fi

echo "deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
