"""Atlas/Wheel: the lucky-spin wheel (six 60-degree sectors whose borders lie at 30 + 60 k
degrees from the +x axis, so that sector i's centre, 120 + 60 i degrees, is where the dialog
puts prize i), the pointer above it and the hub in its middle."""
import math

from PIL import Image, ImageDraw

from atlas import Sprite, pack

SS = 4
SECTORS = [(255, 204, 92), (255, 143, 102), (120, 200, 255), (255, 204, 92), (255, 143, 102),
           (120, 200, 255)]
GOLD, GOLD_DARK, RIM = (255, 210, 80), (200, 140, 30), (170, 70, 40)


def smooth(img, size):
    return img.resize(size, Image.LANCZOS)


def wheel(d=760):
    D = d * SS
    img = Image.new("RGBA", (D, D), (0, 0, 0, 0))
    g = ImageDraw.Draw(img)
    c = D / 2
    g.ellipse((0, 0, D - 1, D - 1), fill=RIM + (255,))
    rim = 44 * SS
    g.ellipse((rim * 0.35, rim * 0.35, D - rim * 0.35, D - rim * 0.35), fill=GOLD + (255,))
    box = (rim, rim, D - rim, D - rim)
    for i, colour in enumerate(SECTORS):
        # PIL angles run clockwise from +x; sector i spans 90 + 60 i .. 150 + 60 i
        # counter-clockwise.
        start, end = -(150 + 60 * i), -(90 + 60 * i)
        g.pieslice(box, start, end, fill=colour + (255,))
        light = tuple(min(255, v + 40) for v in colour)
        inner = rim + (D / 2 - rim) * 0.55
        g.pieslice((inner, inner, D - inner, D - inner), start, end, fill=light + (255,))
    for i in range(6):
        a = math.radians(30 + 60 * i)
        g.line((c, c, c + (c - rim) * math.cos(a), c - (c - rim) * math.sin(a)),
               fill=(255, 255, 255, 255), width=6 * SS)
    for i in range(18):
        a = math.radians(10 + 20 * i)
        r = c - rim * 0.55
        x, y = c + r * math.cos(a), c - r * math.sin(a)
        s = 9 * SS
        g.ellipse((x - s, y - s, x + s, y + s), fill=(255, 250, 220, 255))
    return smooth(img, (d, d))


def pointer(w=120, h=150):
    W, H = w * SS, h * SS
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    g = ImageDraw.Draw(img)
    g.polygon([(W * 0.08, H * 0.05), (W * 0.92, H * 0.05), (W * 0.5, H * 0.97)],
              fill=GOLD_DARK + (255,))
    g.polygon([(W * 0.2, H * 0.12), (W * 0.8, H * 0.12), (W * 0.5, H * 0.8)], fill=(230, 60, 60, 255))
    return smooth(img, (w, h))


def hub(d=200):
    D = d * SS
    img = Image.new("RGBA", (D, D), (0, 0, 0, 0))
    g = ImageDraw.Draw(img)
    g.ellipse((0, 0, D - 1, D - 1), fill=GOLD_DARK + (255,))
    g.ellipse((D * 0.08, D * 0.08, D * 0.92, D * 0.92), fill=GOLD + (255,))
    g.ellipse((D * 0.3, D * 0.3, D * 0.7, D * 0.7), fill=(255, 240, 180, 255))
    return smooth(img, (d, d))


def build_wheel():
    pack("Wheel", [Sprite("wheel", wheel()), Sprite("pointer", pointer()), Sprite("hub", hub())])


if __name__ == "__main__":
    build_wheel()
