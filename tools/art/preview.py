#!/usr/bin/python3
"""Contact sheet of the committed atlases, cut out through their JSON rects (a check of both).

Usage: preview.py [out.png]  (default /tmp/tilestack_contact.png; never written into assets/)
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

from atlas import ASSETS
from gfx import FONT

ATLASES = ["SquareSprite_0", "SquareSprite_1", "SquareSprite_2", "SquareSprite_3", "Common", "Item", "TemeIcon",
           "SkinIcon", "TrySkin", "NumberSprite"]


def sprites(name):
    with open(os.path.join(ASSETS, "Atlas", name + ".json")) as f:
        meta = json.load(f)
    sheet = Image.open(os.path.join(ASSETS, "Atlas", meta["texture"])).convert("RGBA")
    for s in meta["sprites"]:
        yield s, sheet.crop((s["x"], s["y"], s["x"] + s["w"], s["y"] + s["h"]))


def section(name, width, font, bg):
    cells = list(sprites(name))
    pad, label_h = 10, 16
    rows, x, y, row_h = [], pad, pad + 24, 0
    placed = []
    for s, im in cells:
        w, h = im.size
        if x + w + pad > width:
            x, y, row_h = pad, y + row_h + label_h + pad, 0
        placed.append((s, im, x, y))
        x += max(w, 60) + pad
        row_h = max(row_h, h)
    total_h = y + row_h + label_h + pad
    out = Image.new("RGBA", (width, total_h), bg)
    d = ImageDraw.Draw(out)
    d.text((pad, 4), "Atlas/" + name, font=font, fill=(20, 20, 40, 255))
    for s, im, x, y in placed:
        out.alpha_composite(im, (x, y))
        if "border" in s:
            l, b, r, t = s["border"]
            w, h = im.size
            d.rectangle((x + l, y + t, x + w - r - 1, y + h - b - 1), outline=(255, 0, 120, 160))
        d.text((x, y + im.height + 1), s["name"], font=font, fill=(30, 30, 60, 255))
    return out


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else "/tmp/tilestack_contact.png"
    font = ImageFont.truetype(FONT, 11)
    width = 1400
    bgs = [(150, 205, 240, 255), (200, 230, 180, 255)]
    parts = [section(n, width, font, bgs[i % 2]) for i, n in enumerate(ATLASES)]
    sheet = Image.new("RGBA", (width, sum(p.height for p in parts)))
    y = 0
    for p in parts:
        sheet.paste(p, (0, y))
        y += p.height
    sheet.save(out_path)
    print(out_path, sheet.size)


if __name__ == "__main__":
    main()
