#!/usr/bin/env python3
"""Prints the player's-view report of quillamo_player_bench (JSON on stdin) as one
table: a line per screen, a column per figure, each held to its budget. A figure
the program adds (a mixer's share, say) becomes a column by one line in COLUMNS."""
import json
import sys

# (key in the report, heading, format, budget as (comparison, bound) or None)
COLUMNS = [
    ("fps", "fps", "{:.1f}", None),
    ("work_median_ms", "median ms", "{:.2f}", None),
    ("work_p99_ms", "p99 ms", "{:.2f}", ("<", 8.0)),
    ("work_worst_ms", "worst ms", "{:.2f}", ("<", 16.0)),
    ("worst_frame", "at frame", "{}", None),
    ("frames_over_a_frame", "> 16.7 ms", "{}", None),
    ("core_share", "core", "{:.0%}", ("<", 0.40)),
    ("peak_rss_MB", "RSS MB", "{:.0f}", ("<", 150.0)),
    ("card_share", "card", "{:.0%}", None),
    ("banner_share", "banner", "{:.0%}", None),
]
# Every screen runs at 60 frames a second; the game screen also keeps its budgets.
FPS_BOUNDS = (59.5, 60.5)
HELD_TO_BUDGET = ("game, autoplay",)
# A key pressed at any moment is on screen at the end of the frame that follows:
# one frame interval at 60 Hz and 2 ms for the X server and the present.
KEY_TO_SCREEN_P99_MS = 18.7


def missed(screen):
    misses = []
    if not FPS_BOUNDS[0] <= screen["fps"] <= FPS_BOUNDS[1]:
        misses.append("fps")
    if screen["name"] in HELD_TO_BUDGET:
        for key, heading, _, budget in COLUMNS:
            if budget is not None and key in screen and not screen[key] < budget[1]:
                misses.append(heading)
    return misses


def main():
    report = json.load(sys.stdin)
    rows = [["screen", "scene"] + [heading for _, heading, _, _ in COLUMNS] + ["budget"]]
    for screen in report["screens"]:
        cells = [screen["name"], screen["scene"]]
        cells += [fmt.format(screen[key]) if key in screen else "-" for key, _, fmt, _ in COLUMNS]
        misses = missed(screen)
        cells.append("MISSED " + ", ".join(misses) if misses else "ok")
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
    print(f"\npeak RSS over the whole walk {peak:.0f} MB (budget < 150: {'ok' if peak < 150 else 'MISSED'}); "
          f"budgets on every screen: fps {FPS_BOUNDS[0]}-{FPS_BOUNDS[1]}; "
          f"on {', '.join(HELD_TO_BUDGET)}: " +
          ", ".join(f"{h} {b[0]} {b[1]:g}" for _, h, _, b in COLUMNS if b is not None))


if __name__ == "__main__":
    main()
