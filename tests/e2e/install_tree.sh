#!/usr/bin/env bash
# The game as installed: `cmake --install` into a temporary DESTDIR, the installed
# program run headless from another working directory to a title and a game
# screenshot, its data found in share/quillamo before the source tree's, the
# launcher entry, icons, metadata and manual pages in place and valid, and the
# Debian package of the same install rules free of lintian errors and warnings.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-install/.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out="$build/e2e-install"
rm -rf "$out"
mkdir -p "$out/elsewhere"
fail() { echo "install_tree: $*" >&2; exit 1; }
source "$here/install.bash"

install_game "$build" "$out/root" "$out/install.log"
app=org.quillamo.quillamo
for file in bin/quillamo bin/quillamo-sim share/quillamo/title.webp share/quillamo/app_icon.webp \
            share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
            share/man/man6/quillamo.6.gz share/man/man6/quillamo-sim.6.gz \
            share/icons/hicolor/scalable/apps/quillamo.svg share/doc/quillamo/copyright; do
  [ -s "$usr/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x$size/apps/quillamo.png"
  [ "$(python3 "$here/png_size.py" "$icon")" = "${size}x$size" ] || fail "no $size px icon"
done
# Only data goes with the game's data.
stray=$(find "$usr/share/quillamo" -type f ! -name '*.webp' ! -name '*.png' ! -name '*.wav' ! -name '*.ogg' \
          ! -name '*.html' ! -name '*.css' ! -name '*.txt' | head -5)
[ -z "$stray" ] || fail "not data: $stray"
for page in quillamo quillamo-sim; do
  problems=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$problems" ] || fail "manual page $page: $problems"
done
desktop-file-validate "$usr/share/applications/$app.desktop"
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$app.metainfo.xml"

# From another working directory, with nothing but the installed tree's own path.
cat > "$out/game.script" <<SCRIPT
20 screenshot title.png
40 tap 540 672
280 tap 540 360
350 tap 540 1200
380 tap 540 1320
410 tap 540 360
800 screenshot game.png
801 quit
SCRIPT
play "$out/elsewhere/installed" "$usr/bin/quillamo" "$out/game.script"
play "$out/elsewhere/built" "$build/quillamo" "$out/game.script"
for shot in title game; do
  [ "$(python3 "$here/png_size.py" "$out/elsewhere/installed/$shot.png")" = "1080x1920" ] || fail "no $shot screenshot"
  cmp -s "$out/elsewhere/installed/$shot.png" "$out/elsewhere/built/$shot.png" ||
    fail "the installed game's $shot screen differs from the built one's"
done
# The middle of the field is the board's dark slate only once a game is on: the
# title, the home screen and an interstitial are not.
read -r r g b _ < <(python3 "$here/png_pixel.py" "$out/elsewhere/installed/game.png" 540 1200)
[ "$r" -lt 120 ] && [ "$g" -lt 120 ] && [ "$b" -lt 140 ] || fail "the game never started ($r $g $b mid-field)"
# The installed data comes first: a title picture changed there shows, although
# the source tree still has the original.
cp "$usr/share/quillamo/block.webp" "$usr/share/quillamo/title.webp"
play "$out/elsewhere/changed" "$usr/bin/quillamo" "$out/game.script"
cmp -s "$out/elsewhere/changed/title.png" "$out/elsewhere/built/title.png" &&
  fail "the installed game took its title picture from somewhere else than share/quillamo"

# The Debian package of these install rules, for /usr.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/package" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr > "$out/cpack.log" ||
  { cat "$out/cpack.log"; fail "cpack failed"; }
package=$(ls "$out"/package/quillamo_*.deb)
dpkg-deb -f "$package" Depends | grep -q 'libsdl2-2.0-0' || fail "the package does not depend on SDL: $(dpkg-deb -f "$package" Depends)"
tags=$(lintian --info --show-overrides "$package" 2>/dev/null | grep -E '^[A-Z]: ' || true)
echo "$tags"
if echo "$tags" | grep -qE '^[EW]: '; then
  fail "lintian reports errors or warnings"
fi
echo "install_tree: ok, screenshots in $out/elsewhere"
