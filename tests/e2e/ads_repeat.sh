#!/usr/bin/env bash
# Headless runs keep the ads on the frame clock: the same script with the same seed,
# ads on, run three times, gives byte-identical screenshots, with the interstitial
# over the home screen, its close button taken by the tap meant for it, the banner
# over home, game selection and the game.
# Usage: ads_repeat.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-ads-repeat/ to be looked at.
set -euo pipefail
build=$1
here=$(dirname "$0")
out="$build/e2e-ads-repeat"
rm -rf "$out"
mkdir -p "$out"

shots=(1-title 2-home-interstitial 3-home-banner 4-game-select 5-game)
for run in 1 2 3; do
    mkdir -p "$out/$run/data"
    cat > "$out/$run/script" <<SCRIPT
20 screenshot $out/$run/1-title.png
40 tap 540 672
300 screenshot $out/$run/2-home-interstitial.png
400 tap 540 459
460 screenshot $out/$run/3-home-banner.png
480 tap 540 360
560 screenshot $out/$run/4-game-select.png
580 tap 540 1200
610 tap 540 1320
640 tap 540 360
900 screenshot $out/$run/5-game.png
SCRIPT
    "$build/quillamo" --headless --lang ja --seed 11 --script "$out/$run/script" --data-dir "$out/$run/data" &
done
wait -n && wait -n && wait -n

for shot in "${shots[@]}"; do
    for run in 2 3; do
        cmp -s "$out/1/$shot.png" "$out/$run/$shot.png" || { echo "run $run's $shot differs from run 1's"; exit 1; }
    done
done
# The ads were there: the interstitial covers home, then the tap closed it; the
# banner's orange strip tops the home screen and the game.
if cmp -s "$out/1/2-home-interstitial.png" "$out/1/3-home-banner.png"; then
    echo "no interstitial came, or the tap did not close it"
    exit 1
fi
for shot in 3-home-banner 5-game; do
    read -r r g b _ < <(python3 "$here/png_pixel.py" "$out/1/$shot.png" 540 20)
    if ! { [ "$r" -gt 180 ] && [ "$g" -lt 160 ] && [ "$b" -lt 80 ]; }; then
        echo "no banner on $shot ($r $g $b)"
        exit 1
    fi
done
echo "ads_repeat: ok"
