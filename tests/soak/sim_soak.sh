#!/usr/bin/env bash
# Soak: GAMES autoplayed games of quillamo-sim play across the whole mix (the three
# autoplayers, both modes, the three difficulties), each of the 18 kinds with seeds
# of its own, run as small shards JOBS at a time (one per core). It fails on any
# crash or other failed exit, any sanitizer report, any hang (a game that reaches
# the frame cap, or a shard past SOAK_SHARD_SECONDS), a malformed line, and any
# scratch store a shard leaves behind. The last line gives the figures.
#   usage: sim_soak.sh BUILD_DIR GAMES [JOBS]
#   SOAK_SEED (default 1) starts the shards' seeds; SOAK_SHARD_SECONDS (default 1200).
set -euo pipefail
build=$1
games=$2
jobs=${3:-$(nproc)}
sim="$build/quillamo-sim"
[ -x "$sim" ] || { echo "soak: no $sim" >&2; exit 1; }
out=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-soak-XXXXXX")
trap 'rm -rf "$out"' EXIT
mkdir "$out/tmp" "$out/shards"

# Every kind gets an equal share of the games, cut into shards of its own seeds.
# A kind's games are the slower the deeper its autoplayer looks and the longer its
# games last (endless), so its shards hold fewer of them and all shards take about
# as long; the slow ones are listed first, so the last to finish are short ones.
kinds=()
for ai in 2 1 0; do
  for mode in endless standard; do
    for difficulty in easy normal hard; do
      kinds+=("$ai $mode $difficulty")
    done
  done
done
weight() {
  case "$1 $2" in
    "2 endless") echo 6 ;;
    "2 standard" | "1 endless" | "0 endless") echo 2 ;;
    *) echo 1 ;;
  esac
}
unit=$(( games / (${#kinds[@]} * 8) ))
unit=$(( unit < 5 ? 5 : unit ))
seed=${SOAK_SEED:-1}
index=0
: > "$out/list"
for k in "${!kinds[@]}"; do
  read -r ai mode difficulty <<< "${kinds[k]}"
  share=$(( games / ${#kinds[@]} + (k < games % ${#kinds[@]} ? 1 : 0) ))
  [ "$share" -gt 0 ] || continue
  pieces=$(( (share * $(weight "$ai" "$mode") + unit - 1) / unit ))
  pieces=$(( pieces > share ? share : pieces ))
  for piece in $(seq 0 $(( pieces - 1 ))); do
    count=$(( share / pieces + (piece < share % pieces ? 1 : 0) ))
    echo "$index $count $ai $mode $difficulty $(( seed + index ))" >> "$out/list"
    index=$(( index + 1 ))
  done
done

run_shard() {
  local index=$1 count=$2 ai=$3 mode=$4 difficulty=$5 seed=$6 status=0
  local base="$SOAK_OUT/shards/$index"
  echo "$ai $mode $difficulty $seed $count" > "$base.kind"
  SECONDS=0
  TMPDIR="$SOAK_OUT/tmp" timeout "$SOAK_SHARD_SECONDS" "$SOAK_SIM" play --games "$count" --ai "$ai" --mode "$mode" \
    --difficulty "$difficulty" --seed "$seed" > "$base.jsonl" 2> "$base.err" || status=$?
  echo "$status $SECONDS" > "$base.status"
}
export -f run_shard
export SOAK_OUT="$out" SOAK_SIM="$sim" SOAK_SHARD_SECONDS="${SOAK_SHARD_SECONDS:-1200}"
started=$(date +%s)
xargs -P "$jobs" -L 1 bash -c 'run_shard "$@"' _ < "$out/list"
seconds=$(( $(date +%s) - started ))

python3 - "$out" "$games" "$seconds" "$jobs" <<'PY'
import collections, glob, json, os, re, sys
out, expected, seconds, jobs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
sanitizer = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")
failures, played, frames, capped, slowest = [], 0, 0, 0, []
by_kind = collections.Counter()
for kind_file in sorted(glob.glob(f"{out}/shards/*.kind")):
    base = kind_file[:-5]
    ai, mode, difficulty, seed, count = open(kind_file).read().split()
    name = f"--ai {ai} --mode {mode} --difficulty {difficulty} --seed {seed} ({count} games)"
    status, took = map(int, open(base + ".status").read().split())
    slowest.append((took, name))
    err = open(base + ".err", errors="replace").read()
    if status == 124:
        failures.append(f"hang: {name} ran past its time")
    elif status != 0:
        failures.append(f"crash or failure (exit {status}): {name}\n{err[-3000:]}")
    elif sanitizer.search(err):
        failures.append(f"sanitizer report: {name}\n{err[-3000:]}")
    if status != 0:
        continue
    lines = [json.loads(line) for line in open(base + ".jsonl").read().splitlines()]
    shard_games, summary = lines[:-1], lines[-1]
    if summary.get("summary") is not True or summary["games"] != len(shard_games) or len(shard_games) != int(count):
        failures.append(f"malformed output: {name}: {summary}")
        continue
    hung = [g["game"] for g in shard_games if g["frameCapHit"]]
    if hung:
        failures.append(f"hang: {name}: games {hung} reached the frame cap")
    capped += len(hung)
    played += len(shard_games)
    frames += summary["totalFrames"]
    by_kind[f"ai {ai} {mode}"] += len(shard_games)
left = os.listdir(f"{out}/tmp")
if left:
    failures.append(f"scratch stores left behind: {left}")
if played != expected and not failures:
    failures.append(f"{played} games played, {expected} asked for")
for failure in failures:
    print("soak FAILED:", failure, file=sys.stderr)
kinds = ", ".join(f"{k}: {n}" for k, n in sorted(by_kind.items()))
took, name = max(slowest)
print(f"soak: the longest shard took {took} s: {name}")
print(f"soak: {played} games ({kinds}), {frames} frames in {seconds} s on {jobs} jobs; "
      f"{len(failures)} failures, {capped} frame-cap hits, {len(left)} scratch stores left")
sys.exit(1 if failures else 0)
PY
