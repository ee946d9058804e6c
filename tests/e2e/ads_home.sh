#!/usr/bin/env bash
# From the title through the ad-loading screen to the home screen in the headless
# host, with the ad threads running: the title's top strip stays clear (the ads are
# off until the ad-loading screen), the home screen comes, and the host ends
# cleanly with the ad threads joined. CI also runs it under ThreadSanitizer.
# Usage: ads_home.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-ads/ to be looked at.
set -euo pipefail
build=$1
here=$(dirname "$0")
out="$build/e2e-ads"
rm -rf "$out"
mkdir -p "$out/data"

cat > "$out/ads.script" <<SCRIPT
20 screenshot $out/1-title.png
40 tap 540 672
100 screenshot $out/2-ad-loading.png
260 screenshot $out/3-home.png
300 quit
SCRIPT
"$build/quillamo" --headless --lang ja --script "$out/ads.script" --data-dir "$out/data" --seed 7

for shot in 1-title 2-ad-loading 3-home; do
  size=$(python3 "$here/png_size.py" "$out/$shot.png")
  [ "$size" = "1080x1920" ] || { echo "$shot.png is $size, expected 1080x1920"; exit 1; }
done
# The middle of the banner strip on the title: the screen's own pale backdrop,
# not the orange of a house banner.
read -r r g b _ < <(python3 "$here/png_pixel.py" "$out/1-title.png" 20 150)
if [ "$r" -gt 180 ] && [ "$g" -lt 140 ] && [ "$b" -lt 80 ]; then
  echo "a banner shows on the title screen ($r $g $b)"
  exit 1
fi
if cmp -s "$out/2-ad-loading.png" "$out/3-home.png"; then
  echo "the ad-loading screen never left for the home screen"
  exit 1
fi
echo "ads_home: ok"
