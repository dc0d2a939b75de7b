#!/usr/bin/env python3
"""Generates assets/Levels.json: the number-pair board's levels (and so the game's level count).

Every level stacks layers 1..k of nested centred patterns. A layer two (four, ...) levels up
lies on whole places of the lower one and always falls inside its pattern, so the board's drop
step never moves a number and the level looks as designed. Cell counts are even; the highest
number and the share of equal pairs rise and fall with the level.

Usage: gen_levels.py [--out assets/Levels.json]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_tables  # noqa: E402
import common  # noqa: E402
import shapes as S  # noqa: E402

CELL_TARGET = [(1, 16), (10, 30), (50, 56), (100, 76), (200, 100)]
MAX_NUM = [(1, 2), (10, 4), (40, 6), (100, 8), (150, 9)]
SAME_PERCENT = [(1, 100), (10, 70), (50, 50), (200, 30)]


MIN_UNCOVERED = 4  # pickable cells at the start; the board needs two to deal a pair


def uncovered(layers):
    return check_tables.pickable({n - 1: to_places(n, cs) for n, cs in layers})


def to_places(n, cs):
    """Pattern cells (x, y up) -> board places (row, column), both 0-based."""
    return {(10 - n - 1 - y, x) for x, y in cs}


def layer_count(level):
    for top, k in ((5, 2), (20, 3), (50, 4), (100, 5), (150, 6)):
        if level <= top:
            return k
    return 7


# (pattern of odd layers, pattern of even layers); each is monotone in r, so a smaller radius
# higher up stays inside the layer two below.
THEMES = [
    ("diamonds", lambda r: S.diamond(1.4 * r), lambda r: S.full(0.8 * r)),
    ("discs", lambda r: S.circle(1.1 * r), lambda r: S.diamond(1.3 * r)),
    ("blocks", lambda r: S.full(r), lambda r: S.circle(1.1 * r)),
    ("crosses", lambda r: S.cross(r, 3), lambda r: S.full(0.7 * r)),
    ("stars", lambda r: S.union(S.cross(r, 1), S.diamond(0.9 * r)), lambda r: S.circle(r)),
    ("saltire", lambda r: S.union(S.xcross(r, 1), S.diamond(0.8 * r)), lambda r: S.full(0.7 * r)),
]


def layers_for(theme, k, scale, taper):
    _, odd, even = THEMES[theme]
    out = []
    for n in range(1, k + 1):
        r = scale * (8 - taper * (n - 1))
        cs = S.cells(10 - n, (odd if n % 2 else even)(r))
        if not cs:
            return None
        out.append((n, cs))
    return out


def make_even(layers):
    """An odd total loses (or gains) one centre place, keeping every upper layer inside; None
    when neither is possible."""
    if sum(len(c) for _, c in layers) % 2 == 0:
        return layers
    layers = list(layers)
    for i in range(len(layers) - 1, -1, -1):
        n, cs = layers[i]
        size = 10 - n
        centre = (size // 2, size // 2)
        if size % 2 and centre in cs and len(cs) > 1:
            if not any(m > n and (m - n) % 2 == 0 and centre_of(m) in c for m, c in layers):
                layers[i] = (n, cs - {centre})
                return layers
    n, cs = layers[0]
    if (4, 4) in cs:
        return None
    layers[0] = (n, cs | {(4, 4)})  # adding to the bottom layer keeps every upper one inside
    return layers


def centre_of(n):
    size = 10 - n
    return (size // 2, size // 2)


def design(level):
    k = layer_count(level)
    target = common.interp(CELL_TARGET, level) + (level * 5) % 9 - 4  # a little variety
    theme = (level - 1) % len(THEMES)
    best = None
    for step in range(60):
        layers = layers_for(theme, k, 0.25 + step * 0.0125, 1.0 if (level // 6) % 2 else 0.75)
        if layers is None:
            continue
        layers = make_even(layers)
        if layers is None or uncovered(layers) < MIN_UNCOVERED:
            continue
        total = sum(len(c) for _, c in layers)
        if best is None or abs(total - target) < abs(best[0] - target):
            best = (total, layers)
    return best[1]


def blocks_text(places):
    return "".join("(%d,%d)" % rc for rc in sorted(places))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(common.ASSETS, "Levels.json"))
    args = ap.parse_args()
    floor_rows, level_rows, keys = [], [], {}
    for level in range(1, common.LEVEL_COUNT + 1):
        refs = []
        for n, cs in design(level):
            places = {(r + 1, c + 1) for r, c in to_places(n, cs)}
            key = (n, frozenset(places))
            if key not in keys:
                keys[key] = len(floor_rows) + 1
                floor_rows.append([keys[key], n, len(places), blocks_text(places)])
            refs.append(keys[key])
        cells = sum(floor_rows[k - 1][2] for k in refs)
        max_num = int(round(common.interp(MAX_NUM, level)))
        same = int(round(common.interp(SAME_PERCENT, level)))
        level_rows.append([level, level, cells, ",".join(map(str, refs)), max_num, same])
    common.write(args.out, common.dump_rows_table([("Floor", floor_rows), ("Level", level_rows)]))
    print("wrote %s: %d layouts, %d levels" % (args.out, len(floor_rows), len(level_rows)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
