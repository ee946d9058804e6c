#!/usr/bin/env python3
"""Prints the JSON report of quillamo_bench (on stdin) as one table: each benchmark
with its time per iteration, its own figures, and the budget it is held to."""
import json
import re
import sys

# What the frame budget asks of each benchmark: (figure, comparison, bound).
# "time" is the time per iteration in the benchmark's own unit.
BUDGETS = {
    "AutoplayerFrame/LookAhead_7": [("worst_us", "<", 167)],
    # A frame of play is logic alone and keeps to a hundredth of a frame (p99); the
    # frames around it do one-time work a 0.2 ms bound never allowed: the first ten
    # of a game (1.5-4.7 ms: the start banner, the first lines' blocks made, fresh
    # memory touched) and the one that ends it (2-5 ms: the records committed to
    # SQLite). They are held to the p99 of a drawn frame in a window, half a frame.
    "AutoplaySceneFrame": [("play_p99_us", "<", 167), ("worst_us", "<", 8000)],
    "GameSceneFrameDrawn": [("time_ms", "<", 16.7 / 4)],
    "GameSceneFrameWithSnapshot": [("p99_ms", "<", 8), ("worst_ms", "<", 16.7)],
    "GameSceneFrameDrawnWhole": [("time_ms", "<", 16.7 / 4)],
    "StartupToFirstFrame/drawn_and_saved_as_png": [("median_ms", "<", 300)],
    "SimPlayHundredGames": [("frames_per_s", ">=", 20000), ("peak_rss_MB", "<", 150)],
}
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def number(value):
    if value >= 1e6:
        return f"{value / 1e6:.2f}M"
    if value >= 1e4:
        return f"{value / 1e3:.1f}k"
    if value >= 100 or value == int(value):
        return f"{value:.0f}"
    return f"{value:.3g}"


def duration(milliseconds):
    for unit, scale in (("s", 1e3), ("ms", 1.0), ("us", 1e-3)):
        if milliseconds >= scale:
            return f"{milliseconds / scale:.3g} {unit}"
    return f"{milliseconds * 1e6:.3g} ns"


def verdict(figures, budgets):
    parts = []
    for name, comparison, bound in budgets:
        value = figures.get(name)
        if value is None:
            continue
        met = value < bound if comparison == "<" else value >= bound
        parts.append(f"{name} {comparison} {number(bound)}: {'ok' if met else 'MISSED'}")
    return "; ".join(parts)


def main():
    report = json.load(sys.stdin)
    rows = [("benchmark", "time", "figures", "budget")]
    for run in report["benchmarks"]:
        name = re.sub(r"/(iterations:\d+|manual_time)", "", run["run_name"])
        if "error_message" in run:
            rows.append((name, "-", "failed: " + run["error_message"], ""))
            continue
        unit = run["time_unit"]
        time = run["real_time"]
        figures = {key: value for key, value in run.items()
                   if isinstance(value, (int, float)) and key not in (
                       "family_index", "per_family_instance_index", "repetitions", "repetition_index",
                       "threads", "iterations", "real_time", "cpu_time")}
        figures["time_ms"] = time * TO_MS[unit]
        shown = ", ".join(f"{key} {number(value)}" for key, value in figures.items() if key != "time_ms")
        rows.append((name, duration(figures["time_ms"]), shown + (" " + run["label"] if run.get("label") else ""),
                     verdict(figures, BUDGETS.get(name, []))))
    widths = [max(len(row[i]) for row in rows) for i in range(3)]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)) + "  " + row[3])
    context = report.get("context", {})
    print(f"\n{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
          f"load {', '.join(f'{x:.1f}' for x in context.get('load_avg', []))}")


if __name__ == "__main__":
    main()
