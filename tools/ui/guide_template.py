#!/usr/bin/env python3
"""Writes the tutorial's template assets/UI/GuideBoard.json.

Run from the repository root: python3 tools/ui/guide_template.py. The output is committed; the
build never runs this. The three level-1 targets lie over the three lit tiles of level 1 that
the game deals one picture (level 1 deals its pictures in the order the tiles are made, three at
a time), laid out as the game board lays out its layers (board_templates.py).
"""
import json
import os

from board_templates import OUT, TILE_H, TILE_W, at, image, node, stretch, text, write

DATA = os.path.join(OUT, "..", "Data.json")
BOARD_POS, BOARD_SIZE = (0, 110), (9 * TILE_W, 9 * TILE_H + 10)


def level_one_tiles():
    """(layer, x, y) of level 1's tiles in the order the board makes them; the table counts
    columns and rows from 1, the board from 0."""
    data = json.load(open(DATA))
    floors = {row[0]: row for row in data["Floor"]["Values"]}
    level = data["Level"]["Values"][0]
    tiles = []
    for fid in (int(f) for f in level[3].split(",")):
        _, layer, _, cells = floors[fid]
        tiles += [(layer, x - 1, y - 1) for x, y in sorted(json.loads(cells))]
    return tiles


def covered(tile, tiles):
    """Layer n lies half a tile up and right of layer n - 1: a tile is covered when a tile of a
    higher layer overlaps it."""
    def place(t):
        layer, x, y = t
        return x + (layer - 1) / 2, y + (layer - 1) / 2

    px, py = place(tile)
    return any(t[0] > tile[0] and abs(place(t)[0] - px) < 1 and abs(place(t)[1] - py) < 1
               for t in tiles)


def first_lit_triple():
    tiles = level_one_tiles()
    for i in range(0, len(tiles) - 2, 3):
        group = tiles[i:i + 3]
        if not any(covered(t, tiles) for t in group):
            return group
    raise SystemExit("level 1 deals no picture whose three tiles are all lit")


def tile_centre(layer, x, y):
    """A tile's centre from the board's bottom-left corner."""
    return ((layer - 1) * TILE_W / 2 + x * TILE_W + 60, (layer - 1) * TILE_H / 2 + y * TILE_H + 60)


def guide_board():
    targets = [node("Target%d" % k, at(*tile_centre(*t), TILE_W, 120, anchor=(0, 0)))
               for k, t in enumerate(first_lit_triple())]
    # The sprite's fingertip sits a third from its left edge at its top.
    finger = node("Finger", at(700, 200, 132, 150, anchor=(0, 0), pivot=(0.33, 0.96)),
                  [image("finger", raycast=False), {"type": "Finger"}], active=False)
    mask = node("Mask", stretch(),
                [{"type": "SpotlightMask", "fillRect": True, "color": "#000000b4"},
                 {"type": "GuideController", "rectMat": "Mask/RectMat",
                  "circleMat": "Mask/CircleMat"},
                 {"type": "RectGuide"}, {"type": "CircleGuide"}],
                [node("RectMat", stretch(), [{"type": "HoleMaterial", "shape": "Rect"}]),
                 node("CircleMat", stretch(), [{"type": "HoleMaterial", "shape": "Circle"}])])
    tip = node("Tip", at(0, 520, 940, 200), [image("toast", "Sliced", raycast=False)],
               [node("Text", at(0, 0, 880, 170), [text("", 42)])], active=False)
    board = node("Board", at(BOARD_POS[0], BOARD_POS[1], *BOARD_SIZE), children=targets + [finger])
    return node("GuideBoard", stretch(),
                [{"type": "GuideBoard", "finger": "Board/Finger", "des_text": "Tip/Text",
                  "desPanel": "Tip", "fingerOffset": [0, -10, 0],
                  "_targets": ["Board/Target%d" % k for k in range(3)],
                  "_GuideController": "Mask"}],
                [mask, board, tip])


if __name__ == "__main__":
    write("GuideBoard", guide_board())
