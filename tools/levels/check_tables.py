#!/usr/bin/env python3
"""Checks the packaged tables Data, Levels, PigConfig and MiscConfig; exits 1 on any fault.

Every fault is printed with its table and 1-based row number. The tables are parsed the way the
game parses them, so what passes here loads in the game.

Usage: check_tables.py [--assets DIR] [--selftest]
"""

import argparse
import copy
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

PICTURE_SET_SIZE = 24
SPRITES_MIN, SPRITES_MAX = 3, 20
TILE_LAYERS = 6
PAIR_LAYERS = 9
ITEM_KINDS = (102, 103, 104)


class Faults:
    def __init__(self):
        self.items = []

    def add(self, table, row, text):
        where = table if row is None else "%s row %d" % (table, row)
        self.items.append("%s: %s" % (where, text))


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def _no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    dup = sorted({k for k in keys if keys.count(k) > 1})
    if dup:
        raise ValueError("duplicate member %s" % ", ".join(map(json.dumps, dup)))
    return dict(pairs)


def load(path, faults, table):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f, object_pairs_hook=_no_duplicates)
    except (OSError, ValueError) as e:
        faults.add(table, None, "cannot be read: %s" % e)
        return None


def rows_of(doc, member, table, faults):
    part = doc.get(member) if isinstance(doc, dict) else None
    rows = part.get("Values") if isinstance(part, dict) else None
    if not isinstance(rows, list):
        faults.add(table, None, 'needs an object "%s" with a "Values" array' % member)
        return []
    return rows


def int_fields(row, count, table, where, faults, names):
    """True when row is an array whose first `count` entries named in `names` are whole numbers."""
    if not isinstance(row, list) or len(row) < count:
        faults.add(table, where, "malformed row %s: needs %d fields" % (json.dumps(row), count))
        return False
    ok = True
    for i, name in names:
        if not is_int(row[i]):
            faults.add(table, where, "field %d (%s) is not a whole number: %s"
                       % (i, name, json.dumps(row[i])))
            ok = False
    return ok


# ---------------------------------------------------------------- Data

_TILE_SPLIT = re.compile(r'["\,\[\]]')


def check_data(doc, faults):
    """Returns the number of level rows."""
    t = "Data"
    floors = []
    for k, row in enumerate(rows_of(doc, "Floor", t, faults), 1):
        where = "Floor %d" % k
        floors.append(None)  # replaced once the row checks out
        if not isinstance(row, list) or len(row) < 4 or not all(is_int(row[i]) for i in (0, 1, 2)) \
                or not isinstance(row[3], str):
            faults.add(t, None, "%s: malformed row %s" % (where, json.dumps(row)[:80]))
            continue
        layer = row[1]
        if not 1 <= layer <= TILE_LAYERS:
            faults.add(t, None, "%s: layer %d outside 1..%d" % (where, layer, TILE_LAYERS))
            continue
        size = 10 - layer
        try:
            nums = [int(p) for p in _TILE_SPLIT.split(row[3]) if p != ""]
        except ValueError:
            faults.add(t, None, "%s: position list holds a non-number" % where)
            continue
        if len(nums) % 2:
            faults.add(t, None, "%s: odd position list (%d numbers)" % (where, len(nums)))
            continue
        cells = set()
        for x, y in zip(nums[0::2], nums[1::2]):
            if not (1 <= x <= size and 1 <= y <= size):
                faults.add(t, None, "%s: position (%d,%d) outside the %dx%d grid of layer %d"
                           % (where, x, y, size, size, layer))
            elif (x, y) in cells:
                faults.add(t, None, "%s: position (%d,%d) listed twice" % (where, x, y))
            cells.add((x, y))
        if not cells:
            faults.add(t, None, "%s: no tiles" % where)
        if row[2] != len(cells):
            faults.add(t, None, "%s: squareNum %d but %d positions" % (where, row[2], len(cells)))
        floors[-1] = (layer, len(cells))
    levels = rows_of(doc, "Level", t, faults)
    for k, row in enumerate(levels, 1):
        where = "Level %d" % k
        if not isinstance(row, list) or len(row) < 5 or not all(is_int(row[i]) for i in (0, 1, 2, 4)) \
                or not isinstance(row[3], str):
            faults.add(t, None, "%s: malformed row %s" % (where, json.dumps(row)[:80]))
            continue
        _, number, total, refs_text, sprites = row[:5]
        if number != k:
            faults.add(t, None, "%s: level number %d, expected %d (play picks rows by position)"
                       % (where, number, k))
        try:
            refs = [int(p) for p in refs_text.split(",")]
        except ValueError:
            faults.add(t, None, "%s: floor list %s is not comma-separated numbers"
                       % (where, json.dumps(refs_text)))
            continue
        tiles, layers = 0, []
        for r in refs:
            if not 1 <= r <= len(floors):
                faults.add(t, None, "%s: names floor row %d, which does not exist" % (where, r))
            elif floors[r - 1] is None:
                faults.add(t, None, "%s: names malformed floor row %d" % (where, r))
            else:
                layers.append(floors[r - 1][0])
                tiles += floors[r - 1][1]
        if len(set(layers)) != len(layers):
            faults.add(t, None, "%s: two floors of one layer %s" % (where, layers))
        if total % 3:
            faults.add(t, None, "%s: totalSquare %d is not a multiple of 3" % (where, total))
        if tiles != total and len(layers) == len(refs):
            faults.add(t, None, "%s: totalSquare %d but its floors hold %d tiles"
                       % (where, total, tiles))
        if not SPRITES_MIN <= sprites <= SPRITES_MAX:
            faults.add(t, None, "%s: totalSprite %d outside %d..%d"
                       % (where, sprites, SPRITES_MIN, SPRITES_MAX))
        elif sprites > PICTURE_SET_SIZE or total // 3 < sprites:
            faults.add(t, None, "%s: %d pictures cannot all be dealt in threes over %d tiles"
                       % (where, sprites, total))
        elif sum(allocation(total, sprites)) != tiles:
            faults.add(t, None, "%s: the picture deal covers %d of %d tiles"
                       % (where, sum(allocation(total, sprites)), tiles))
    return len(levels)


def allocation(total, sprites):
    q, m = divmod(total // 3, sprites)
    return [(q + 1) * 3 if k < m else q * 3 for k in range(sprites)]


# ---------------------------------------------------------------- Levels

def parse_blocks(text):
    """The number board's block list: "(" removed, split at ")", all pieces but the last read."""
    pieces = text.replace("(", "").split(")")
    if pieces[-1].strip() != "":
        raise ValueError("text after the last ')': %s" % json.dumps(pieces[-1]))
    out = []
    for p in pieces[:-1]:
        a, b = p.split(",")
        out.append((int(a.strip()), int(b.strip())))
    return out


def check_levels(doc, faults):
    """Returns the number of level rows."""
    t = "Levels"
    layouts = {}
    for k, row in enumerate(rows_of(doc, "Floor", t, faults), 1):
        where = "Floor %d" % k
        if not isinstance(row, list) or len(row) < 4 or not is_int(row[0]) or not is_int(row[1]) \
                or not isinstance(row[3], str):
            faults.add(t, None, "%s: malformed row %s" % (where, json.dumps(row)[:80]))
            continue
        key, layer = row[0], row[1]
        if key in layouts:
            faults.add(t, None, "%s: layout key %d used twice" % (where, key))
        if not 1 <= layer <= PAIR_LAYERS:
            faults.add(t, None, "%s: layer %d outside 1..%d" % (where, layer, PAIR_LAYERS))
            continue
        try:
            blocks = parse_blocks(row[3])
        except ValueError as e:
            faults.add(t, None, "%s: bad block list (%s)" % (where, e))
            continue
        size = 10 - layer
        places = set()
        for r, c in blocks:
            if not (1 <= r <= size and 1 <= c <= size):
                faults.add(t, None, "%s: block (%d,%d) outside the %dx%d grid of layer %d"
                           % (where, r, c, size, size, layer))
            elif (r, c) in places:
                faults.add(t, None, "%s: block (%d,%d) listed twice" % (where, r, c))
            places.add((r, c))
        if not places:
            faults.add(t, None, "%s: no blocks" % where)
        layouts.setdefault(key, (layer, places))
    levels = rows_of(doc, "Level", t, faults)
    seen = set()
    for k, row in enumerate(levels, 1):
        where = "Level %d" % k
        if not isinstance(row, list) or len(row) < 6 or not all(is_int(row[i]) for i in (1, 2, 4, 5)) \
                or not isinstance(row[3], str):
            faults.add(t, None, "%s: malformed row %s" % (where, json.dumps(row)[:80]))
            continue
        number, cells, keys_text, max_num, same = row[1], row[2], row[3], row[4], row[5]
        if number in seen:
            faults.add(t, None, "%s: level number %d used twice" % (where, number))
        seen.add(number)
        if number != k:
            faults.add(t, None, "%s: level number %d, expected %d" % (where, number, k))
        try:
            keys = [int(p) for p in keys_text.split(",")]
        except ValueError:
            faults.add(t, None, "%s: layout list %s is not comma-separated numbers"
                       % (where, json.dumps(keys_text)))
            continue
        board = {}
        blocks = 0
        for key in keys:
            if key not in layouts:
                faults.add(t, None, "%s: names layout %d, which does not exist" % (where, key))
                continue
            layer, places = layouts[key]
            if layer - 1 in board:
                faults.add(t, None, "%s: two layouts on layer %d" % (where, layer))
            board[layer - 1] = set(places)
            blocks += len(places)
        if cells % 2:
            faults.add(t, None, "%s: CellCount %d is odd" % (where, cells))
        if cells != blocks:
            faults.add(t, None, "%s: CellCount %d but %d blocks" % (where, cells, blocks))
        if not 1 <= max_num <= 9:
            faults.add(t, None, "%s: MaxNum %d outside 1..9" % (where, max_num))
        if not 0 <= same <= 100:
            faults.add(t, None, "%s: SamePercent %d outside 0..100" % (where, same))
        if board:
            moved = drop(board)
            if moved:
                faults.add(t, None, "%s: the drop step moves %d numbers, the board would not "
                           "look as laid out" % (where, moved))
            free = pickable(board)
            if free < 2:
                faults.add(t, None, "%s: only %d cells uncovered at the start" % (where, free))
    return len(levels)


def drop(board):
    """The board's drop step on {layer index: set of (row, col)}; returns the numbers moved."""
    moved = 0
    bottom = min(board)
    for low in range(bottom, PAIR_LAYERS - 2):
        for up in range(low + 2, PAIR_LAYERS, 2):
            off = (up - low) // 2
            for (r, c) in sorted(board.get(up, ())):
                target = (r + off, c + off)
                if target not in board.setdefault(low, set()):
                    board[low].add(target)
                    board[up].discard((r, c))
                    moved += 1
    return moved


def pickable(board):
    free = 0
    for i, places in board.items():
        for (r, c) in places:
            above = board.get(i + 1, ())
            covered = any(p in above for p in ((r - 1, c - 1), (r - 1, c), (r, c - 1), (r, c)))
            j = i + 2
            while not covered and j < PAIR_LAYERS:
                a = (j - i) // 2
                covered = (r - a, c - a) in board.get(j, ())
                j += 2
            free += not covered
    return free


# ---------------------------------------------------------------- PigConfig, MiscConfig

def check_pig(doc, faults):
    t = "PigConfig"
    rows = rows_of(doc, "PigConfig", t, faults)
    if not rows:
        faults.add(t, None, "no configuration row")
    else:
        names = ["Level1", "Level2", "CoinFromEliminate", "Ad1", "Ad2", "Ad3", "Ad4"]
        if int_fields(rows[0], 7, t, 1, faults, list(enumerate(names))):
            l1, l2, coins, ad1, ad2 = rows[0][:5]
            if not 0 < l1 <= l2:
                faults.add(t, 1, "needs 0 < Level1 <= Level2 (got %d, %d)" % (l1, l2))
            if coins <= 0:
                faults.add(t, 1, "CoinFromEliminate %d fills nothing" % coins)
            if not 1 <= ad1 <= ad2:
                faults.add(t, 1, "needs 1 <= Ad1 <= Ad2 (got %d, %d)" % (ad1, ad2))
    kinds = {}
    for k, row in enumerate(rows_of(doc, "ItemCost", "PigConfig ItemCost", faults), 1):
        if int_fields(row, 2, "PigConfig ItemCost", k, faults, [(0, "kind"), (1, "cost")]):
            if row[0] in kinds:
                faults.add("PigConfig ItemCost", k, "item kind %d priced twice" % row[0])
            if row[1] <= 0:
                faults.add("PigConfig ItemCost", k, "cost %d is not positive" % row[1])
            kinds[row[0]] = row[1]
    for kind in ITEM_KINDS:
        if kind not in kinds:
            faults.add("PigConfig ItemCost", None, "no price for item kind %d" % kind)


def check_misc(doc, faults):
    t = "MiscConfig"
    if not isinstance(doc, list):
        faults.add(t, None, "must be an array of {\"Key\", \"Value\"} objects")
        return
    values = {}
    for k, row in enumerate(doc, 1):
        if not isinstance(row, dict) or not isinstance(row.get("Key"), str) or "Value" not in row:
            faults.add(t, k, "malformed row %s" % json.dumps(row)[:80])
            continue
        if row["Key"] in values:
            faults.add(t, k, "key %s used twice" % json.dumps(row["Key"]))
        values[row["Key"]] = row["Value"]
    for key in ("AdToCoin", "SpinCount"):
        if key not in values:
            faults.add(t, None, "no row %s" % json.dumps(key))
        elif not is_int(values[key]) or values[key] < 0:
            faults.add(t, None, "%s is not a whole number >= 0: %s"
                       % (key, json.dumps(values[key])))


# ---------------------------------------------------------------- all tables

def check_docs(docs, faults):
    counts = {}
    if docs.get("Data") is not None:
        counts["Data"] = check_data(docs["Data"], faults)
    if docs.get("Levels") is not None:
        counts["Levels"] = check_levels(docs["Levels"], faults)
    if docs.get("PigConfig") is not None:
        check_pig(docs["PigConfig"], faults)
    if docs.get("MiscConfig") is not None:
        check_misc(docs["MiscConfig"], faults)
    if len(counts) == 2 and counts["Data"] != counts["Levels"]:
        faults.add("Data/Levels", None, "level counts differ: Data %d, Levels %d"
                   % (counts["Data"], counts["Levels"]))
    return counts


def load_all(assets, faults):
    return {name: load(os.path.join(assets, name + ".json"), faults, name)
            for name in ("Data", "Levels", "PigConfig", "MiscConfig")}


def selftest(assets):
    """Each broken copy of the real tables must raise its fault."""
    base = load_all(assets, Faults())

    def floor_text(d, k, text):
        d["Data"]["Floor"]["Values"][k][3] = text

    def level(d, table, k, i, value):
        d[table]["Level"]["Values"][k][i] = value

    cases = [
        ("outside the 9x9 grid", lambda d: floor_text(d, 0, "[[10,1]]")),
        ("odd position list", lambda d: floor_text(d, 0, "[[1,1],[2]]")),
        ("which does not exist", lambda d: level(d, "Data", 3, 3, "1,99999")),
        ("not a multiple of 3", lambda d: level(d, "Data", 0, 2, 10)),
        ("but its floors hold", lambda d: level(d, "Data", 0, 2, 12)),
        ("cannot all be dealt", lambda d: level(d, "Data", 0, 4, 4)),
        ("outside 3..20", lambda d: level(d, "Data", 5, 4, 21)),
        ("two floors of one layer", lambda d: level(d, "Data", 0, 3, "1,1")),
        ("Data: Level 2: malformed row", lambda d: d["Data"]["Level"]["Values"][1].pop()),
        ("level counts differ", lambda d: d["Levels"]["Level"]["Values"].pop()),
        ("CellCount 17 is odd", lambda d: level(d, "Levels", 0, 2, 17)),
        ("names layout 999", lambda d: level(d, "Levels", 0, 3, "1,999")),
        ("MaxNum 10", lambda d: level(d, "Levels", 0, 4, 10)),
        ("text after the last", lambda d: d["Levels"]["Floor"]["Values"][0].__setitem__(3, "(1,1)x")),
        ("PigConfig row 1: malformed", lambda d: d["PigConfig"]["PigConfig"]["Values"][0].pop()),
        ("no price for item kind 103", lambda d: d["PigConfig"]["ItemCost"]["Values"].pop(1)),
        ("used twice", lambda d: d["MiscConfig"].append({"Key": "AdToCoin", "Value": 1})),
        ("SpinCount is not a whole number", lambda d: d["MiscConfig"][1].__setitem__("Value", 5.5)),
    ]
    failed = 0
    for expect, mutate in cases:
        docs = copy.deepcopy(base)
        mutate(docs)
        faults = Faults()
        check_docs(docs, faults)
        if not any(expect in f for f in faults.items):
            print("selftest: %r not reported; got %s" % (expect, faults.items[:3]))
            failed += 1
    clean = Faults()
    check_docs(copy.deepcopy(base), clean)
    if clean.items:
        print("selftest: the real tables have faults")
        failed += 1
    print("selftest %s (%d cases)" % ("FAILED" if failed else "ok", len(cases)))
    return 1 if failed else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=ASSETS)
    ap.add_argument("--selftest", action="store_true")
    args = ap.parse_args()
    if args.selftest:
        return selftest(args.assets)
    faults = Faults()
    counts = check_docs(load_all(args.assets, faults), faults)
    for f in faults.items:
        print("FAULT " + f)
    if faults.items:
        print("%d faults" % len(faults.items))
        return 1
    print("tables ok: %d levels in Data and Levels" % counts.get("Data", 0))
    return 0


if __name__ == "__main__":
    sys.exit(main())
