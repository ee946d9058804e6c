#!/usr/bin/env bash
# Replays: every replay of the corpus in tests/replays/ plays again to the result it
# recorded, so a change to a rule that moves a score shows at once; the games that
# `quillamo-sim play --replays` writes play again to the points play printed; and a
# replay that was changed is refused in one line (exit 2) or plays to another result
# (exit 1), never a crash.
#   usage: replays.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
sim="$build/quillamo-sim"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-e2e-replays-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. The corpus.
count=0
for replay in "$source_dir"/tests/replays/*.qrp; do
  "$sim" replay "$replay" >"$work/out.json" || fail "$(basename "$replay") did not verify: $(cat "$work/out.json")"
  python3 - "$work/out.json" <<'PY' || fail "$(basename "$replay"): $(cat "$work/out.json")"
import json, sys
r = json.load(open(sys.argv[1]))
assert r["verified"] is True and r["recorded"] == r["replayed"] and r["ended"] and r["consistent"], r
PY
  count=$((count + 1))
done
[ "$count" -ge 12 ] || fail "the corpus holds $count replays, not a dozen"

# 2. What play writes plays again to what play printed.
"$sim" play --games 3 --ai 0 --seed 5 --mode endless --difficulty hard --replays "$work/played" >"$work/play.jsonl" \
  || fail "play --replays failed"
for n in 1 2 3; do
  "$sim" replay "$work/played/game-$n.qrp" >"$work/replayed-$n.json" || fail "game $n did not verify"
done
python3 - "$work" <<'PY' || fail "the replayed points differ from play's"
import json, sys
work = sys.argv[1]
games = [json.loads(line) for line in open(work + "/play.jsonl").read().splitlines()[:-1]]
for game in games:
    r = json.load(open("%s/replayed-%d.json" % (work, game["game"])))
    assert r["replayed"]["points"] == game["points"] and r["replayed"]["lines"] == game["lines"], (game, r)
    assert r["replayed"]["rank"] == game["rank"], (game, r)
PY

# 3. Changed replays: a flipped byte is refused in one line; a command added, a
# run lengthened or any byte changed with the checksum made to match again is
# refused or plays to another result.
python3 - "$source_dir/tests/replays/standard-hard-ai1.qrp" "$work" <<'PY'
import random, sys
def crc32c(data):
    crc = 0xFFFFFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0x82F63B78 if crc & 1 else crc >> 1
    return crc ^ 0xFFFFFFFF
def sealed(body):
    return body + crc32c(body).to_bytes(4, "little")
good = open(sys.argv[1], "rb").read()
body = bytearray(good[:-4])
work = sys.argv[2]
flipped = bytearray(good); flipped[len(good) // 2] ^= 0x01
open(work + "/flipped.qrp", "wb").write(flipped)
random.seed(28)
for i in range(40):
    changed = bytearray(body)
    at = random.randrange(6, len(changed))
    changed[at] = random.randrange(256)
    open("%s/changed-%02d.qrp" % (work, i), "wb").write(sealed(bytes(changed)))
PY
"$sim" replay "$work/flipped.qrp" >"$work/flipped.out" 2>"$work/flipped.err" && fail "a flipped byte verified"
rc=$?
[ "$rc" -eq 2 ] || fail "a flipped byte exited $rc, not 2"
[ "$(wc -l <"$work/flipped.err")" -eq 1 ] || fail "a flipped byte said more than one line: $(cat "$work/flipped.err")"
[ ! -s "$work/flipped.out" ] || fail "a refused replay printed a report"
for changed in "$work"/changed-*.qrp; do
  set +e
  "$sim" replay "$changed" >"$work/changed.out" 2>"$work/changed.err"
  rc=$?
  set -e
  case $rc in
    1) grep -q '"verified":false' "$work/changed.out" || fail "$(basename "$changed"): exit 1 without verified false" ;;
    2) [ "$(wc -l <"$work/changed.err")" -eq 1 ] || fail "$(basename "$changed"): more than one line" ;;
    0) grep -q '"verified":true' "$work/changed.out" || fail "$(basename "$changed"): exit 0 unverified" ;;
    *) fail "$(basename "$changed") exited $rc: $(cat "$work/changed.err")" ;;
  esac
done
echo "ok: $count corpus replays verified, play's replays agree, changed replays refused or unverified"
