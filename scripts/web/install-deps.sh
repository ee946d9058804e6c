#!/usr/bin/env bash
# Installs what the browser build needs, from Debian only: the emscripten toolchain,
# the tools the libraries' sources are prepared with, the font subsetter, and the
# browser the tests and the benchmark drive. It also enables Debian's source
# packages (deb-src), which the libraries are built from. A machine that has
# everything is left alone.
#   scripts/web/install-deps.sh build   what `make web` needs
#   scripts/web/install-deps.sh test    the same plus the browser and Node's npm
set -euo pipefail

build_packages=(emscripten cmake pkg-config dpkg-dev tcl python3 fonttools sox gzip
                fonts-mplus fonts-droid-fallback)
test_packages=(chromium nodejs)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = "test" ]; then
  wanted+=("${test_packages[@]}")
  # Node's own packages bring npm with them; Debian's nodejs needs its npm beside it.
  command -v npm >/dev/null || wanted+=(npm)
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$package")
  fi
done

# Debian's sources: a copy of the binary archive's entries with Types: deb-src.
sources_list=/etc/apt/sources.list.d/quillamo-deb-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src ' /etc/apt/sources.list; then
  if [ ! -f /etc/apt/sources.list.d/debian.sources ]; then
    echo "No /etc/apt/sources.list.d/debian.sources to copy the source entries from: add a deb-src line for Debian by hand." >&2
    exit 1
  fi
  echo "Enabling Debian's source packages in $sources_list"
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$sources_list" >/dev/null
  need_update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  [ "${#sudo[@]}" -gt 0 ] && echo "Not running as root: using sudo for apt-get."
  "${sudo[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
