#!/usr/bin/env bash
# Keys of the player's own drive a whole game. First the settings rebind, by touch:
# move left to K, catch to J, shoot to L, and a key taken by another action is
# refused with a word. Then, with the bindings kept in the store, a run by keys
# only from the title through a game to its result and home, as keys_only.sh
# plays it with the default keys. The game must be the same frame for frame as
# the default keys give, and the old keys must no longer play.
# Usage: rebound_keys.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-rebound/ to be looked at.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
out="$build/e2e-rebound"
rm -rf "$out"
mkdir -p "$out/rebound" "$out/defaults" "$out/old-keys"

cat > "$out/rebind.script" <<SCRIPT
40 tap 540 672
300 tap 540 180
400 screenshot $out/00-settings.png
410 tap 846 579
460 screenshot $out/01-bindings.png
470 tap 735 1578
500 key x
520 screenshot $out/02-taken.png
530 key k
560 tap 735 1277
590 key j
610 tap 735 1126
640 key l
670 screenshot $out/03-rebound.png
680 tap 540 245
720 tap 540 245
800 quit
SCRIPT
run_host "$out/rebind.log" --data-dir "$out/rebound" --seed 7 --script "$out/rebind.script"
expect_screenshots "$out" 00-settings 01-bindings 02-taken 03-rebound
cp -r "$out/rebound/." "$out/old-keys/"

# play NAME LEFT CATCH SHOOT DATA: keys_only.sh's game with these three keys.
play() {
  local name=$1 left=$2 catch=$3 shoot=$4 data=$5
  cat > "$out/$name.script" <<SCRIPT
30 key down
50 key enter
310 key down
320 key down
340 key enter
410 key enter
430 key enter
450 key enter
700 key $left
710 key $catch
720 key right
730 key right
740 key $shoot
760 screenshot $out/$name-playing.png
840 keydown down
1300 keyup down
1700 screenshot $out/$name-result.png
1710 key enter
1900 screenshot $out/$name-home.png
1910 quit
SCRIPT
  run_host "$out/$name.log" --data-dir "$data" --seed 7 --script "$out/$name.script"
  expect_screenshots "$out" "$name-playing" "$name-result" "$name-home"
}

play rebound k j l "$out/rebound"
play defaults left z x "$out/defaults"
play old-keys left z x "$out/old-keys"
cmp -s "$out/rebound-playing.png" "$out/defaults-playing.png" ||
  { echo "the rebound keys did not play as the default ones do" >&2; exit 1; }
cmp -s "$out/rebound-result.png" "$out/defaults-result.png" ||
  { echo "the rebound game did not end as the default one" >&2; exit 1; }
if cmp -s "$out/old-keys-playing.png" "$out/rebound-playing.png"; then
  echo "the old keys still play after rebinding" >&2
  exit 1
fi
