# Shared steps of the tests/e2e/*.sh that test the game as installed, sourced by them.

# install_game BUILD ROOT LOG: BUILD's install rules run into the DESTDIR ROOT for
# the prefix /usr, as the Debian package has it, their output in LOG; sets `usr`
# to the installed prefix, ROOT/usr.
install_game() {
  DESTDIR="$2" cmake --install "$1" --prefix /usr > "$3"
  usr=$2/usr
}

# play DIR PROGRAM SCRIPT: PROGRAM run headless with SCRIPT from DIR (created),
# which also holds its records, its screenshots and its log (host.log). In
# Japanese and without ads, as the screens' scripts run, since an interstitial on
# the home screen would swallow the taps that start a game. On failure the log is
# shown and the calling script stops.
play() {
  mkdir -p "$1"
  (cd "$1" && "$2" --headless --no-ads --lang ja --seed 7 --data-dir data --script "$3" > host.log 2>&1) ||
    { cat "$1/host.log"; echo "$2 failed in $1" >&2; exit 1; }
}
