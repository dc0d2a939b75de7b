"""Packs named sprites into one PNG plus its JSON sidecar (format: assets/README.md)."""
import json
import os

from PIL import Image

PAD = 2
MAX = 2048
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


class Sprite:
    def __init__(self, name, image, border=None):
        self.name, self.image, self.border = name, image.convert("RGBA"), border


def _shelf(sprites, width):
    """Places sprites tallest first on shelves; returns {index: (x, y)} and the used height."""
    order = sorted(range(len(sprites)), key=lambda i: (-sprites[i].image.height, -sprites[i].image.width))
    x = y = shelf_h = 0
    pos = {}
    for i in order:
        w, h = sprites[i].image.size
        if w + 2 * PAD > width:
            return None, None
        if x + w + 2 * PAD > width:
            x, y, shelf_h = 0, y + shelf_h, 0
        pos[i] = (x + PAD, y + PAD)
        x += w + PAD
        shelf_h = max(shelf_h, h + PAD)
    return pos, y + shelf_h + PAD


def _extrude(sheet, img, x, y):
    """Copies the sprite's outer pixel ring into the padding so filtering never sees black."""
    w, h = img.size
    sheet.paste(img.crop((0, 0, w, 1)), (x, y - 1))
    sheet.paste(img.crop((0, h - 1, w, h)), (x, y + h))
    sheet.paste(img.crop((0, 0, 1, h)), (x - 1, y))
    sheet.paste(img.crop((w - 1, 0, w, h)), (x + w, y))
    for cx, cy, dx, dy in ((0, 0, -1, -1), (w - 1, 0, 1, -1), (0, h - 1, -1, 1), (w - 1, h - 1, 1, 1)):
        sheet.putpixel((x + cx + dx, y + cy + dy), img.getpixel((cx, cy)))


def pack(name, sprites):
    """Writes assets/Atlas/<name>.png and .json; sprites keep their given order in the JSON."""
    names = [s.name for s in sprites]
    assert len(set(names)) == len(names), "duplicate sprite names in " + name
    area = sum((s.image.width + PAD) * (s.image.height + PAD) for s in sprites)
    widest = max(s.image.width for s in sprites) + 2 * PAD
    best = None
    w = max(widest, 64)
    while w <= MAX:
        pos, h = _shelf(sprites, w)
        if pos is not None and h <= MAX:
            cost = w * h + abs(w - h) * 16  # prefer squarish sheets
            if best is None or cost < best[0]:
                best = (cost, w, h, pos)
        if w * w > area * 4:
            break
        w += 16
    assert best, "atlas %s does not fit in %dx%d" % (name, MAX, MAX)
    _, w, h, pos = best
    sheet = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    entries = []
    for i, s in enumerate(sprites):
        x, y = pos[i]
        _extrude(sheet, s.image, x, y)
        sheet.paste(s.image, (x, y))
        e = {"name": s.name, "x": x, "y": y, "w": s.image.width, "h": s.image.height}
        if s.border:
            l, b, r, t = s.border
            assert l + r < s.image.width and b + t < s.image.height, "bad border on " + s.name
            e["border"] = list(s.border)
        entries.append(e)
    out = os.path.join(ASSETS, "Atlas")
    os.makedirs(out, exist_ok=True)
    sheet.save(os.path.join(out, name + ".png"), optimize=True)
    with open(os.path.join(out, name + ".json"), "w") as f:
        f.write('{"texture": "%s.png", "sprites": [\n' % name)
        f.write(",\n".join("  " + json.dumps(e) for e in entries))
        f.write("\n]}\n")
    print("Atlas/%s: %dx%d, %d sprites" % (name, w, h, len(sprites)))
    return sheet


def save_texture(rel, img, **kw):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True, **kw)
    print("%s: %dx%d, %d KB" % (rel, img.width, img.height, os.path.getsize(path) // 1024))
