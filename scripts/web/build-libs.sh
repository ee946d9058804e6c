#!/usr/bin/env bash
# Builds the libraries the browser build links, static, for emscripten, from Debian's
# own source packages: SDL2 (threads on), FreeType and SDL2_ttf (no HarfBuzz), libwebp
# and SDL2_image (WebP, PNG through its bundled readers), SDL2_mixer (WAV only) and
# SQLite. Nothing comes from anywhere but Debian's archive.
#
# The prefix is kept between builds, named by a hash of the source packages' versions
# and of this script, so a new Debian version or a changed recipe builds afresh and
# an unchanged one is reused. Prints the prefix's path on standard output, and its
# progress on standard error.
#   scripts/web/build-libs.sh [ROOT]   ROOT default: $XDG_CACHE_HOME/quillamo-web
set -euo pipefail

root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/quillamo-web}
jobs=${JOBS:-6}
packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype libwebp sqlite3)
script_dir=$(cd "$(dirname "$0")" && pwd)
# emcc's optimising link runs Node tools that look for Debian's Node modules.
export NODE_PATH=/usr/share/nodejs

mkdir -p "$root"
versions=$(cd "$root" && apt-get source --print-uris "${packages[@]}" | awk '/\.dsc /{print $2}' | sort)
if [ "$(echo "$versions" | grep -c .)" -ne ${#packages[@]} ]; then
  echo "build-libs: apt-get source does not know every one of ${packages[*]}; is deb-src enabled? (scripts/web/install-deps.sh)" >&2
  exit 1
fi
# The recipe is this script less its comments.
key=$( (echo "$versions"; emcc --version | head -1; grep -v '^[[:space:]]*#' "$0") | sha256sum | cut -c1-16)
prefix=$root/prefix-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

exec 3>&1 1>&2
echo "Building the browser's libraries into $prefix (several minutes, once for these versions):"
echo "$versions" | sed 's/^/  /'
work=$root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
apt-get source -qq --download-only "${packages[@]}" >/dev/null
for dsc in *.dsc; do
  dpkg-source --no-check -x "$dsc" >/dev/null
done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
export PKG_CONFIG_PATH=
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_C_FLAGS="-pthread -O2" -DCMAKE_CXX_FLAGS="-pthread -O2")
cmake_build() {  # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  echo "== $name"
  emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 \
    && cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 \
    && cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 \
    || { tail -40 "$work/$name.log" >&2; echo "build-libs: $name failed; its log is $work/$name.log" >&2; exit 1; }
}
pc_file() {  # name version requires libs
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, built static for the browser
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir} -I\${includedir}/SDL2
PC
}

# SDL's audio reads the sample rate from the page's audio context with a plain EM_ASM,
# which runs on the calling thread; with main() on a worker it must run on the page's.
sdl=$(src libsdl2)
sed -i 's/\(->[a-z]*\.freq\) = EM_ASM_INT_V({/\1 = MAIN_THREAD_EM_ASM_INT({/' \
  "$sdl/src/audio/emscripten/SDL_emscriptenaudio.c"
grep -q '\.freq = MAIN_THREAD_EM_ASM_INT' "$sdl/src/audio/emscripten/SDL_emscriptenaudio.c" \
  || { echo "build-libs: SDL's emscripten audio no longer reads as expected; its sample-rate query was not moved to the page's thread" >&2; exit 1; }
cmake_build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=ON -DSDL_TEST=OFF

cmake_build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_build webp "$(src libwebp)" -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
  -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
  -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF

cmake_build sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
cmake_build sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_INSTALL=ON
cmake_build sdl2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_INSTALL=ON
# emcc reads -lSDL2_mixer as its own downloadable port: the game links it by another name.
cp "$prefix/lib/libSDL2_mixer.a" "$prefix/lib/libSDL2_mixer_wav.a"

# Debian's SQLite is the whole tree; its one-file form is made natively, then compiled.
echo "== sqlite3"
sqlite=$(src sqlite3)
mkdir -p "$work/build-sqlite-native"
(cd "$work/build-sqlite-native" && "$sqlite/configure" >"$work/sqlite.log" 2>&1 && make sqlite3.c >>"$work/sqlite.log" 2>&1) \
  || { tail -40 "$work/sqlite.log" >&2; exit 1; }
emcc -O2 -pthread -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/build-sqlite-native/sqlite3.c" -o "$work/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/build-sqlite-native/sqlite3.h" "$prefix/include/"

# Their static builds write no pkg-config files; the game's CMake finds them by these.
version_of() { echo "$versions" | grep "^$1_" | sed 's/^[^_]*_\([0-9.]*\).*/\1/'; }
webp_libs="-lwebp"
[ -f "$prefix/lib/libsharpyuv.a" ] && webp_libs="$webp_libs -lsharpyuv"
pc_file SDL2_ttf "$(version_of libsdl2-ttf)" "sdl2" "-lSDL2_ttf -lfreetype"
pc_file SDL2_image "$(version_of libsdl2-image)" "sdl2" "-lSDL2_image $webp_libs"
pc_file SDL2_mixer "$(version_of libsdl2-mixer)" "sdl2" "-lSDL2_mixer_wav"
pc_file sqlite3 "$(version_of sqlite3)" "" "-lsqlite3"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix" >&3
