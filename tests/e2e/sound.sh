#!/usr/bin/env bash
# The game's sound as the mixer produced it (--audio-out): a scripted game whose
# catches, shots and erase sound at their frames and nowhere else, a mute that
# silences everything, and that mute still in force after a restart until the home
# screen's speaker lifts it.
# Usage: sound.sh BUILD_DIR SOURCE_DIR. The recordings stay in BUILD_DIR/e2e-sound/.
set -euo pipefail
build=$1
source "$(dirname "$0")/screens.bash"
out="$build/e2e-sound"
wav_sound="$(dirname "$0")/wav_sound.py"
rm -rf "$out"
mkdir -p "$out/data"

fail() {
    echo "$*" >&2
    exit 1
}
# expect_onset WAV FROM TO WHAT: some frame of FROM..TO sounds.
expect_onset() {
    local onset
    onset=$(python3 "$wav_sound" "$1" onset "$2" "$3")
    [[ $onset -ge 0 ]] || fail "$4: no sound in frames $2..$3 of $1"
}
store_key() {
    python3 - "$out/data/quillamo.sqlite3" "$1" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
if sys.argv[3] == "-":
    db.execute("DELETE FROM kv WHERE key = ?", (sys.argv[2],))
else:
    db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)", (sys.argv[2], int(sys.argv[3])))
db.commit()
PY
}
stored() {
    python3 - "$out/data/quillamo.sqlite3" "$1" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM kv WHERE key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "none")
PY
}

# 1. The home screen's music plays, then M mutes: from the next frame on, nothing.
cat > "$out/mute.script" <<SCRIPT
40 tap 540 672
300 key m
400 quit
SCRIPT
run_host "$out/mute.log" --no-ads --data-dir "$out/data" --seed 7 --script "$out/mute.script" --audio-out "$out/mute.wav"
expect_onset "$out/mute.wav" 1 299 "the menu music"
python3 "$wav_sound" "$out/mute.wav" silent 302 400
[[ $(stored SoundMuted) == 1 ]] || fail "the mute is not stored under SoundMuted"

# 2. A restart keeps the mute (the title's music stays silent) until the home
# screen's speaker lifts it: its click and the music come back.
cat > "$out/restart.script" <<SCRIPT
40 tap 540 672
300 tap 144 180
420 quit
SCRIPT
run_host "$out/restart.log" --no-ads --data-dir "$out/data" --seed 7 --script "$out/restart.script" --audio-out "$out/restart.wav"
python3 "$wav_sound" "$out/restart.wav" silent 0 299
expect_onset "$out/restart.wav" 300 305 "the speaker's click"
[[ $(stored SoundMuted) == 0 ]] || fail "the speaker's unmute is not stored"

# 3. A game with the music turned down, so that only the effects sound. Standard,
# easy; the seed gives the bottom row 1 4 5 6 3 2 1 with the player under the 6.
# Catch it (720), take it three columns left (780-800) and shoot it under the 1,
# which erases the two (840); then catch the 4 of the next column (940) and shoot
# it back where it was, which erases nothing (1000).
store_key SoundMusicVolume 0
cat > "$out/game.script" <<SCRIPT
40 tap 540 672
280 tap 540 360
350 tap 540 1200
380 tap 540 1320
410 tap 540 360
720 key z
780 key left
790 key left
800 key left
840 key x
900 key right
940 key z
1000 key x
1200 quit
SCRIPT
run_host "$out/game.log" --no-ads --data-dir "$out/data" --seed 7 --script "$out/game.script" --audio-out "$out/game.wav"
frames=$(python3 "$wav_sound" "$out/game.wav" frames)
[[ $frames -ge 1200 ]] || fail "the recording has $frames frames, expected 1200 or more"
# A key pressed in frame n is taken in the game's next frame: each action sounds
# within three frames of its key, after a stretch of silence.
for action in "720 catch" "840 shot" "940 catch" "1000 shot"; do
    set -- $action
    python3 "$wav_sound" "$out/game.wav" silent $(($1 - 25)) "$1"
    expect_onset "$out/game.wav" "$1" $(($1 + 3)) "the $2 of frame $1"
done
# The erase chimes on C5 (523 Hz) with the erasing shot and not with the other.
erase=$(python3 "$wav_sound" "$out/game.wav" tone 841 523.25)
plain=$(python3 "$wav_sound" "$out/game.wav" tone 1001 523.25)
python3 -c "import sys; sys.exit(0 if $erase > 0.15 and $plain < 0.02 else 1)" ||
    fail "the erase's tone: $erase of the erasing shot, $plain of the other"
# Moving makes no sound, and after the last shot's tail the game is silent.
python3 "$wav_sound" "$out/game.wav" silent 760 840
python3 "$wav_sound" "$out/game.wav" silent 1060 1200
echo "recordings in $out"
