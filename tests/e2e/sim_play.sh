#!/usr/bin/env bash
# quillamo-sim play: twenty autoplayed games all finish, print valid JSON lines and
# repeat exactly with the same seed; with --data-dir the store then holds them the
# way played games are kept; without it nothing is left behind.
#   usage: sim_play.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
sim="$build/quillamo-sim"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-e2e-sim-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The three runs of the same twenty games go side by side (they share nothing):
# twice with a scratch store, which lives in TMPDIR and must be gone afterwards,
# and once recorded into a data directory.
mkdir "$work/tmp"
TMPDIR="$work/tmp" "$sim" play --games 20 --ai 2 --seed 1 >"$work/first.jsonl" &
first=$!
"$sim" play --games 20 --ai 2 --seed 1 >"$work/second.jsonl" &
second=$!
"$sim" play --games 20 --ai 2 --seed 1 --data-dir "$work/data" >"$work/recorded.jsonl" &
recorded=$!
wait "$first" || fail "the first run failed"
wait "$second" || fail "the second run failed"
wait "$recorded" || fail "the recorded run failed"

# 1. Every game finishes and prints its line; the summary adds them up.
[ -z "$(ls -A "$work/tmp")" ] || fail "the scratch store was left behind: $(ls -A "$work/tmp")"
python3 - "$work/first.jsonl" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
assert len(lines) == 21, len(lines)
games = [json.loads(line) for line in lines[:-1]]
summary = json.loads(lines[-1])
keys = {"game", "points", "lines", "evaluation", "rank", "erased", "dropped", "bestChain", "allClears",
        "frames", "cleared", "frameCapHit", "stored"}
for number, game in enumerate(games, 1):
    assert set(game) == keys, sorted(game)
    assert game["stored"] is True, game
    assert game["game"] == number, game
    assert game["frameCapHit"] is False, game
    assert game["frames"] > 180, game       # the start banner alone lasts three seconds
    assert game["points"] > 0 and game["erased"] > 0 and game["lines"] > 0, game
    assert game["rank"] in "SABCDE" and len(game["rank"]) == 1, game
    assert 0 <= game["evaluation"] <= 100, game
    # A standard game is cleared on reaching its goal line, and not before.
    assert game["cleared"] == (game["lines"] >= 100), game
assert summary["summary"] is True and summary["games"] == 20, summary
assert sum(summary["ranks"].values()) == 20, summary
assert summary["ranks"] == {r: sum(g["rank"] == r for g in games) for r in "SABCDE"}, summary
assert summary["totalFrames"] == sum(g["frames"] for g in games), summary
assert summary["cleared"] == sum(g["cleared"] for g in games) and summary["frameCapHit"] == 0, summary
points = sorted(g["points"] for g in games)
assert abs(summary["meanPoints"] - sum(points) / 20) <= 1, summary
assert summary["medianPoints"] == (points[9] + points[10]) / 2, summary
assert summary["framesPerSecond"] > 0 and summary["worstFrameUs"] > 0, summary
PY
# The games repeat exactly; only the summary's timing may differ.
diff <(head -n 20 "$work/first.jsonl") <(head -n 20 "$work/second.jsonl") >/dev/null ||
  fail "the same seed played different games"
"$sim" play --games 3 --ai 2 --seed 2 >"$work/other.jsonl"
if diff <(head -n 3 "$work/first.jsonl" | cut -d, -f2-) <(head -n 3 "$work/other.jsonl" | cut -d, -f2-) >/dev/null; then
  fail "another seed played the same games"
fi

# 2. The same games recorded into a data directory, as the records inspector sees them.
diff <(head -n 20 "$work/first.jsonl") <(head -n 20 "$work/recorded.jsonl") >/dev/null ||
  fail "recording changed the games"
"$sim" records --data-dir "$work/data" >"$work/records.json"
python3 - "$work/recorded.jsonl" "$work/records.json" <<'PY'
import json, sys
games = [json.loads(line) for line in open(sys.argv[1]).read().splitlines()[:-1]]
doc = json.load(open(sys.argv[2]))
totals = doc["totals"]["record"]
assert doc["totals"]["state"] == "valid", doc["totals"]
assert totals["games"] == 20, totals
assert totals["score"] == sum(g["points"] for g in games), totals
assert totals["lines"] == sum(g["lines"] for g in games), totals
assert totals["erasedBlocks"] == sum(g["erased"] for g in games), totals
assert totals["experience"] > 0 and doc["totals"]["level"] > 1, doc["totals"]
standard = doc["modes"]["STANDARD"]
# The history: the ten latest games, newest first.
history = standard["history"]
assert [e["state"] for e in history] == ["valid"] * 10, history
assert [e["record"]["score"] for e in history] == [g["points"] for g in reversed(games[10:])], history
# The ranking: the ten best games, best first.
ranking = standard["ranking"]
assert [e["state"] for e in ranking] == ["valid"] * 10, ranking
best = sorted((g["points"] for g in games), reverse=True)[:10]
assert [e["record"]["score"] for e in ranking] == best, (ranking, best)
assert all(e["state"] == "missing" for e in doc["modes"]["ENDLESS"]["ranking"])
assert standard["suspend"]["exists"] is False
PY

# 3. Endless games end by overflow too.
"$sim" play --games 2 --ai 0 --mode endless --difficulty hard --seed 7 >"$work/endless.jsonl"
python3 - "$work/endless.jsonl" <<'PY'
import json, sys
games = [json.loads(line) for line in open(sys.argv[1]).read().splitlines()[:-1]]
assert len(games) == 2 and all(not g["cleared"] and not g["frameCapHit"] for g in games), games
PY

# 4. Usage errors say so and fail.
for bad in "" "--games 0" "--games 2 --ai 3" "--games 2 --mode hard" "--games 2 --seed" "--games 2 --frobnicate 1"; do
  # shellcheck disable=SC2086
  if "$sim" play $bad >/dev/null 2>&1; then fail "accepted: play $bad"; fi
done
echo "sim play: ok"
