# Shared steps of the scripted runs, sourced by the tests/e2e/*.sh that drive the
# game's screens. Expects `build` (the build folder) to be set by the script.

here_of_screens=$(dirname "${BASH_SOURCE[0]}")

# run_host LOG ARGS...: the headless game with ARGS, in the language of
# $QUILLAMO_TEST_LANG (Japanese unless set), so the machine's locale changes
# nothing, and without ads (the screens' scripts tap where an interstitial would
# stand); on failure its log is shown and the script stops.
run_host() {
    local log=$1
    shift
    "$build/quillamo" --headless --no-ads --lang "${QUILLAMO_TEST_LANG:-ja}" "$@" > "$log" 2>&1 || {
        cat "$log"
        exit 1
    }
}

# expect_screenshots DIR SHOT...: every DIR/SHOT.png was written, at the design size.
expect_screenshots() {
    local dir=$1 shot size
    shift
    for shot in "$@"; do
        [[ -s "$dir/$shot.png" ]] || { echo "missing screenshot $shot" >&2; exit 1; }
        size=$(python3 "$here_of_screens/png_size.py" "$dir/$shot.png")
        [[ "$size" == "1080x1920" ]] || { echo "$shot is $size, expected 1080x1920" >&2; exit 1; }
    done
}

# expect_each_step_changes DIR SHOT...: no two screenshots in a row are the same.
expect_each_step_changes() {
    local dir=$1 previous=$2 shot
    shift 2
    for shot in "$@"; do
        if cmp -s "$dir/$previous.png" "$dir/$shot.png"; then
            echo "$shot shows the same as $previous" >&2
            exit 1
        fi
        previous=$shot
    done
}

# standard_game_with_a_catch: script lines from the title to a standard game in
# play (from frame 430) whose player caught a block from the middle column at 675.
standard_game_with_a_catch() {
  cat <<SCRIPT
40 tap 540 672
290 tap 540 360
370 tap 540 1200
400 tap 540 1320
430 tap 540 360
670 down 540 1000
671 move 540 900
672 move 540 780
675 up 540 780
SCRIPT
}

# standard_snapshot DATA_DIR: the board, box, score, level and lines of the standard
# snapshot stored there, as one JSON line; fails when there is no valid one.
standard_snapshot() {
  "$build/quillamo-sim" records --data-dir "$1" | python3 -c '
import json, sys
s = json.load(sys.stdin)["modes"]["STANDARD"]["suspend"]
if not (s["exists"] and s["valid"]):
    sys.exit("no valid standard snapshot: %s" % s)
print(json.dumps({k: s[k] for k in ("board", "box", "points", "gameLevel", "totalLine")}))'
}
