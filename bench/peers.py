#!/usr/bin/env python3
"""Desktop puzzle games from Debian beside ours, in the same X server, one after
another: each is started, brought into a game, given a few seconds to settle, then
measured for SECONDS: its share of a core, the X server's share, its peak resident
memory. A peer that is not installed is left out. Prints JSON for player_table.py.
Usage (inside the X server the game was measured in): peers.py [SECONDS]"""
import json
import os
import shutil
import subprocess
import sys
import time

TICK = os.sysconf("SC_CLK_TCK")
# (name, command, keys that start a game, a key sent every half second to keep it going).
# quadrapassel quits when a game is started under Xvfb here, so it is measured on
# the screen it opens on.
PEERS = [
    ("quadrapassel", ["/usr/games/quadrapassel"], [], None),
    ("gnome-2048", ["/usr/games/gnome-2048"], [], ["Left", "Down", "Right", "Down"]),
    ("frozen-bubble", ["/usr/games/frozen-bubble", "--solo", "--no-sound", "--no-fullscreen"], [], None),
]
SETTLE_SECONDS = 5


def cpu_seconds(pid):
    """User and system seconds of a process and its children still running."""
    total = 0.0
    for p in [pid] + children(pid):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / TICK
        except (OSError, IndexError):
            pass
    return total


def children(pid):
    found = []
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            for child in f.read().split():
                found.append(int(child))
                found += children(int(child))
    except OSError:
        pass
    return found


def peak_rss_mb(pid):
    peak = 0
    for p in [pid] + children(pid):
        try:
            with open(f"/proc/{p}/status") as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        peak = max(peak, int(line.split()[1]))
        except OSError:
            pass
    return peak / 1024.0


def x_server_pid():
    display = os.environ.get("DISPLAY", "").split(".")[0]
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm") as f:
                if f.read().strip() not in ("Xvfb", "Xorg"):
                    continue
            with open(f"/proc/{entry}/cmdline") as f:
                if display in f.read().split("\0"):
                    return int(entry)
        except OSError:
            pass
    return None


def keys(names):
    for name in names:
        subprocess.run(["xdotool", "key", name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def focus(pid):
    windows = []
    for p in [pid] + children(pid):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p)], capture_output=True, text=True)
        windows += found.stdout.split()
    if windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)


def measure(name, command, start_keys, repeat_keys, seconds, server):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", NO_AT_BRIDGE="1", GSETTINGS_BACKEND="memory")
    wrapper = ["dbus-run-session", "--"] if shutil.which("dbus-run-session") else []
    process = subprocess.Popen(wrapper + command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE_SECONDS)
        if process.poll() is not None:
            return {"name": name, "error": f"exited with {process.returncode}"}
        focus(process.pid)
        keys(start_keys)
        time.sleep(1)
        cpu0, x0, wall0 = cpu_seconds(process.pid), cpu_seconds(server), time.monotonic()
        step = 0
        while time.monotonic() - wall0 < seconds:
            time.sleep(0.5)
            if repeat_keys:
                keys([repeat_keys[step % len(repeat_keys)]])
                step += 1
        wall = time.monotonic() - wall0
        if process.poll() is not None:
            return {"name": name, "error": f"quit while measured ({process.returncode})"}
        return {"name": name, "core_share": (cpu_seconds(process.pid) - cpu0) / wall,
                "x_share": (cpu_seconds(server) - x0) / wall, "peak_rss_MB": peak_rss_mb(process.pid),
                "seconds": wall}
    finally:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0
    server = x_server_pid()
    peers = []
    for name, command, start_keys, repeat_keys in PEERS:
        if server is None or not os.path.exists(command[0]):
            continue
        peers.append(measure(name, command, start_keys, repeat_keys, seconds, server))
    json.dump({"peers": peers}, sys.stdout)
    print()


if __name__ == "__main__":
    main()
