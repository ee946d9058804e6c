#!/usr/bin/env bash
# quillamo-sim play stopped from outside: SIGTERM, SIGINT or SIGHUP in the middle
# of a game removes its scratch store and ends the process by that signal.
#   usage: sim_signal.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-e2e-simsig-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for signal in TERM INT HUP; do
  mkdir "$work/$signal"
  TMPDIR="$work/$signal" "$build/quillamo-sim" play --games 1000 --ai 2 --mode endless > "$work/$signal.jsonl" 2> "$work/$signal.err" &
  pid=$!
  for _ in $(seq 1 300); do
    [ -n "$(ls -A "$work/$signal")" ] && break
    sleep 0.05
  done
  [ -n "$(ls -A "$work/$signal")" ] || fail "SIG$signal: no scratch store appeared"
  sleep 0.2
  kill -"$signal" "$pid"
  set +e
  wait "$pid"
  status=$?
  set -e
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || { cat "$work/$signal.err"; fail "SIG$signal: exit status $status, expected $expected"; }
  [ -z "$(ls -A "$work/$signal")" ] || fail "SIG$signal: the scratch store was left behind: $(ls -A "$work/$signal")"
done
echo "sim_signal: ok"
