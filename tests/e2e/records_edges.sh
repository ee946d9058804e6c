#!/usr/bin/env bash
# The records inspector on stores written by hand or left by a crash:
# 1. a snapshot whose game condition does not match its key (or lies outside the
#    modes) reads as damaged; under its own key it is valid;
# 2. an operation mode outside 32 bits (2^32) reads as touch, as any non-zero does;
# 3. a crash in the middle of a write leaves a journal: the inspector plays it back
#    and shows the intact records; a user who may not write the file is told that a
#    journal is pending, the command fails and no record passes for missing.
# Usage: records_edges.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
sim="$build/quillamo-sim"
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
seed=$(sed -n 's/^QUILLAMO_CRYPT_SEED:STRING=//p' "$build/CMakeCache.txt")
fail() { echo "FAIL: $*" >&2; exit 1; }

# 1 and 2: records written the way the game stores them.
PYTHONPATH="$(dirname "$0")" python3 - "$work" "$seed" <<'PY' || fail "could not write the stores"
import os, struct, sys
from stored_records import write_store, stored as stored_with
work, seed = sys.argv[1], int(sys.argv[2], 0)

def stored(body):
    return stored_with(body, seed)

# A snapshot of an empty board at level 1 with no goal line, of game mode `mode`.
def snapshot(mode):
    body = b"\xF0\x01" + b"\x10\x07\x0B" + bytes(84) + b"\x20\x03" + bytes(3) + b"\x30\x01"
    body += b"\x40" + struct.pack(">iii", 0, 0, 0) + b"\x50" + struct.pack(">ii", 0, 0) + b"\x60" + struct.pack(">i", -1)
    body += b"\x70" + bytes([mode, 1, 0, 0, 0]) + struct.pack(">i", 0) + b"\x00" + struct.pack(">i", 0)
    body += b"\x80" + struct.pack(">i", 300) + b"\x90" + struct.pack(">i", 999) + b"\xA0" + struct.pack(">ii", -1, -1)
    body += b"\xB0" + bytes(264) + b"\xFF"
    assert len(body) == 423, len(body)
    return stored(body)

def store(name, rows):
    write_store(os.path.join(work, name), rows)

store("own-key", {"STANDARD_SUSPEND": snapshot(0), "ENDLESS_SUSPEND": snapshot(1)})
store("wrong-key", {"ENDLESS_SUSPEND": snapshot(0), "STANDARD_SUSPEND": snapshot(1)})
store("no-mode", {"STANDARD_SUSPEND": snapshot(7)})
store("wide-mode", {"OperationMode": 2 ** 32})
PY

suspend_of() {
    "$sim" records --data-dir "$work/$1" | python3 -c '
import json, sys
modes = json.load(sys.stdin)["modes"]
print(" ".join("%s:%s" % (m, "valid" if modes[m]["suspend"]["valid"] else "damaged" if modes[m]["suspend"]["exists"] else "none")
               for m in ("STANDARD", "ENDLESS")))'
}
[ "$(suspend_of own-key)" = "STANDARD:valid ENDLESS:valid" ] || fail "snapshots under their own keys: $(suspend_of own-key)"
[ "$(suspend_of wrong-key)" = "STANDARD:damaged ENDLESS:damaged" ] || fail "snapshots under each other's key: $(suspend_of wrong-key)"
[ "$(suspend_of no-mode)" = "STANDARD:damaged ENDLESS:none" ] || fail "a snapshot of mode 7: $(suspend_of no-mode)"
mode=$("$sim" records --data-dir "$work/wide-mode" | python3 -c 'import json, sys; print(json.load(sys.stdin)["operationMode"]["name"])')
[ "$mode" = touch ] || fail "an operation mode of 2^32 reads as $mode"

# 3. A writer that dies in the middle of a transaction, after SQLite has begun to
#    change the file: the journal stays beside it.
crash_into() {
    "$sim" play --games 2 --ai 0 --seed 1 --data-dir "$1" > /dev/null || fail "no store to crash into"
    python3 - "$1/quillamo.sqlite3" <<'PY'
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA cache_size = 1")
db.execute("BEGIN IMMEDIATE")
db.execute("UPDATE kv SET value = zeroblob(3000)")
for i in range(200):
    db.execute("INSERT INTO kv VALUES (?, zeroblob(4000))", ("junk%d" % i,))
os._exit(0)
PY
    [ -s "$1/quillamo.sqlite3-journal" ] || fail "the crash left no journal"
}
crash_into "$work/crashed"
"$sim" records --data-dir "$work/crashed" > "$work/crashed.json" 2> "$work/crashed.err" ||
    fail "records after a crash failed: $(cat "$work/crashed.err")"
python3 - "$work/crashed.json" <<'PY' || fail "the records after a crash are not the committed ones"
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["store"]["readable"] is True and doc["store"]["journalPending"] is False, doc["store"]
assert doc["totals"]["state"] == "valid" and doc["totals"]["record"]["games"] == 2, doc["totals"]
assert doc["modes"]["STANDARD"]["history"][1]["state"] == "valid", doc["modes"]["STANDARD"]["history"][1]
PY

# The same crash seen by a user who may read the store but not write it.
crash_into "$work/locked"
chmod 644 "$work/locked"/*
source "$(dirname "$0")/as_user.bash"
user_programs "$build" "$2"
trap 'chmod -R u+w "$work"; rm -rf "$work"; user_cleanup' EXIT
[ "$(id -u)" -eq 0 ] || { chmod 444 "$work/locked"/* && chmod 555 "$work/locked"; }
as_user "$user_sim" records --data-dir "$work/locked" > "$work/locked.json" 2> "$work/locked.err"
status=$?
[ $status -eq 1 ] || fail "records with a journal it cannot play back exited $status"
grep -q "journal" "$work/locked.err" && [ "$(wc -l < "$work/locked.err")" -eq 1 ] ||
    fail "records did not say in one line that a journal is pending: $(cat "$work/locked.err")"
python3 - "$work/locked.json" <<'PY' || fail "records showed intact records as missing"
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["store"]["journalPending"] is True and doc["store"]["readable"] is False, doc["store"]
assert doc["totals"]["state"] == "unreadable", doc["totals"]
assert all(e["state"] == "unreadable" for e in doc["modes"]["STANDARD"]["history"]), doc["modes"]["STANDARD"]["history"]
PY
echo "records_edges: ok"
