#!/usr/bin/env bash
# The Debian package on a machine that has nothing of ours: a fresh minimal
# bookworm root (debootstrap), the package installed there with apt on its own
# Depends (no Recommends), the game run from /usr/bin (version, a title shot, a
# scripted way into a game with ads on, the same in Japanese without ads, and a
# window on this machine's Xvfb when there is one), then removed, and nothing of
# it may stay in /usr. The screenshots land in OUT to be looked at.
#
# A developer's check, not part of CI or of ctest: it needs root, Debian's
# package mirror and a few minutes. Run it after changing what the package
# holds or depends on.
# Usage: sudo tests/packaging/clean_root.sh [ROOT] [OUT]
#   ROOT  where the minimal root goes (default /var/tmp/quillamo-clean-root);
#         ROOT.tar keeps a copy of it fresh, so later runs skip debootstrap
#   OUT   where the screenshots and logs go (default ROOT-out)
set -euo pipefail
root=$(realpath -m "${1:-/var/tmp/quillamo-clean-root}")
out=$(realpath -m "${2:-$root-out}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "clean_root: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot, mount)"
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap

# Everything mounted into the root comes out again before the root is touched,
# so a removal never reaches through a mount into this machine.
mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || true; done
  mounts=()
}
trap unmount_all EXIT
bind() {  # bind SOURCE TARGET-INSIDE-ROOT
  mkdir -p "$root$2"
  if [ "$1" = proc ]; then mount -t proc proc "$root$2"; else mount --bind "$1" "$root$2"; fi
  mounts+=("$root$2")
}
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== a fresh bookworm root in $root"
findmnt -rn -o TARGET | grep -q "^$root/" && fail "something is still mounted under $root"
rm -rf "$root"
mkdir -p "$root" "$out"
if [ -s "$root.tar" ]; then
  tar -C "$root" -xf "$root.tar"
else
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian > "$out/debootstrap.log" ||
    { tail -20 "$out/debootstrap.log"; fail "debootstrap failed"; }
  cat > "$root/etc/apt/sources.list" <<'SOURCES'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
  tar -C "$root" -cf "$root.tar" .
fi

echo "== make deb"
(cd "$source_dir" && nice make deb JOBS="${JOBS:-8}" > "$out/make-deb.log") || { tail -20 "$out/make-deb.log"; fail "make deb failed"; }
package=$(ls "$source_dir"/build-deb/quillamo_*.deb)
cp "$package" "$root/tmp/"
bind proc /proc

echo "== apt-get install (Depends only)"
in_root apt-get update -qq
in_root sh -c 'cd /tmp && apt-get install -y --no-install-recommends ./quillamo_*.deb' > "$out/install.log" 2>&1 ||
  { cat "$out/install.log"; fail "the package does not install"; }
sed -n '/NEW packages will be installed/,/newly installed/p' "$out/install.log"

echo "== the game from /usr/bin"
in_root quillamo --version
in_root sh -c 'cd /tmp && quillamo --headless --frames 60 --screenshot /tmp/t.png'
# The taps count from the bottom left. Ads on: the home screen's interstitial is
# closed by its close pill first, then Play, standard, easy, start.
cat > "$root/tmp/game.script" <<'SCRIPT'
20 screenshot /tmp/title.png
40 tap 540 672
270 screenshot /tmp/interstitial.png
280 tap 540 456
330 screenshot /tmp/home.png
340 tap 540 360
410 tap 540 1200
440 tap 540 1320
470 tap 540 360
860 screenshot /tmp/game.png
861 quit
SCRIPT
in_root sh -c 'cd /tmp && quillamo --headless --seed 7 --data-dir /tmp/ads-data --script /tmp/game.script'
for shot in t title interstitial home game; do cp "$root/tmp/$shot.png" "$out/$shot.png"; done
# Japanese, no ads: the same way in without the interstitial, and its sound.
sed -e '/interstitial/d' -e '/540 456/d' -e 's#/tmp/#/tmp/ja-#' "$root/tmp/game.script" > "$root/tmp/ja.script"
in_root sh -c 'cd /tmp && quillamo --headless --lang ja --no-ads --seed 7 --data-dir /tmp/ja-data \
  --script /tmp/ja.script --audio-out /tmp/ja.wav'
for shot in title home game; do cp "$root/tmp/ja-$shot.png" "$out/ja-$shot.png"; done
cp "$root/tmp/ja.wav" "$out/ja.wav"
for game in game ja-game; do
  read -r r g b _ < <(python3 "$source_dir/tests/e2e/png_pixel.py" "$out/$game.png" 540 1200)
  [ "$r" -lt 120 ] && [ "$g" -lt 120 ] && [ "$b" -lt 140 ] || fail "$game.png shows no game ($r $g $b mid-field)"
done
in_root quillamo-sim play --games 1 --seed 5 --difficulty easy | tail -1

# A window, on an X server of this machine's: its socket is all the root gets.
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
  xvfb=$!
  sleep 2
  bind /tmp/.X11-unix /tmp/.X11-unix
  in_root sh -c "cd /tmp && DISPLAY=$display timeout 60 quillamo --frames 120 --scale 0.5 --data-dir /tmp/window-data \
    --screenshot /tmp/window.png" 2> "$out/window.log" || { cat "$out/window.log"; kill "$xvfb"; fail "no window"; }
  kill "$xvfb"
  cp "$root/tmp/window.png" "$out/window.png"
fi

echo "== apt-get remove"
in_root apt-get remove -y quillamo > "$out/remove.log" 2>&1 || { cat "$out/remove.log"; fail "apt-get remove failed"; }
left=$(find "$root/usr" -iname '*quillamo*')
[ -z "$left" ] || fail "left behind: $left"
unmount_all
echo "clean_root: ok, screenshots and logs in $out"
