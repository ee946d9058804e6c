#!/usr/bin/env bash
# quillamo-sim records: a complete document of empty records for an empty data
# directory; a ranking entry written into the store shows up with its evaluation;
# a damaged one shows as damaged; and looking never changes the store.
#   usage: records_command.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
sim="$build/quillamo-sim"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-e2e-records-XXXXXX")
trap 'rm -rf "$work"' EXIT
seed=$(sed -n 's/^QUILLAMO_CRYPT_SEED:STRING=//p' "$build/CMakeCache.txt")

fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. An empty (even absent) data directory: every record missing, nothing created.
#    Its name needs escaping in JSON.
empty="$work/em\"pty\\"$'\t'"dir"
"$sim" records --data-dir "$empty" >"$work/empty.json"
[ ! -e "$empty" ] || fail "the command created the data directory"
python3 - "$work/empty.json" "$empty" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["store"]["path"] == sys.argv[2] + "/quillamo.sqlite3", doc["store"]
assert doc["store"]["exists"] is False, doc["store"]
assert doc["totals"]["state"] == "missing" and doc["totals"]["record"]["score"] == 0
assert doc["totals"]["level"] == 1, doc["totals"]
assert doc["profile"] == {"state": "missing", "level": 1, "experience": 0}, doc["profile"]
assert doc["operationMode"] == {"value": 0, "name": "swipe"}, doc["operationMode"]
assert sorted(doc["modes"]) == ["ENDLESS", "STANDARD"], list(doc["modes"])
for name, mode in doc["modes"].items():
    for kind, index in (("ranking", "place"), ("history", "slot")):
        entries = mode[kind]
        assert [e[index] for e in entries] == list(range(10)), (name, kind)
        for e in entries:
            assert e["state"] == "missing", (name, kind, e)
            assert e["record"]["rank"] == "E" and e["record"]["evaluation"] == 0, e
    assert mode["suspend"] == {"exists": False, "valid": False}, mode["suspend"]
PY

# 1b. A store file without the store's table (a first start killed before its first
#     commit leaves an empty file; any other database has none): read as empty
#     records, the file left as it was.
for kind in zero-bytes no-table; do
    dir="$work/$kind"
    mkdir -p "$dir"
    if [ "$kind" = zero-bytes ]; then
        : > "$dir/quillamo.sqlite3"
    else
        python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).execute("CREATE TABLE notes (text TEXT)")' "$dir/quillamo.sqlite3"
    fi
    before=$(md5sum < "$dir/quillamo.sqlite3")
    "$sim" records --data-dir "$dir" >"$work/$kind.json" 2>"$work/$kind.err" || fail "$kind: records exited $?: $(cat "$work/$kind.err")"
    [ "$(md5sum < "$dir/quillamo.sqlite3")" = "$before" ] || fail "$kind: the inspector changed the file"
    python3 - "$work/$kind.json" "$work/empty.json" <<'PY' || fail "$kind: not read as empty records"
import json, sys
doc, empty = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
assert doc["store"]["exists"] and doc["store"]["readable"], doc["store"]
del doc["store"], empty["store"]
assert doc == empty, doc
PY
done

# 2. Records written the way the game stores them: the body, its CRC-32C, the whole
#    scrambled with the build's seed, in the store's one table.
PYTHONPATH="$(dirname "$0")" python3 - "$work/data" "$seed" <<'PY'
import struct, sys
from stored_records import write_store, stored as stored_with
folder, seed = sys.argv[1], int(sys.argv[2], 0)

def stored(body):
    return stored_with(body, seed)

def ranking_body(score, lines):
    values = [0] * 66
    values[14], values[15], values[52], values[54] = score, lines, 1, 6  # points, lines, games, best chain
    return b"\xF0\x01\xB0" + struct.pack(">66I", *values) + b"\xFF"

rows = {
    "STANDARD_RANKING_0": stored(ranking_body(123456, 42)),
    "ENDLESS_HISTORY_0": stored(ranking_body(500, 3)),
    "USERDATA": stored(b"\xF0\x01\xC0" + struct.pack(">II", 3, 3100) + b"\xFF"),
}
damaged = bytearray(stored(ranking_body(999, 9)))
damaged[40] ^= 1
rows["STANDARD_RANKING_1"] = bytes(damaged)
rows["ENDLESS_SUSPEND"] = b"\x00\x01\x02\x03\x04"
rows["OperationMode"] = 1
write_store(folder, rows)
PY
before=$(sha256sum "$work/data/quillamo.sqlite3")
"$sim" records --data-dir "$work/data" >"$work/data.json"
after=$(sha256sum "$work/data/quillamo.sqlite3")
[ "$before" = "$after" ] || fail "the command changed the store file"
[ "$(ls "$work/data")" = "quillamo.sqlite3" ] || fail "the command left files beside the store: $(ls "$work/data")"
python3 - "$work/data.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["store"]["exists"] is True and doc["store"]["readable"] is True, doc["store"]
standard = doc["modes"]["STANDARD"]["ranking"]
first = standard[0]
assert first["state"] == "valid", first
record = first["record"]
# 123456 points in 42 lines: 42 x (2939 x 0.02) / 100 + 42 x 0.2 + 6 x 0.02 = 33.2076, rank "D".
assert (record["score"], record["lines"], record["bestChain"], record["rank"]) == (123456, 42, 6, "D"), record
assert abs(record["evaluation"] - 33.2076) < 1e-3, record
assert standard[1]["state"] == "damaged" and standard[1]["record"]["score"] == 0, standard[1]
assert all(e["state"] == "missing" for e in standard[2:])
endless = doc["modes"]["ENDLESS"]
assert endless["history"][0]["state"] == "valid" and endless["history"][0]["record"]["score"] == 500
assert endless["suspend"] == {"exists": True, "valid": False}, endless["suspend"]
assert doc["modes"]["STANDARD"]["suspend"] == {"exists": False, "valid": False}
assert doc["profile"] == {"state": "valid", "level": 3, "experience": 3100}, doc["profile"]
assert doc["operationMode"] == {"value": 2, "name": "touch"}, doc["operationMode"]
assert doc["totals"]["state"] == "missing"
PY

# 3. Usage errors say so and fail.
if "$sim" records --data-dir 2>/dev/null; then fail "a missing directory argument was accepted"; fi
if "$sim" nonsense 2>/dev/null; then fail "an unknown command was accepted"; fi
echo "records command: ok"
