#!/usr/bin/env bash
# An installed game takes every file from its own share/quillamo and from nowhere
# else: with one image deleted there it stops at start-up with a non-zero status
# and one line naming that image, although the source tree it was built from
# still has it; intact, the same install runs to its title.
# Usage: install_missing_image.sh BUILD_DIR SOURCE_DIR. The intact run's
# screenshot stays in BUILD_DIR/e2e-install-missing/.
set -euo pipefail
build=$(cd "$1" && pwd -P)
sources=$(cd "$2" && pwd -P)
here=$(cd "$(dirname "$0")" && pwd)
out="$build/e2e-install-missing"
rm -rf "$out"
mkdir -p "$out/elsewhere" "$out/aside"
fail() { echo "install_missing_image: $*" >&2; exit 1; }
source "$here/install.bash"

install_game "$build" "$out/root" "$out/install.log"
data="$usr/share/quillamo"

printf '20 screenshot title.png\n21 quit\n' > "$out/title.script"
play "$out/elsewhere/intact" "$usr/bin/quillamo" "$out/title.script"
[ "$(python3 "$here/png_size.py" "$out/elsewhere/intact/title.png")" = "1080x1920" ] || fail "no title screenshot"
# The title picture, not a black screen, at the middle of the window.
read -r r g b _ < <(python3 "$here/png_pixel.py" "$out/elsewhere/intact/title.png" 540 960)
[ $((r + g + b)) -gt 60 ] || fail "the intact install's title is black ($r $g $b mid-screen)"

# A plain image, the Japanese title and the English one in its subfolder.
for image in block.webp title.webp en/title.webp; do
  [ -f "$sources/assets/$image" ] || fail "the source tree has no $image to borrow"
  mv "$data/$image" "$out/aside/image"
  status=0
  (cd "$out/elsewhere" && "$usr/bin/quillamo" --headless --no-ads --frames 30 --data-dir data \
    > "$out/stdout.txt" 2> "$out/stderr.txt") || status=$?
  mv "$out/aside/image" "$data/$image"
  [ "$status" -ne 0 ] || fail "without $image the installed game exited 0"
  said=$(cat "$out/stderr.txt")
  [ "$said" = "quillamo: the image $image is missing from $data" ] ||
    fail "without $image (exit $status) it said, instead of the one line naming it: $said"
done
echo "install_missing_image: ok, the intact title in $out/elsewhere/intact"
