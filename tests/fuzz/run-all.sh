#!/usr/bin/env bash
# Runs every fuzzer in DIR for SECONDS, all at once, each from a scratch copy of its
# committed seed corpus (tests/fuzz/corpus/<name>/), so the committed corpus never
# changes. Exits non-zero when any fuzzer reports a finding or fails to run.
#   usage: run-all.sh DIR SECONDS
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 DIR SECONDS" >&2
  exit 2
fi
dir=$1
seconds=$2
corpus_root="$(cd "$(dirname "$0")" && pwd)/corpus"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-fuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
fuzzers=("$dir"/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzzers in $dir" >&2
  exit 2
fi

declare -A pids
for fuzzer in "${fuzzers[@]}"; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  if [ -d "$corpus_root/$name" ]; then
    cp -R "$corpus_root/$name/." "$work/$name/corpus/"
  fi
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$work/$name/artifacts/" -print_final_stats=1 \
    "$work/$name/corpus" >"$work/$name/log" 2>&1 &
  pids[$name]=$!
done

failed=0
for name in "${!pids[@]}"; do
  if wait "${pids[$name]}"; then
    echo "ok      $name ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    failed=1
    echo "FINDING $name"
    tail -n 40 "$work/$name/log"
    for artifact in "$work/$name/artifacts"/*; do
      echo "  input: $(basename "$artifact"), $(od -An -tx1 -v "$artifact" | head -c 600)"
    done
  fi
done
exit $failed
