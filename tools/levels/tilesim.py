"""Headless model of the tile game's rules: layers and cover, picture deal, tray, hint.

Mirrors the game's own rules so a bot can play the packaged "Data" levels. Triples are resolved
as soon as a tile lands (the game waits for the 0.3 s fly-in, but every tap the bot makes is
one at a time or part of one hint, and for those the outcome is the same).
"""

import json
import re

MASK64 = (1 << 64) - 1
PICTURE_SET_SIZE = 24  # pictures in each tile-picture atlas
TRAY_SLOTS = 8
TRAY_LENGTH = 7  # usable slots before the extra slot is bought


class SplitMix64:
    """The deal generator. Tiny and fully specified so another tool can repeat a deal bit for bit."""

    def __init__(self, seed):
        self.state = seed & MASK64

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        """Uniform integer in [0, n); the modulo bias of a 64-bit draw is negligible here."""
        return self.next() % n


def deal_seed(level_number, deal):
    return (level_number << 32) | deal


# ---------------------------------------------------------------- table model

_POS_SPLIT = re.compile(r'["\,\[\]]')


def parse_positions(text):
    """Floor position text -> list of 1-based (x, y) pairs; raises ValueError on an odd count."""
    pieces = [p for p in _POS_SPLIT.split(text) if p != ""]
    nums = [int(p) for p in pieces]
    if len(nums) % 2:
        raise ValueError("odd number of coordinates")
    return [(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]


def grid_size(layer):
    return 10 - layer


class Floor:
    def __init__(self, row_id, layer, square_num, cells):
        self.id = row_id
        self.layer = layer
        self.square_num = square_num
        self.cells = cells  # set of 0-based (x, y)


class Level:
    def __init__(self, row_id, number, total_square, floors, total_sprite):
        self.id = row_id
        self.number = number
        self.total_square = total_square
        self.floors = floors  # in table order
        self.total_sprite = total_sprite


def load_data(path):
    with open(path, encoding="utf-8") as f:
        return parse_data(json.load(f))


def parse_data(doc):
    floors = []
    for row in doc["Floor"]["Values"]:
        layer = int(row[1])
        n = grid_size(layer)
        cells = set()
        for x, y in parse_positions(row[3]):
            if not (1 <= x <= n and 1 <= y <= n):
                raise ValueError("position (%d,%d) outside the %dx%d grid" % (x, y, n, n))
            cells.add((x - 1, y - 1))
        floors.append(Floor(int(row[0]), layer, int(row[2]), cells))
    levels = []
    for row in doc["Level"]["Values"]:
        refs = [int(p) for p in str(row[3]).split(",") if p.strip() != ""]
        levels.append(Level(int(row[0]), int(row[1]), int(row[2]),
                            [floors[k - 1] for k in refs], int(row[4])))
    return levels


# ---------------------------------------------------------------- cover geometry

def covering_positions(x, y, lower, upper):
    """Positions of layer `upper` whose tile covers (x, y) of layer `lower` (the cover test)."""
    diff = upper - lower
    d = diff // 2
    if diff % 2:
        return [(x - d, y - d - 1), (x - d, y - d), (x - d - 1, y - d - 1), (x - d - 1, y - d)]
    return [(x - d, y - d)]


def is_cell_covered(floors, x, y, layer):
    """The cover test on the floors' current tiles, exactly as the game runs it."""
    for f in floors:
        if f.layer > layer:
            for p in covering_positions(x, y, layer, f.layer):
                if p in f.cells:
                    return True
    return False


class Board:
    """Geometry of one level: tiles in registration order and who covers whom."""

    def __init__(self, level):
        self.level = level
        self.tiles = []  # (x, y, layer) in the order the board registers them
        for f in level.floors:
            for x in range(grid_size(f.layer)):
                for y in range(grid_size(f.layer)):
                    if (x, y) in f.cells:
                        self.tiles.append((x, y, f.layer))
        index = {t: i for i, t in enumerate(self.tiles)}
        self.covers = [[] for _ in self.tiles]  # tiles that tile i covers
        self.cover_count = [0] * len(self.tiles)
        for i, (x, y, layer) in enumerate(self.tiles):
            for f in level.floors:
                if f.layer > layer:
                    for (px, py) in covering_positions(x, y, layer, f.layer):
                        j = index.get((px, py, f.layer))
                        if j is not None and (px, py) in f.cells:
                            self.covers[j].append(i)
                            self.cover_count[i] += 1


# ---------------------------------------------------------------- picture deal

def allocate(total_square, total_sprite, rng, set_size=PICTURE_SET_SIZE):
    """Allocation entries [picture index, count] in index order."""
    left = list(range(set_size))
    for _ in range(set_size - total_sprite):
        del left[rng.below(len(left))]
    q, m = divmod(total_square // 3, total_sprite)
    return [[pic, (q + 1) * 3 if k < m else q * 3] for k, pic in enumerate(left)]


def next_sprite(allocation, rng, first_level):
    """One picture from the allocation (level 1 takes the entries in order); None when empty."""
    while allocation:
        k = 0 if first_level else rng.below(len(allocation))
        if allocation[k][1] > 0:
            allocation[k][1] -= 1
            return allocation[k][0]
        del allocation[k]
    return None


def deal(board, level_number, rng):
    alloc = allocate(board.level.total_square, board.level.total_sprite, rng)
    return [next_sprite(alloc, rng, level_number == 1) for _ in board.tiles]


# ---------------------------------------------------------------- game state

class Game:
    WON, LOST, PLAYING = "won", "lost", "playing"

    def __init__(self, board, pictures, tray_length=TRAY_LENGTH):
        self.board = board
        self.pictures = list(pictures)
        self.present = [True] * len(board.tiles)
        self.cover_count = list(board.cover_count)
        self.slots = [None] * TRAY_SLOTS
        self.length = tray_length
        self.occupation = 0
        self.square_left = len(board.tiles)
        self.state = Game.PLAYING
        self.player_taps = True  # the player's hit area: grey tiles refuse taps

    def lit(self, i):
        return self.present[i] and self.cover_count[i] == 0

    def can_receive(self):
        return self.occupation < self.length

    def tap(self, i, by_hint=False):
        """The tile's tap handler; True when it took the tile."""
        if self.state != Game.PLAYING or not self.present[i] or not self.can_receive():
            return False
        if not by_hint or self.player_taps:
            if self.cover_count[i] != 0:
                return False
        self.present[i] = False
        for j in self.board.covers[i]:
            self.cover_count[j] -= 1
        self.receive(self.pictures[i])
        return True

    # tray ------------------------------------------------------------------
    def check_index(self, pic):
        n = self.length
        index = None
        candidate = None
        for s in range(n - 1, -1, -1):
            if self.slots[s] is None:
                candidate = s
            elif self.slots[s] == pic:
                index = s + 1
                break
        if index is None:
            index = candidate if candidate is not None else n - 1
        for i in range(n - 2, index - 1, -1):
            if self.slots[i] is not None:
                self.slots[i + 1] = self.slots[i]
                self.slots[i] = None
        return index

    def receive(self, pic):
        index = self.check_index(pic)
        self.slots[index] = pic
        n = sum(1 for s in range(self.length) if self.slots[s] is not None)
        self.occupation += 1
        self.check_three(index, pic, n)

    def check_three(self, index, pic, n):
        s = self.slots
        if index >= 2 and s[index - 1] == pic and s[index - 2] == pic:
            self.occupation -= 3
            self.square_left -= 3
            s[index] = s[index - 1] = s[index - 2] = None
            j = index - 2
            while j + 3 < self.length:
                if s[j + 3] is not None:
                    s[j] = s[j + 3]
                    s[j + 3] = None
                j += 1
        if self.square_left == 0:
            self.state = Game.WON
            return
        if n >= self.length and s[self.length - 1] is not None and not self.check3same():
            self.state = Game.LOST

    def check3same(self):
        s = self.slots
        for i in range(2, self.length):
            if s[i] is not None and s[i - 2] == s[i] and s[i - 1] == s[i]:
                return True
        return False

    def tray(self):
        return [p for p in self.slots[:self.length] if p is not None]

    # shuffle ---------------------------------------------------------------
    def reset_all_sprite(self, rng):
        """The shuffle prop: the board's picture multiset dealt again over the board's tiles."""
        counts = {}
        order = []
        for i, on in enumerate(self.present):
            if on:
                p = self.pictures[i]
                if p not in counts:
                    counts[p] = 0
                    order.append(p)
                counts[p] += 1
        for i, on in enumerate(self.present):
            if on:
                pool = [p for p in order if counts[p] > 0]
                p = pool[rng.below(len(pool))]
                counts[p] -= 1
                self.pictures[i] = p


# ---------------------------------------------------------------- the hint

def _grouped(game, want_lit):
    """Board tiles of one colour, each after the first tile of its picture (the hint's lists)."""
    groups = {}
    for i in range(len(game.present)):
        if game.present[i] and (game.cover_count[i] == 0) == want_lit:
            p = game.pictures[i]
            g = groups.get(p)
            if g is None:
                groups[p] = [i]
            else:
                g.insert(1, i)
    out = []
    for g in groups.values():
        out.extend(g)
    return out


def search_three_4_eliminate(game):
    """The hint. Returns (found, accepted): found as the game reports it, accepted = tiles taken."""
    pics = game.pictures
    W = _grouped(game, True)
    G = _grouped(game, False)
    taken = [0]

    def tap(i):
        if game.tap(i, by_hint=True):
            taken[0] += 1

    def search1(choices):
        for c in choices:
            for i in W:
                if pics[i] == c:
                    tap(i)
                    return
        for i in G:
            if pics[i] == choices[0]:
                tap(i)
                return

    def search2(pic):
        tapped = 0
        for lst in (W, G):
            for i in lst:
                if tapped == 2:
                    return
                if pics[i] == pic:
                    tap(i)
                    tapped += 1

    slots = game.slots
    if slots[0] is None:
        # Search3
        if W:
            run, best_len, best_end = 1, 1, 0
            for k in range(1, len(W)):
                run = run + 1 if pics[W[k]] == pics[W[k - 1]] else 1
                if run == 3:
                    tap(W[k]); tap(W[k - 1]); tap(W[k - 2])
                    return True, taken[0]
                if run > best_len:
                    best_len, best_end = run, k
            pic = pics[W[best_end]]
            count = 0
            for k in range(best_end, best_end - best_len, -1):
                tap(W[k])
                count += 1
            for i in G:
                if count >= 3:
                    break
                if pics[i] == pic:
                    tap(i)
                    count += 1
        return True, taken[0]
    o = game.occupation
    length = game.length
    if o >= 2 and slots[o - 2] == slots[o - 1]:
        search1([slots[o - 1]])
        return True, taken[0]
    if o < length - 1:
        search2(slots[o - 1])
        return True, taken[0]
    if o == length - 1:
        for i in range(o - 2, 0, -1):
            if slots[i - 1] is not None and slots[i - 1] == slots[i]:
                search1([slots[i]])
                return True, taken[0]
    return False, 0
