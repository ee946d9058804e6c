#!/usr/bin/env bash
# Installs the Debian packages the game needs and nothing else: each package is
# checked with dpkg first, so a machine that has everything is left alone.
#   scripts/install-deps.sh play   packages to build and run the game
#   scripts/install-deps.sh test   the same plus tests, sanitizers and fuzzers
#   scripts/install-deps.sh bench  the same as test plus the desktop puzzle games the bench measures beside ours
#   scripts/install-deps.sh assets what tools/make-assets.sh draws the images and makes the sounds with
#   scripts/install-deps.sh deb    the game's packages plus what makes its Debian package
set -euo pipefail

play_packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
               libsqlite3-dev libx11-dev libxext-dev fonts-mplus fonts-droid-fallback)
test_packages=(python3 libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils xdotool xfonts-base clang clang-tidy libclang-rt-14-dev)
# Fullscreen is tested with a small window manager and without one, by a picture
# of the whole X screen (ImageMagick's import).
test_packages+=(openbox imagemagick)
asset_packages=(python3-cairo python3-numpy webp fonts-mplus)
deb_packages=(dpkg-dev file)
peer_packages=(quadrapassel gnome-2048 frozen-bubble dbus)
# The installed tree and the package are checked by the tests too.
test_packages+=("${deb_packages[@]}" desktop-file-utils appstream lintian)

wanted=("${play_packages[@]}")
if [ "${1:-play}" = "test" ]; then
  wanted+=("${test_packages[@]}")
elif [ "${1:-play}" = "bench" ]; then
  wanted+=("${test_packages[@]}" "${peer_packages[@]}")
elif [ "${1:-play}" = "assets" ]; then
  wanted=("${asset_packages[@]}")
elif [ "${1:-play}" = "deb" ]; then
  wanted+=("${deb_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  echo "Not running as root: using sudo for apt-get."
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
