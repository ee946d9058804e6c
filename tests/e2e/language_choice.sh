#!/usr/bin/env bash
# Which language the game starts in: the locale's (LANG=ja_JP gives Japanese, C
# gives English, LC_ALL over LANG), then the one chosen with the home screen's
# globe, kept for the next start whatever the locale says, and --lang over both.
# Each start's home screen is compared with the one --lang gives on a fresh store.
# Usage: language_choice.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-language/.
set -euo pipefail
build=$(cd "$1" && pwd)
out="$build/e2e-language"
rm -rf "$out"
mkdir -p "$out"
fail() { echo "language_choice: $*" >&2; exit 1; }

cat > "$out/home.script" <<SCRIPT
40 tap 540 672
290 screenshot home.png
300 quit
SCRIPT
# The globe sits beside the information icon; home is built again in the other language.
cat > "$out/switch.script" <<SCRIPT
40 tap 540 672
290 tap 840 720
360 screenshot home.png
370 quit
SCRIPT

# start NAME DATA SCRIPT [ENV...] -- [OPTIONS...]: one headless run in $out/NAME.
start() {
    local name=$1 data=$2 script=$3
    shift 3
    local envs=()
    while [[ $# -gt 0 && $1 != -- ]]; do envs+=("$1"); shift; done
    [[ $# -gt 0 ]] && shift
    mkdir -p "$out/$name"
    (cd "$out/$name" && env -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$build/quillamo" --headless --no-ads \
        --seed 3 --data-dir "$data" --script "$script" "$@" > host.log 2>&1) || { cat "$out/$name/host.log"; fail "$name failed"; }
}
same() { cmp -s "$out/$1/home.png" "$out/$2/home.png"; }

start ja "$out/ja-data" "$out/home.script" -- --lang ja
start en "$out/en-data" "$out/home.script" -- --lang en
same ja en && fail "Japanese and English homes look the same"

start locale-ja "$out/locale-ja-data" "$out/home.script" LANG=ja_JP.UTF-8
same locale-ja ja || fail "LANG=ja_JP.UTF-8 did not start in Japanese"
start locale-c "$out/locale-c-data" "$out/home.script" LANG=C.UTF-8
same locale-c en || fail "LANG=C.UTF-8 did not start in English"
start locale-all "$out/locale-all-data" "$out/home.script" LANG=ja_JP.UTF-8 LC_ALL=en_US.UTF-8
same locale-all en || fail "LC_ALL did not win over LANG"

# The globe in a Japanese locale: English now, and at the next start too.
start switched "$out/chosen-data" "$out/switch.script" LANG=ja_JP.UTF-8
start again "$out/chosen-data" "$out/home.script" LANG=ja_JP.UTF-8
same again en || fail "the English chosen with the globe was not kept"
start fixed "$out/chosen-data" "$out/home.script" LANG=ja_JP.UTF-8 -- --lang ja
same fixed ja || fail "--lang ja did not win over the stored choice"
echo "language_choice: ok"
