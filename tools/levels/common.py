"""Shared constants and JSON writing for the table generators."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

LEVEL_COUNT = 200  # levels of "Data" and of "Levels" (the game's level count)


def interp(points, x):
    """Piecewise linear through sorted (x, y) points, flat outside them."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def dump_rows_table(members):
    """{"Name": {"Values": [rows]}, ...} with one row per line, so diffs stay readable."""
    parts = []
    for name, rows in members:
        body = ",\n".join("      " + json.dumps(r, ensure_ascii=False, separators=(",", ":"))
                          for r in rows)
        parts.append('  %s: {\n    "Values": [\n%s\n    ]\n  }' % (json.dumps(name), body))
    return "{\n" + ",\n".join(parts) + "\n}\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
