#!/usr/bin/env bash
# The host never pretends: each thing that cannot be done ends the run with a
# non-zero status and one line naming it; --help and --version answer and exit 0.
set -uo pipefail
build=$1
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work"; rm -rf "$work"; user_cleanup' EXIT
failures=0

# expect STATUS PATTERN CMD...: CMD exits with STATUS (any non-zero for "fail") and
# prints one line to standard error that matches PATTERN.
expect() {
    local want=$1 pattern=$2 status
    shift 2
    "$@" > "$work/out.txt" 2> "$work/err.txt"
    status=$?
    if [[ "$want" == fail && "$status" -eq 0 ]] || [[ "$want" != fail && "$status" -ne "$want" ]]; then
        echo "FAIL: $* exited $status, expected $want"; cat "$work/err.txt"; failures=$((failures + 1)); return
    fi
    if [[ "$(wc -l < "$work/err.txt")" -ne 1 ]] || ! grep -q -- "$pattern" "$work/err.txt"; then
        echo "FAIL: $* said, instead of one line matching \"$pattern\":"; cat "$work/err.txt"; failures=$((failures + 1))
    fi
}

game="$build/quillamo"
source "$(dirname "$0")/as_user.bash"
user_programs "$build" "$2"
mkdir "$work/data" "$work/scripts"
touch "$work/plain"
printf '400 screenshot %s/late.png\n' "$work" > "$work/late.txt"
printf '10 quit\n20 screenshot %s/after-quit.png\n' "$work" > "$work/after-quit.txt"
# Script input that is no script: a device without end, a pipe nobody writes, a file
# beyond the size a script may have, a frame beyond the last one a run may count.
mkfifo "$work/pipe"
truncate -s 17M "$work/huge.txt"
printf '9223372036854775807 quit\n' > "$work/overflow.txt"

# The D-Bus library SDL loads to look for a display keeps an allocation until exit,
# which LeakSanitizer (sanitizer builds) would blame on us: not checked for these two.
no_leak_check="ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0"
expect fail "no display could be opened" env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:4242 "$no_leak_check" "$game" --data-dir "$work/data"
expect fail "no display could be opened" env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY "$no_leak_check" "$game" --data-dir "$work/data"
expect fail "scripts is a directory, not a script file" "$game" --headless --script "$work/scripts" --data-dir "$work/data"
expect 2 "/dev/zero is a device, not a script file" "$game" --headless --script /dev/zero --data-dir "$work/data"
expect 2 "pipe is a pipe, not a script file" timeout 20 "$game" --headless --script "$work/pipe" --data-dir "$work/data"
expect 2 "huge.txt is larger than a script may be (16 MB)" "$game" --headless --script "$work/huge.txt" --data-dir "$work/data"
expect 2 "line 1: '9223372036854775807' is not a frame number" "$game" --headless --script "$work/overflow.txt" --data-dir "$work/data"
# A screenshot the disk cannot take whole fails the run, and no cut picture is left.
expect 1 "Cannot write the screenshot /dev/full" "$game" --headless --no-ads --frames 3 --screenshot /dev/full --data-dir "$work/data"
printf '2 screenshot %s/cut.png\n' "$work" > "$work/cut.txt"
expect 1 "Cannot write the screenshot $work/cut.png" prlimit --fsize=4096 "$game" --headless --no-ads --frames 3 --script "$work/cut.txt" --data-dir "$work/data"
[[ ! -e "$work/cut.png" ]] || { echo "FAIL: a screenshot cut short by the disk was left behind"; failures=$((failures + 1)); }
expect fail "late.png (script line 1, after frame 400) was never taken: the run stopped after 60 frames" \
    "$game" --headless --frames 60 --script "$work/late.txt" --data-dir "$work/data"
expect fail "after-quit.png (script line 2, after frame 20) was never taken" \
    "$game" --headless --script "$work/after-quit.txt" --data-dir "$work/data"
expect fail "cannot keep the records in $work/plain: Not a directory" "$game" --headless --frames 5 --data-dir "$work/plain"
expect fail "cannot keep the records in $work/plain/sub: Not a directory" "$game" --headless --frames 5 --data-dir "$work/plain/sub"
# Without XDG_DATA_HOME and HOME (or with an empty one) the records go under the
# account's home folder from the password database; nobody's cannot hold them, and
# the game says so in one line. (Another user's home would be written to: as root only.)
if [[ "$(id -u)" -eq 0 ]]; then
    nobody_home=$(getent passwd 65534 | cut -d: -f6)
    for home in unset empty; do
        if [[ $home == unset ]]; then unset_home=(-u HOME); else unset_home=(HOME=); fi
        expect 1 "quillamo: cannot keep the records in $nobody_home/.local/share/quillamo: Permission denied" \
            env -u XDG_DATA_HOME "${unset_home[@]}" setpriv --reuid=65534 --regid=65534 --clear-groups \
            "$user_game" --headless --frames 5
    done
fi
[[ ! -e "$work/late.png" ]] || { echo "FAIL: a screenshot after the frame limit was written"; failures=$((failures + 1)); }

# --help and --version: standard output, exit 0; every option has its line.
for program in "$game" "$build/quillamo-sim"; do
    "$program" --version > "$work/version.txt" || { echo "FAIL: $program --version failed"; failures=$((failures + 1)); }
    grep -Eq "^quillamo(-sim)? [0-9]+\.[0-9]+\.[0-9]+$" "$work/version.txt" ||
        { echo "FAIL: $program --version said: $(cat "$work/version.txt")"; failures=$((failures + 1)); }
    "$program" --help > "$work/help.txt" || { echo "FAIL: $program --help failed"; failures=$((failures + 1)); }
done
# Every option of the synopsis, whoever adds one, has its line.
options=$("$game" --help | sed -n '/^usage:/,/^  --/p' | grep -o -- '\[--[a-z-]*' | tr -d '[')
[[ $(wc -w <<< "$options") -ge 11 ]] || { echo "FAIL: the synopsis lists only: $options"; failures=$((failures + 1)); }
for option in $options; do
    "$game" --help | grep -Eq "^  $option " || { echo "FAIL: quillamo --help has no line for $option"; failures=$((failures + 1)); }
done
for option in --games --ai --mode --difficulty --seed --data-dir; do
    "$build/quillamo-sim" --help | grep -Eq "^ +$option " ||
        { echo "FAIL: quillamo-sim --help has no line for $option"; failures=$((failures + 1)); }
done
for command in play records --help --version; do
    "$build/quillamo-sim" --help | grep -q "quillamo-sim $command" ||
        { echo "FAIL: quillamo-sim --help does not name $command"; failures=$((failures + 1)); }
done

[[ "$failures" -eq 0 ]] || exit 1
echo "host_failures: ok"
