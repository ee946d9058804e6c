#!/usr/bin/env bash
# Store files the game cannot use, each run through the game, `quillamo-sim play`
# and `quillamo-sim records`:
#   unreadable (cut short, random bytes, a directory, a foreign kv table): kept aside
#     under a dated name, said once, and a fresh store records the games;
#   unwritable (a read-only file, a read-only folder, a full disk): said on the home
#     screen and after the game, `play` exits 1, nothing is changed;
#   refused (a file this user may not read): said on the home screen as records that
#     cannot be read, never set aside, nothing is changed; `records` fails.
# Usage: hostile_stores.sh BUILD_DIR SOURCE_DIR. Screenshots stay in
# BUILD_DIR/e2e-hostile/ to be looked at.
set -uo pipefail
build=$1
source "$(dirname "$0")/as_user.bash"
source "$(dirname "$0")/screens.bash"
user_programs "$build" "$2"
# Everything lies where the unprivileged user may go, and is copied back at the end.
out="$user_home/hostile"
trap 'rm -rf "$build/e2e-hostile"; cp -r "$out" "$build/e2e-hostile" 2>/dev/null; user_cleanup' EXIT
game="$user_game"
sim="$user_sim"
mkdir -p "$out"
chmod 777 "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# One finished game in a store: the store every case starts from.
"$sim" play --games 1 --ai 0 --seed 3 --data-dir "$out/base" > /dev/null || { echo "no base store"; exit 1; }

unreadable=(cut random directory foreign)
unwritable=(readonly rofolder fulldisk)
refused=(noread)

# spoil CASE DIR: turns DIR's store file into the case's.
spoil() {
    local file="$2/quillamo.sqlite3"
    case $1 in
    cut) truncate -s 8192 "$file" ;;
    random) python3 -c 'import random, sys; random.seed(7); sys.stdout.buffer.write(bytes(random.getrandbits(8) for _ in range(16384)))' > "$file" ;;
    directory) rm "$file" && mkdir -p "$file/inside" ;;
    foreign) rm "$file" && python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).execute("CREATE TABLE kv (name TEXT, payload BLOB)")' "$file" ;;
    readonly) chmod 444 "$file" && chmod 777 "$2" ;;
    rofolder) chmod 555 "$2" ;;
    noread) chmod 000 "$file" ;;
    fulldisk) ;;
    esac
}

# run CASE OUT ERR CMD...: CMD as the case needs it, its output in OUT and ERR: as
# an unprivileged user for a store that user may not write or read (root writes and
# reads anything); under a
# 1 KiB file-size limit for a full disk, writing through pipes (the limit would cut
# the logs too).
run() {
    local case=$1 out=$2 err=$3 status
    shift 3
    case $case in
    readonly | rofolder | noread) as_user "$@" > "$out" 2> "$err" ;;
    fulldisk)
        rm -f "$out.pipe" "$err.pipe" && mkfifo "$out.pipe" "$err.pipe"
        cat "$out.pipe" > "$out" &
        cat "$err.pipe" > "$err" &
        prlimit --fsize=1024 "$@" > "$out.pipe" 2> "$err.pipe"
        status=$?
        wait
        rm -f "$out.pipe" "$err.pipe"
        return $status ;;
    *) "$@" > "$out" 2> "$err" ;;
    esac
}

# fresh CASE NAME: a copy of the base store, spoiled, in $out/CASE/NAME.
fresh() {
    local dir="$out/$1/$2"
    mkdir -p "$dir" && chmod 755 "$out/$1" && cp "$out/base/quillamo.sqlite3" "$dir/" && spoil "$1" "$dir"
    echo "$dir"
}

# The way into a game and out of it: start, home (and the message that a store was
# kept aside closed with its OK), play a standard easy game, give up, the result
# screen, back home.
shots_to() {
    cat > "$1/script" <<SCRIPT
40 tap 540 672
270 screenshot $1/1-home.png
$2
300 screenshot $1/1-home-closed.png
310 tap 540 360
380 tap 540 1200
410 tap 540 1320
440 tap 540 360
730 key escape
750 tap 540 1200
780 tap 759 816
1030 screenshot $1/2-result.png
1040 tap 540 960
1230 screenshot $1/3-home-after.png
SCRIPT
}

# Every file of a store's folder but the lock, with its size, time and mode: the same
# before and after a run that must change nothing (also for a file nobody may read).
listing() { (cd "$1" && find . -type f ! -name quillamo.lock -printf '%p %s %T@ %m\n' | sort); }

games_in() { "$sim" records --data-dir "$1" 2>/dev/null | python3 -c 'import json, sys; print(json.load(sys.stdin)["totals"]["record"]["games"])'; }

is() { local list=" $2 "; [[ "$list" == *" $1 "* ]]; }

for case in "${unreadable[@]}" "${unwritable[@]}" "${refused[@]}"; do
    # The game.
    data=$(fresh "$case" game)
    shots="$out/$case/shots"
    mkdir -p "$shots" && chmod 777 "$shots"
    if is "$case" "${unreadable[*]}"; then shots_to "$shots" "280 tap 540 813"; else shots_to "$shots" ""; fi
    [[ "$case" == fulldisk ]] && sed -i '/screenshot/d' "$shots/script"   # no PNG fits under the limit
    before=$(listing "$data")
    [[ -f "$data/quillamo.sqlite3" && -r "$data/quillamo.sqlite3" ]] && spoiled=$(md5sum < "$data/quillamo.sqlite3")
    run "$case" "$out/$case/game.out" "$out/$case/game.log" \
        "$game" --headless --no-ads --lang ja --seed 5 --script "$shots/script" --data-dir "$data"
    status=$?
    [[ $status -eq 0 ]] || fail "$case: the game exited $status: $(cat "$out/$case/game.log")"
    if is "$case" "${unreadable[*]}"; then
        [[ "$(grep -c "could not be read" "$out/$case/game.log")" -eq 1 ]] || fail "$case: the game did not say once that the store could not be read"
        aside=$(ls -d "$data"/quillamo.sqlite3.unreadable-* 2>/dev/null)
        [[ -e "$aside" ]] || fail "$case: no store kept aside in $data"
        [[ -d "$aside" || "$(md5sum < "$aside")" == "$spoiled" ]] || fail "$case: the store kept aside is not the file that was there"
        [[ "$(games_in "$data")" == 1 ]] || fail "$case: the fresh store does not hold the game played"
    elif is "$case" "${refused[*]}"; then
        grep -q "Records cannot be read from $data/quillamo.sqlite3" "$out/$case/game.log" || fail "$case: the home screen did not say the records cannot be read"
        ! grep -q "could not be read\|Records cannot be saved" "$out/$case/game.log" || fail "$case: the records that cannot be read were said as lost or unsaved"
        [[ "$(listing "$data")" == "$before" ]] || fail "$case: the store changed"
    else
        grep -q "Records cannot be saved in $data/quillamo.sqlite3" "$out/$case/game.log" || fail "$case: the home screen did not say the records cannot be saved"
        grep -q "The records of this game could not be saved" "$out/$case/game.log" || fail "$case: the game's end did not say its records were not saved"
        grep -q "The game in play cannot be kept in $data/quillamo.sqlite3" "$out/$case/game.log" || fail "$case: the pause did not say the game in play cannot be kept"
        [[ "$(listing "$data")" == "$before" ]] || fail "$case: the store changed"
    fi

    # A game in play the store cannot keep, ended from outside (the quit line takes the
    # way a closed window or SIGTERM takes): said, and the run fails.
    if is "$case" "${unwritable[*]}"; then
        data=$(fresh "$case" quit)
        { standard_game_with_a_catch; echo "760 quit"; } > "$out/$case/quit.script"
        run "$case" "$out/$case/quit.out" "$out/$case/quit.log" \
            "$game" --headless --no-ads --lang ja --seed 5 --script "$out/$case/quit.script" --data-dir "$data"
        status=$?
        [[ $status -eq 1 ]] || fail "$case: a quit that lost the game in play exited $status"
        grep -q "The game in play could not be kept" "$out/$case/quit.log" || fail "$case: the lost game was not said: $(cat "$out/$case/quit.log")"
    fi

    # quillamo-sim play.
    data=$(fresh "$case" play)
    run "$case" "$out/$case/play.json" "$out/$case/play.log" "$sim" play --games 1 --ai 0 --seed 1 --data-dir "$data"
    status=$?
    if is "$case" "${unreadable[*]}"; then
        [[ $status -eq 0 ]] || fail "$case: play exited $status: $(cat "$out/$case/play.log")"
        grep -q "could not be read" "$out/$case/play.log" || fail "$case: play did not say the store could not be read"
        [[ "$(games_in "$data")" == 1 ]] || fail "$case: play's game is not in the fresh store"
    else
        [[ $status -eq 1 ]] || fail "$case: play exited $status though nothing was stored"
        grep -q "the records of 1 of 1 games could not be saved" "$out/$case/play.log" || fail "$case: play did not say its games were not saved: $(cat "$out/$case/play.log")"
    fi

    # quillamo-sim records: an unreadable store is said and fails; an unwritable one reads.
    data=$(fresh "$case" records)
    run "$case" "$out/$case/records.json" "$out/$case/records.log" "$sim" records --data-dir "$data"
    status=$?
    if is "$case" "${unreadable[*]} ${refused[*]}"; then
        [[ $status -eq 1 ]] && grep -q "the store cannot be read" "$out/$case/records.log" ||
            fail "$case: records exited $status saying: $(cat "$out/$case/records.log")"
        [[ ! -e "$(ls -d "$data"/*.unreadable-* 2>/dev/null)" ]] || fail "$case: the inspector moved the store"
    else
        [[ $status -eq 0 ]] || fail "$case: records exited $status: $(cat "$out/$case/records.log")"
        python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert d["totals"]["state"] == "valid" and d["totals"]["record"]["games"] == 1, d["totals"]' \
            "$out/$case/records.json" || fail "$case: records did not show the stored game"
    fi
done

[[ $failures -eq 0 ]] || exit 1
echo "hostile_stores: ok"
