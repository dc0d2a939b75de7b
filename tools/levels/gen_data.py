#!/usr/bin/env python3
"""Generates assets/Data.json: the stacked-layer tile levels.

Each level stacks symmetric layer patterns of one theme (diamonds, rings, crosses, hearts, ...).
For every level the generator tries several sizes of two themes (its own in the cycle and the
one half a cycle away) and several picture counts, lets the bot play each candidate on tuning
deals 1000-1099 and keeps the candidate closest to the level's targets for win rate, tiles and
pictures (the four best are scored again on deals 2000-2999). The report's deals 0-999 are
never used for tuning.
Deterministic: the same code gives the same table.

Usage: gen_data.py [--jobs 4] [--out assets/Data.json] [--show N]
  --show N prints the layers of level N of the table as text pictures, top row first.
"""

import argparse
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bot  # noqa: E402
import common  # noqa: E402
import shapes as S  # noqa: E402
import tilesim  # noqa: E402

TUNING_FIRST_DEAL = 1000
TUNING_DEALS = 100
RECHECK_FIRST_DEAL = 2000
RECHECK_DEALS = 1000

# Targets by level: win rate of the bot's player (%), tiles, pictures, layers.
WIN_TARGET = [(1, 100), (2, 100), (10, 98), (20, 88), (40, 72), (60, 61), (100, 48), (150, 40),
              (200, 35)]
TILE_TARGET = [(1, 9), (2, 15), (10, 30), (20, 45), (40, 66), (60, 84), (100, 108), (150, 132),
               (200, 150)]
PICTURE_TARGET = [(1, 3), (2, 3), (10, 5), (20, 6), (40, 7), (60, 8), (100, 9), (150, 10),
                  (200, 11)]


def layer_count(level):
    if level <= 4:
        return 2
    if level <= 12:
        return 3
    if level <= 35:
        return 4
    if level <= 90:
        return 5
    return 5 if level % 10 == 1 else 6  # a lighter stack after every tenth level


def rhythm(level):
    """Small ups and downs: every fifth level a little harder, the next a little easier."""
    if level <= 10:
        return 0
    return {0: -4, 1: 2, 2: 1, 3: 0, 4: 0}[level % 5]


def win_target(level):
    return common.interp(WIN_TARGET, level) + rhythm(level)


# ---------------------------------------------------------------- themes
# A theme maps (layer n, radius r) to a pattern; r is in doubled units (one tile = 2) and shrinks
# from layer to layer by the stack's taper. Symmetry "d2": mirrored left-right and up-down;
# "mirror": left-right only.

TAPERS = (1.0, 0.85, 0.7, 0.55)  # 1.0: each layer fills its grid alike; less: a steeper stack


THEMES = [
    ("pyramid", "d2", lambda n, r: S.diamond(1.5 * r)),
    ("rings", "d2", lambda n, r: S.ring(1.15 * r, 3) if n % 2 else S.circle(0.9 * r)),
    ("cross", "d2", lambda n, r: S.cross(r, 3) if n % 2 else S.diamond(1.3 * r)),
    ("heart", "mirror", lambda n, r: S.heart(r) if n % 2 else S.circle(0.7 * r)),
    ("frames", "d2", lambda n, r: S.frame(r, 4) if n % 2 else S.full(0.75 * r)),
    ("weave", "d2", lambda n, r: S.hstripes(r) if n % 2 else S.vstripes(r)),
    ("checker", "d2", lambda n, r: S.checker(r, n % 2)),
    ("circles", "d2", lambda n, r: S.circle(1.1 * r)),
    ("star", "d2", lambda n, r: S.union(S.cross(r, 1), S.diamond(0.8 * r))
     if n % 2 else S.union(S.xcross(r, 1), S.circle(0.5 * r))),
    ("butterfly", "d2", lambda n, r: S.union(S.bowtie(r), S.diamond(0.5 * r))
     if n % 2 else S.circle(0.8 * r)),
    ("corners", "d2", lambda n, r: S.union(S.corners(r, 4), S.diamond(0.6 * r))
     if n % 2 else S.full(0.7 * r)),
    ("lattice", "d2", lambda n, r: S.dots(r) if n % 2 else S.diamond(1.2 * r)),
]


def orbits(size, symmetry):
    seen = set()
    out = []
    for x in range(size):
        for y in range(size):
            if (x, y) in seen:
                continue
            orb = {(x, y), (size - 1 - x, y)}
            if symmetry == "d2":
                orb |= {(x, size - 1 - y), (size - 1 - x, size - 1 - y)}
            seen |= orb
            out.append(orb)
    return out


def dist2(size, orb):
    x, y = next(iter(orb))
    return (2 * x - size + 1) ** 2 + (2 * y - size + 1) ** 2


def fix_multiple_of_3(layers, symmetry):
    """Toggles one symmetric set of positions so that the tile count is a multiple of 3."""
    total = sum(len(c) for _, c in layers)
    rem = total % 3
    if rem == 0:
        return layers
    best = None
    for li, (n, cs) in enumerate(layers):
        size = 10 - n
        for orb in orbits(size, symmetry):
            present = orb <= cs
            # The centre-most set changes the look least: upper layers hide it at the start.
            if present and len(orb) % 3 == rem and len(cs) > len(orb):
                key = (len(orb), dist2(size, orb), 0, li)
            elif not present and not (orb & cs) and (len(orb) + rem) % 3 == 0:
                key = (len(orb), dist2(size, orb), 1, li)
            else:
                continue
            if best is None or key < best[0]:
                best = (key, li, orb, present)
    _, li, orb, present = best
    n, cs = layers[li]
    layers = list(layers)
    layers[li] = (n, cs - orb if present else cs | orb)
    return layers


def build(theme_index, layers, scale, taper):
    name, symmetry, maker = THEMES[theme_index]
    out = []
    for n in range(1, layers + 1):
        cs = S.cells(10 - n, maker(n, scale * (8 - taper * (n - 1))))
        if not cs:
            return None
        out.append((n, cs))
    return fix_multiple_of_3(out, symmetry)


def make_level(number, layers, pictures):
    floors = [tilesim.Floor(i, n, len(cs), cs) for i, (n, cs) in enumerate(layers, 1)]
    total = sum(len(cs) for _, cs in layers)
    return tilesim.Level(number, number, total, floors, pictures)


# ---------------------------------------------------------------- level 1 and tuning

def first_level():
    # Teaching level: a small diamond with a square on top, three pictures, dealt in order.
    return [(1, S.cells(9, S.diamond(2))), (2, S.cells(8, S.full(1)))]


def candidates(number):
    """(theme, layers) of the level's own theme and of the theme half a cycle away."""
    tiles = common.interp(TILE_TARGET, number)
    k = layer_count(number)
    out = []
    for theme in ((number - 2) % len(THEMES), (number + 4) % len(THEMES)):
        seen = {}
        for taper in TAPERS:
            for step in range(41):
                layers = build(theme, k, 0.2 + step * 0.02, taper)
                if layers is None:
                    continue
                total = sum(len(c) for _, c in layers)
                key = tuple((n, tuple(sorted(c))) for n, c in layers)
                if key not in seen and total != 9:  # nine tiles belong to the first level
                    seen[key] = (abs(total - tiles), total, layers)
        ranked = sorted(seen.values(), key=lambda t: (t[0], t[1]))
        near = [t for t in ranked if t[0] <= 0.2 * tiles]
        out.extend((theme, t[2]) for t in (near if len(near) >= 3 else ranked[:3])[:16])
    return out


def score(number, layers, pictures, deals, first_deal):
    """Distance of a candidate from the level's targets, and its win rate (%)."""
    tiles = common.interp(TILE_TARGET, number)
    pics = common.interp(PICTURE_TARGET, number)
    total = sum(len(c) for _, c in layers)
    r = 100 * bot.rate(make_level(number, layers, pictures), number, deals, first_deal)
    gap = r - win_target(number)
    # Harder than planned weighs a little more: a dip is what a player feels as a wall.
    s = (1.2 * -gap if gap < 0 else gap) + 10 * abs(total - tiles) / tiles \
        + 1.5 * abs(pictures - pics)
    return s + (100 if r < 1 else 0), r


def tune(number):
    """Best candidate of a level: (number, theme name, layers, pictures, win rate). A second,
    larger set of deals re-scores the four best of the first round, so that a candidate that
    was merely lucky on the first deals is not kept."""
    if number == 1:
        return number, "intro", first_level(), 3, None
    pics = common.interp(PICTURE_TARGET, number)
    first = []
    for theme, layers in candidates(number):
        total = sum(len(c) for _, c in layers)
        p_lo = max(3, int(round(pics)) - 5)
        p_hi = min(20, int(round(pics)) + 3, total // 3)
        for p in range(p_lo, p_hi + 1):
            s, r = score(number, layers, p, TUNING_DEALS, TUNING_FIRST_DEAL)
            first.append((s, len(first), theme, layers, p))
            if r < win_target(number) - 20:
                break  # more pictures only make it harder
    first.sort(key=lambda c: c[:2])
    best = None
    for _, _, theme, layers, p in first[:4]:
        s, r = score(number, layers, p, RECHECK_DEALS, RECHECK_FIRST_DEAL)
        if best is None or s < best[0]:
            best = (s, THEMES[theme][0], layers, p, r)
    return (number,) + best[1:]


# ---------------------------------------------------------------- table

def positions_text(cs):
    return "[" + ",".join("[%d,%d]" % (x + 1, y + 1) for x, y in sorted(cs)) + "]"


def table(levels):
    floor_rows = []
    floor_index = {}
    level_rows = []
    for number, layers, pictures in levels:
        refs = []
        for n, cs in layers:
            key = (n, frozenset(cs))
            if key not in floor_index:
                floor_rows.append([len(floor_rows) + 1, n, len(cs), positions_text(cs)])
                floor_index[key] = len(floor_rows)
            refs.append(floor_index[key])
        total = sum(len(cs) for _, cs in layers)
        level_rows.append([number, number, total, ",".join(map(str, refs)), pictures])
    return common.dump_rows_table([("Floor", floor_rows), ("Level", level_rows)])


def show(path, number):
    level = tilesim.load_data(path)[number - 1]
    print("level %d: %d tiles, %d pictures" % (number, level.total_square, level.total_sprite))
    for f in level.floors:
        print("layer %d (%d tiles)" % (f.layer, len(f.cells)))
        print(S.show(10 - f.layer, f.cells))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--out", default=os.path.join(common.ASSETS, "Data.json"))
    ap.add_argument("--show", type=int, default=0,
                    help="print the layers of level N of the --out table and stop")
    args = ap.parse_args()
    if args.show:
        show(args.out, args.show)
        return 0
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.map(tune, range(1, common.LEVEL_COUNT + 1), chunksize=1)
    for number, theme, layers, p, r in results:
        total = sum(len(c) for _, c in layers)
        print("level %3d  %-9s  layers %d  tiles %3d  pictures %2d  tuning win %s%%  target %.0f"
              % (number, theme, len(layers), total, p, "-" if r is None else "%.0f" % r,
                 win_target(number)))
    common.write(args.out, table([(n, layers, p) for n, _, layers, p, _ in results]))
    print("wrote", args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
