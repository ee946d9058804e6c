#!/usr/bin/env python3
"""Prints the player's-view report of quillamo_player_bench (JSON) as one table: a
line per screen, a column per figure, each held to its budget, and the peers'
lines (bench/peers.py) beside ours. A figure the program adds becomes a column by
one line in COLUMNS; a screen with budgets of its own is one line in BUDGETS.
With --big, the run is on a 3840 x 2160 screen: the game has the budget of BIG_BUDGETS
and neither the peers nor the memory of the default window are held against it.
Usage: player_table.py [--big] PLAYER_JSON [PEERS_JSON] (or the player's JSON on stdin)."""
import json
import sys

# (key in the report, heading, format)
COLUMNS = [
    ("fps", "fps", "{:.1f}"),
    ("work_median_ms", "median ms", "{:.2f}"),
    ("work_p99_ms", "p99 ms", "{:.2f}"),
    ("work_worst_ms", "worst ms", "{:.2f}"),
    ("worst_frame", "at frame", "{}"),
    ("frames_over_a_frame", "> 16.7 ms", "{}"),
    ("core_share", "core", "{:.1%}"),
    ("x_share", "X server", "{:.1%}"),
    ("peak_rss_MB", "RSS MB", "{:.0f}"),
    ("card_share", "card", "{:.0%}"),
    ("banner_share", "banner", "{:.0%}"),
]
# Every screen: 60 frames a second, p99 within half a frame, no frame over one
# (the first frame, the start-up, is reported apart).
EVERY_SCREEN = {"fps": (">=", 59.5), "fps ": ("<=", 60.5), "work_p99_ms": ("<=", 8.0), "work_worst_ms": ("<=", 16.7)}
# Screens with budgets of their own: an idle screen costs next to nothing, here and
# in the X server; the game a few percent of a core.
BUDGETS = {
    "title, idle": {"core_share": ("<=", 0.005), "x_share": ("<=", 0.005)},
    "home, idle": {"core_share": ("<=", 0.005), "x_share": ("<=", 0.005)},
    "game, autoplay": {"core_share": ("<=", 0.03), "work_p99_ms": ("<=", 4.0), "work_worst_ms": ("<=", 8.0)},
}
# A 3840 x 2160 screen draws some four times the default window's pixels.
BIG_BUDGETS = {
    "game, autoplay": {"core_share": ("<=", 0.15), "work_p99_ms": ("<=", 8.0), "work_worst_ms": ("<=", 16.7)},
}
HEADINGS = {key: heading for key, heading, _ in COLUMNS}
PEAK_RSS_MB = 100.0
GAME = "game, autoplay"
# A key pressed at any moment is on screen at the end of the frame that follows:
# one frame interval at 60 Hz and 2 ms for the X server and the present.
KEY_TO_SCREEN_P99_MS = 18.7


def holds(value, budget):
    comparison, bound = budget
    return value >= bound if comparison == ">=" else value <= bound


def missed(screen, own):
    budgets = list(EVERY_SCREEN.items()) + list(own.get(screen["name"], {}).items())
    misses = []
    for key, budget in budgets:
        key = key.strip()
        if key in screen and not holds(screen[key], budget):
            misses.append(f"{HEADINGS[key]} {budget[0]} {budget[1]:g}")
    return misses


def load(path):
    with open(path) as f:
        return json.load(f)


def main():
    args = sys.argv[1:]
    big = args[:1] == ["--big"]
    args = args[1:] if big else args
    own = BIG_BUDGETS if big else BUDGETS
    report = load(args[0]) if args else json.load(sys.stdin)
    peers = load(args[1])["peers"] if len(args) > 1 else []
    rows = [["screen", "scene"] + [heading for _, heading, _ in COLUMNS] + ["budget"]]
    game_share = None
    for screen in report["screens"]:
        cells = [screen["name"], screen["scene"]]
        cells += [fmt.format(screen[key]) if key in screen else "-" for key, _, fmt in COLUMNS]
        misses = missed(screen, own)
        if screen["name"] == GAME:
            game_share = screen["core_share"]
            above = [p["name"] for p in peers if "core_share" in p and p["core_share"] > 0 and
                     not game_share < p["core_share"]]
            misses += [f"core below {name}'s" for name in above]
        cells.append("MISSED " + ", ".join(misses) if misses else "ok")
        rows.append(cells)
    for peer in peers:
        cells = [f"peer: {peer['name']}", "-"]
        for key, _, fmt in COLUMNS:
            cells.append(fmt.format(peer[key]) if key in peer else "-")
        cells.append(peer.get("error", "idle" if peer.get("core_share", 0) == 0 else "in a game"))
        rows.append(cells)
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    keys = report.get("key_to_screen")
    if keys is not None:
        met = keys["samples"] > 0 and keys["p99_ms"] <= KEY_TO_SCREEN_P99_MS
        print(f"\nkey to screen over {keys['samples']} real key presses: p50 {keys['p50_ms']:.1f} ms, "
              f"p99 {keys['p99_ms']:.1f} ms, worst {keys['worst_ms']:.1f} ms "
              f"(X event to the game {keys['queued_p50_ms']:.1f} ms at p50); "
              f"budget p99 <= {KEY_TO_SCREEN_P99_MS}: {'ok' if met else 'MISSED'}")
    peak = report["peak_rss_MB"]
    first = report.get("first_frame_ms")
    memory = "" if big else f" (budget <= {PEAK_RSS_MB:g}: {'ok' if peak <= PEAK_RSS_MB else 'MISSED'})"
    print(f"\npeak RSS over the whole walk {peak:.0f} MB{memory}" +
          (f"; the first frame (start-up) {first:.1f} ms" if first is not None else "") +
          "; every screen: fps 59.5-60.5, p99 <= 8 ms, worst <= 16.7 ms; " +
          "; ".join(f"{name}: " + ", ".join(f"{HEADINGS[k]} {b[0]} {b[1]:g}" for k, b in budget.items())
                    for name, budget in own.items()) + ("" if big else f"; {GAME} below every peer's core share"))

if __name__ == "__main__":
    main()
