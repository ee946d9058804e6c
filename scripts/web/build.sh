#!/usr/bin/env bash
# `make web`: the libraries (scripts/web/build-libs.sh, kept between builds), then the
# game with emscripten, the same CMake project as the desktop's. The served files go
# to OUT/site.
#   scripts/web/build.sh [OUT]   OUT default: build-web
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build-web}
jobs=${JOBS:-6}
prefix=$(JOBS=$jobs bash scripts/web/build-libs.sh ${WEB_PREFIX_ROOT:+"$WEB_PREFIX_ROOT"})
# emcc's optimising link runs Node tools that look for Debian's Node modules.
export NODE_PATH=/usr/share/nodejs
# The libraries built for the browser, and none of the machine's.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
export PKG_CONFIG_PATH=
mkdir -p "$out"
site=$(cd "$out" && pwd)/site
emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" -DQUILLAMO_SITE_DIR="$site" \
  -DCMAKE_C_FLAGS=-pthread -DCMAKE_CXX_FLAGS=-pthread >"$out/configure.log" 2>&1 \
  || { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out/cmake" -j "$jobs"
echo "The browser build is in $site/ (make serve-web serves it):"
for file in "$site"/*; do
  if [ -f "$file" ]; then
    printf '  %-20s %9d bytes, %9d gzipped\n' "${file##*/}" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
  fi
done
