#!/usr/bin/env bash
# The daily challenge from home: the game selection's daily icon, the daily screen,
# today's game played to its result (given up from the pause dialog), whose touch
# leads straight back to the daily screen with the day's best and the streak, and
# the day's replay saved to the home folder, which quillamo-sim replay verifies. The same --date deals the same
# first lines whatever --seed says; another date deals others. The game leaves the
# totals of the ordinary games empty.
# Usage: daily_challenge.sh BUILD_DIR SOURCE_DIR. The screenshots stay in
# BUILD_DIR/e2e-daily-LANG/ to be looked at.
set -euo pipefail
build=$1
here=$(dirname "$0")
source "$here/screens.bash"
lang=${QUILLAMO_TEST_LANG:-ja}
out="$build/e2e-daily-$lang"
rm -rf "$out"
mkdir -p "$out/home"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Title → home → game selection → daily screen → today's game.
to_the_game() {
    cat <<SCRIPT
40 tap 540 672
290 tap 540 360
370 tap 936 180
450 screenshot $1/01-daily.png
460 tap 540 360
760 screenshot $1/02-lines.png
SCRIPT
}

# 1. The whole way, in one run.
{
    to_the_game "$out"
    cat <<SCRIPT
770 key escape
790 tap 540 1200
810 tap 759 816
1070 screenshot $out/03-result.png
1080 tap 540 960
1160 screenshot $out/04-daily-after.png
1170 tap 936 180
1240 screenshot $out/05-replay-saved.png
1250 quit
SCRIPT
} > "$out/daily.script"
HOME="$out/home" run_host "$out/host.log" --date 2027-01-01 --data-dir "$out/data" --seed 3 --script "$out/daily.script"
shots=(01-daily 02-lines 03-result 04-daily-after 05-replay-saved)
expect_screenshots "$out" "${shots[@]}"
expect_each_step_changes "$out" "${shots[@]}"

# The result led to the daily screen, not home: its heading and date stand as before
# the game.
heading="0 170 1080 230"
back=$(python3 "$here/png_region_diff.py" "$out/01-daily.png" "$out/04-daily-after.png" $heading)
python3 -c "import sys; sys.exit(0 if float('$back') == 0.0 else 1)" || fail "the result did not lead to the daily screen ($back of its heading differs)"

replay="$out/home/quillamo-daily-2027-01-01.replay"
[ -s "$replay" ] || fail "no replay saved as $replay"
"$build/quillamo-sim" replay "$replay" > "$out/replay.json" || fail "the saved replay did not verify: $(cat "$out/replay.json")"
"$build/quillamo-sim" records --data-dir "$out/data" > "$out/records.json"
python3 - "$out/replay.json" "$out/records.json" <<'PY' || fail "replay or records: see $out"
import json, sys
replay = json.load(open(sys.argv[1]))
# The day's seed, as the daily seed mixes 2027-01-01.
assert replay["verified"] is True and replay["seeds"] == [0xE9CF100D], replay
assert replay["mode"] == "STANDARD" and replay["difficulty"] == "NORMAL", replay
records = json.load(open(sys.argv[2]))
assert records["totals"]["record"]["games"] == 0, records["totals"]
PY

# 2. The same date under another seed deals the same first lines; another date not.
board="90 250 760 420"
for run in same other; do
    date=2027-01-01
    [ "$run" = other ] && date=2027-01-02
    mkdir -p "$out/$run"
    { to_the_game "$out/$run"; echo "770 quit"; } > "$out/$run.script"
    HOME="$out/home" run_host "$out/$run.log" --date "$date" --data-dir "$out/$run/data" --seed 99 --script "$out/$run.script"
done
same=$(python3 "$here/png_region_diff.py" "$out/02-lines.png" "$out/same/02-lines.png" $board)
other=$(python3 "$here/png_region_diff.py" "$out/02-lines.png" "$out/other/02-lines.png" $board)
python3 -c "import sys; sys.exit(0 if float('$same') == 0.0 else 1)" || fail "the same date dealt other lines ($same differ)"
python3 -c "import sys; sys.exit(0 if float('$other') > 0.05 else 1)" || fail "another date dealt the same lines ($other differ)"
echo "ok: daily game played to its result, its replay verified, same date same lines, screenshots in $out"
