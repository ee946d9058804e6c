#!/usr/bin/env bash
# A malformed script line stops the run before any frame, naming the line.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '# fine so far\n10 tap 540 300\n20 tapp 1 2\n30 screenshot %s/shot.png\n' "$work" > "$work/bad.txt"
"$build/quillamo" --headless --frames 120 --script "$work/bad.txt" --screenshot "$work/out.png" 2> "$work/err.txt"
status=$?
[ "$status" -ne 0 ] || { echo "a malformed script exited 0"; exit 1; }
grep -q "line 3" "$work/err.txt" || { echo "no line number in: $(cat "$work/err.txt")"; exit 1; }
[ ! -e "$work/out.png" ] || { echo "frames ran despite the bad script"; exit 1; }

"$build/quillamo" --headless --frames 0 2> "$work/err.txt" && { echo "--frames 0 accepted"; exit 1; }
"$build/quillamo" --bogus 2> "$work/err.txt" && { echo "unknown option accepted"; exit 1; }
grep -q -- "--bogus" "$work/err.txt" || { echo "unknown option not named"; exit 1; }
"$build/quillamo" --headless --frames 1 --lang fr 2> "$work/err.txt" && { echo "--lang fr accepted"; exit 1; }
grep -q -- "--lang needs ja or en" "$work/err.txt" || { echo "bad language not explained: $(cat "$work/err.txt")"; exit 1; }
for date in 2027-02-29 2027-1-01 1969-12-31 tomorrow ""; do
    "$build/quillamo" --headless --frames 1 --date "$date" 2> "$work/err.txt" && { echo "--date $date accepted"; exit 1; }
    grep -q -- "--date needs a day" "$work/err.txt" || { echo "bad date not explained: $(cat "$work/err.txt")"; exit 1; }
done
echo "host_script_error: ok"
