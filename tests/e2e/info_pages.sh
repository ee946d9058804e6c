#!/usr/bin/env bash
# The information dialog of a build without web addresses: the privacy policy opens
# the page shipped with the game, in the game's language, through xdg-open as a
# file:// address; the three buttons without an address are disabled and open
# nothing. A stand-in xdg-open first on PATH notes what it was asked to open.
# Usage: info_pages.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened.txt"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# Home, the information icon, then privacy policy, support, review, other apps.
cat > "$work/script" <<SCRIPT
40 tap 540 672
300 tap 540 720
360 tap 540 1413
380 tap 540 1149
400 tap 540 885
420 tap 540 621
440 screenshot $work/info.png
SCRIPT
for lang in ja en; do
    rm -f "$work/opened.txt"
    PATH="$work/bin:$PATH" "$build/quillamo" --headless --no-ads --lang $lang --script "$work/script" \
        --data-dir "$work/data-$lang"
    # xdg-open runs on its own; give it a moment to write.
    for _ in $(seq 50); do [ -s "$work/opened.txt" ] && break; sleep 0.1; done
    sleep 0.3
    expected=$(python3 -c 'import sys, urllib.parse; print("file://" + urllib.parse.quote(sys.argv[1]))' \
        "$source_dir/assets/pages/privacy.$lang.html")
    [ "$(cat "$work/opened.txt" 2>/dev/null)" = "$expected" ] ||
        { echo "$lang: expected only $expected to open, got: $(cat "$work/opened.txt" 2>/dev/null)"; exit 1; }
    grep -q "quillamo.sqlite3" "$source_dir/assets/pages/privacy.$lang.html"
done
echo "info_pages: ok"
