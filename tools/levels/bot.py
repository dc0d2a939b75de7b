#!/usr/bin/env python3
"""Plays every level of assets/Data.json over seeded deals and prints the win rate per level.

Two players:
  player  the hint's own choice of move (SearchThree4Eliminate) made with the player's taps, so
          grey tiles refuse it; when it takes no tile, the fallback: a lit tile whose picture is
          already in the tray (the picture with most tray tiles; ties at random), else any lit
          tile at random. No props, no revive: the first full tray is a loss.
  hint    the hint prop itself (it may take grey tiles), used for every move.

Usage: bot.py [--data assets/Data.json] [--deals 100] [--long-deals 1000] [--first-deal 0]
              [--levels 1-200] [--jobs 4] [--out report.txt] [--selftest]
"""

import argparse
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tilesim  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def fallback_tap(game, rng):
    tray = game.tray()
    counts = {}
    for p in tray:
        counts[p] = counts.get(p, 0) + 1
    lit = [i for i in range(len(game.present)) if game.lit(i)]
    if not lit:
        return False
    best = 0
    chosen = []
    for i in lit:
        c = counts.get(game.pictures[i], 0)
        if c > best:
            best, chosen = c, [i]
        elif c == best and c > 0:
            chosen.append(i)
    pool = chosen if chosen else lit
    return game.tap(pool[rng.below(len(pool))])


def play(board, level_number, deal, policy="player"):
    """One deal of one level; returns (won, moves)."""
    rng = tilesim.SplitMix64(tilesim.deal_seed(level_number, deal))
    game = tilesim.Game(board, tilesim.deal(board, level_number, rng))
    game.player_taps = policy == "player"
    moves = 0
    while game.state == tilesim.Game.PLAYING:
        moves += 1
        _, taken = tilesim.search_three_4_eliminate(game)
        if taken == 0 and game.state == tilesim.Game.PLAYING:
            if not fallback_tap(game, rng):
                break  # nothing tappable: cannot happen on a consistent board
    return game.state == tilesim.Game.WON, moves


def rate(level, level_number, deals, first_deal=0, policy="player"):
    board = tilesim.Board(level)
    wins = sum(1 for d in range(first_deal, first_deal + deals)
               if play(board, level_number, d, policy)[0])
    return wins / deals


def _level_job(args):
    level, number, deals, first, long_deals = args
    return (number, rate(level, number, deals, first, "player"),
            rate(level, number, long_deals, first, "player") if long_deals else None,
            rate(level, number, deals, first, "hint"))


def evaluate(levels, numbers, deals, first_deal, jobs, long_deals=0):
    work = [(levels[n - 1], n, deals, first_deal, long_deals) for n in numbers]
    if jobs > 1:
        with multiprocessing.Pool(jobs) as pool:
            return pool.map(_level_job, work, chunksize=1)
    return [_level_job(w) for w in work]


def report_text(levels, results, deals, first_deal, long_deals):
    lines = [
        "Tile levels of assets/Data.json, played by tools/levels/bot.py",
        "deal d of level L: SplitMix64 seeded with (L << 32) | d; deals from %d" % first_deal,
        "player = the hint's move with player taps (grey tiles refuse), fallback: lit tile with a",
        "         tray picture (most in tray), else any lit tile; no props, first full tray loses",
        "hint   = the hint prop itself on every move (it may take grey tiles)",
        "win%% over %d deals%s" % (deals, "; player%%%d over %d deals" % (long_deals, long_deals)
                                   if long_deals else ""),
        "",
        "level  layers  tiles  pictures  player%%  %s  hint%%"
        % ("player%%%d" % long_deals if long_deals else ""),
    ]
    for number, p, pl, h in results:
        lv = levels[number - 1]
        layers = "".join(str(f.layer) for f in lv.floors)
        extra = "%*.1f" % (len("player%%%d" % long_deals), pl * 100) if long_deals else ""
        lines.append("%5d  %-6s  %5d  %8d  %7.0f  %s  %5.0f"
                     % (number, layers, lv.total_square, lv.total_sprite, p * 100, extra, h * 100))
    ps = [p for _, p, _, _ in results]
    lines.append("")
    lines.append("player over %d deals: mean %.1f%%, lowest %.0f%% (level %d)"
                 % (deals, 100 * sum(ps) / len(ps), 100 * min(ps), results[ps.index(min(ps))][0]))
    if long_deals:
        pls = [pl for _, _, pl, _ in results]
        lines.append("player over %d deals: mean %.1f%%, lowest %.1f%% (level %d)"
                     % (long_deals, 100 * sum(pls) / len(pls), 100 * min(pls),
                        results[pls.index(min(pls))][0]))
    hs = [h for _, _, _, h in results]
    lines.append("hint: lowest %.0f%%" % (100 * min(hs)))
    lines.extend(band_lines(results, long_deals))
    return "\n".join(lines) + "\n"


BANDS = [(1, 10), (11, 20), (21, 30), (31, 40), (41, 60), (61, 80), (81, 100), (101, 125),
         (126, 150), (151, 175), (176, 200)]


def band_lines(results, long_deals):
    """Mean, lowest and highest player win rate per band of levels: the difficulty curve."""
    by_level = {n: (pl if long_deals else p) for n, p, pl, _ in results}
    lines = ["", "player win%% by level band (%s)"
             % ("%d deals per level" % long_deals if long_deals else "the short run"),
             "band      levels  mean%  lowest%  highest%"]
    for lo, hi in BANDS:
        rates = [by_level[n] for n in range(lo, hi + 1) if n in by_level]
        if rates:
            lines.append("%3d-%-3d   %6d  %5.1f  %7.1f  %8.1f"
                         % (lo, hi, len(rates), 100 * sum(rates) / len(rates), 100 * min(rates),
                            100 * max(rates)))
    return lines


def parse_range(text, count):
    if not text:
        return list(range(1, count + 1))
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return [n for n in out if 1 <= n <= count]


def selftest():
    """The rule cases the game's own tests use, run against this model."""
    T = tilesim
    rng = T.SplitMix64(1)
    counts = sorted(c for _, c in T.allocate(30, 4, rng))
    assert counts == [6, 6, 9, 9], counts

    def tray_game(length=7):
        fl = T.Floor(1, 1, 0, set())
        g = T.Game(T.Board(T.Level(1, 1, 0, [fl], 3)), [])
        g.length = length
        g.square_left = 99
        return g

    g = tray_game()
    for p in "AB":
        g.receive(p)
    g.receive("A")
    assert g.tray() == ["A", "A", "B"], g.tray()
    g.receive("A")
    assert g.tray() == ["B"] and g.occupation == 1, g.tray()
    g = tray_game()
    for p in "ABCDEFG":
        g.receive(p)
    assert g.state == T.Game.LOST
    g = tray_game(8)
    for p in "ABCDEFG":
        g.receive(p)
    assert g.state == T.Game.PLAYING
    g = tray_game()
    for p in "AABBCC":
        g.receive(p)
    g.receive("A")
    assert g.state == T.Game.PLAYING and g.tray() == list("BBCC"), g.tray()

    # Cover test and its incremental form agree (layer-1 tile covered from layer 2 and 3).
    f1 = T.Floor(1, 1, 0, {(x, y) for x in range(9) for y in range(9)})
    f2 = T.Floor(2, 2, 0, {(3, 3)})
    f3 = T.Floor(3, 3, 0, {(1, 1)})
    lv = T.Level(1, 1, 0, [f1, f2, f3], 3)
    for (x, y) in [(3, 3), (4, 3), (3, 4), (4, 4)]:
        assert T.is_cell_covered([f1, f2], x, y, 1)
    assert not T.is_cell_covered([f1, f2], 5, 3, 1)
    assert T.is_cell_covered([f1, f3], 2, 2, 1) and not T.is_cell_covered([f1, f3], 1, 1, 1)
    # The cover test is the overlap of tiles when each layer lies half a tile right and up of the
    # one below: tile (x, y) of layer n has its centre at (x + (n - 1) / 2, y + (n - 1) / 2).
    for low in range(1, 6):
        for up in range(low + 1, 7):
            for x in range(10 - low):
                for y in range(10 - low):
                    hit = set(T.covering_positions(x, y, low, up))
                    for ux in range(10 - up):
                        for uy in range(10 - up):
                            dx = ux + (up - low) / 2 - x
                            dy = uy + (up - low) / 2 - y
                            assert ((ux, uy) in hit) == (abs(dx) < 1 and abs(dy) < 1), \
                                (x, y, low, ux, uy, up)
    board = T.Board(lv)
    game = T.Game(board, [0] * len(board.tiles))
    for i, (x, y, layer) in enumerate(board.tiles):
        assert game.lit(i) == (not T.is_cell_covered(lv.floors, x, y, layer))

    # Hint on an empty tray with three lit equal tiles takes those three.
    fl = T.Floor(1, 1, 0, {(0, 0), (2, 0), (4, 0), (6, 0), (8, 0), (0, 2)})
    board = T.Board(T.Level(1, 2, 6, [fl], 2))
    game = T.Game(board, [5, 7, 5, 7, 5, 7])
    found, taken = T.search_three_4_eliminate(game)
    assert found and taken == 3 and game.occupation == 0 and game.square_left == 3

    # Hint with tiles in the tray: (tray, board pictures, found, tiles taken, tray after).
    for tray, board_pics, found_expect, taken_expect, after in [
        ("AA", "BAB", True, 1, ""),          # a pair at the right end: one more of it
        ("B", "ABAB", True, 2, ""),          # room: two of the right-most picture
        ("AABCDE", "CFA", True, 1, "BCDE"),  # six in the tray: the pair further left
        ("ABCDEF", "ABC", False, 0, "ABCDEF"),
    ]:
        fl = T.Floor(1, 1, 0, {(2 * i, 0) for i in range(len(board_pics))})
        board = T.Board(T.Level(1, 2, 0, [fl], 3))
        game = T.Game(board, list(board_pics))
        game.player_taps = False
        for i, p in enumerate(tray):
            game.slots[i] = p
        game.occupation = len(tray)
        found, taken = T.search_three_4_eliminate(game)
        assert (found, taken, "".join(game.tray())) == (found_expect, taken_expect, after), tray

    # Shuffle keeps the board's picture multiset.
    pics = [0, 0, 0, 1, 1, 1]
    game = T.Game(board, pics)
    game.reset_all_sprite(T.SplitMix64(9))
    assert sorted(game.pictures) == pics

    # Every deal gives every tile a picture.
    levels = T.load_data(os.path.join(ROOT, "assets", "Data.json"))
    for n, lv in enumerate(levels, 1):
        b = T.Board(lv)
        assert None not in T.deal(b, n, T.SplitMix64(T.deal_seed(n, 0))), n
    print("selftest ok")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=os.path.join(ROOT, "assets", "Data.json"))
    ap.add_argument("--deals", type=int, default=100)
    ap.add_argument("--first-deal", type=int, default=0)
    ap.add_argument("--long-deals", type=int, default=1000,
                    help="also the player's rate over this many deals (0: off)")
    ap.add_argument("--levels", default="")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--out", default="")
    ap.add_argument("--selftest", action="store_true")
    args = ap.parse_args()
    if args.selftest:
        selftest()
        return 0
    levels = tilesim.load_data(args.data)
    numbers = parse_range(args.levels, len(levels))
    results = evaluate(levels, numbers, args.deals, args.first_deal, args.jobs, args.long_deals)
    text = report_text(levels, results, args.deals, args.first_deal, args.long_deals)
    sys.stdout.write(text)
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
