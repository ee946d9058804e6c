#!/usr/bin/env bash
# Soak: GAMES autoplayed games of quillamo-sim play in a sanitizer build, split over
# SHARDS processes with seeds of their own. Any sanitizer report aborts its process
# and fails the run; so does a game that does not finish or a malformed line.
#   usage: sim_soak.sh BUILD_DIR [GAMES] [SHARDS] [AI]
set -euo pipefail
build=$1
games=${2:-200}
shards=${3:-8}
ai=${4:-0}
sim="$build/quillamo-sim"
out=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-soak-XXXXXX")
trap 'rm -rf "$out"' EXIT

per=$(( (games + shards - 1) / shards ))
left=$games
pids=()
for shard in $(seq 1 "$shards"); do
  count=$(( left < per ? left : per ))
  [ "$count" -gt 0 ] || break
  left=$(( left - count ))
  "$sim" play --games "$count" --ai "$ai" --seed "$shard" >"$out/$shard.jsonl" 2>"$out/$shard.err" &
  pids+=("$!:$shard")
done
failed=0
for entry in "${pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    echo "soak shard ${entry##*:} failed:" >&2
    cat "$out/${entry##*:}.err" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

python3 - "$games" "$out"/*.jsonl <<'PY'
import json, sys
expected, files = int(sys.argv[1]), sys.argv[2:]
played = frames = 0
for name in files:
    lines = [json.loads(line) for line in open(name).read().splitlines()]
    games, summary = lines[:-1], lines[-1]
    assert summary.get("summary") is True and summary["games"] == len(games), (name, summary)
    assert all(not g["frameCapHit"] for g in games), name
    played += len(games)
    frames += summary["totalFrames"]
assert played == expected, (played, expected)
print(f"soak: {played} games, {frames} frames, no sanitizer report")
PY
