#!/usr/bin/env bash
# Redraws every image of the game under assets/ and the desktop icons under
# desktop/icons/, synthesises every sound under assets/sounds/, and lays them out on
# two contact pages, BUILD_DIR/assets-contact.png and BUILD_DIR/sounds-contact.png,
# to look at after a change.
#   bash tools/make-assets.sh BUILD_DIR
# Both are deterministic: two runs write byte-identical files.
set -euo pipefail
build_dir="${1:-build}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian's own interpreter, the one python3-cairo installs into (a python3 of
# another installation earlier on PATH would not have it).
python=/usr/bin/python3
for tool in "$python" cwebp dwebp; do
  if ! command -v "$tool" >/dev/null; then
    echo "make-assets: $tool is missing; run: bash scripts/install-deps.sh assets" >&2
    exit 1
  fi
done
mkdir -p "$build_dir"
PYTHONPATH="$root/tools" PYTHONDONTWRITEBYTECODE=1 \
  "$python" -m assetgen "$root/assets" "$build_dir/assets-contact.png"
PYTHONPATH="$root/tools" PYTHONDONTWRITEBYTECODE=1 \
  "$python" -m assetgen.desktopicons "$root/desktop/icons"
PYTHONPATH="$root/tools" PYTHONDONTWRITEBYTECODE=1 \
  "$python" -m soundgen "$root/assets/sounds" "$build_dir/sounds-contact.png"
