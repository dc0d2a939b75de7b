"""Drawing kit shared by the picture generators.

Everything is drawn at SS times the final size and scaled down with LANCZOS at the end, which
gives smooth edges without any anti-aliasing support in ImageDraw. Shapes are greyscale masks
(class M) combined with | - &; a Canvas paints masks with flat colours or gradients.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


# ---- colours -------------------------------------------------------------------------------

def rgb(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def col(c):
    return rgb(c) if isinstance(c, str) else (tuple(c) + (255,))[:4]


def mix(a, b, t):
    a, b = col(a), col(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def lighten(c, t):
    c = col(c)
    return mix(c, (255, 255, 255, c[3]), t)


def darken(c, t):
    c = col(c)
    return mix(c, (0, 0, 0, c[3]), t)


def with_alpha(c, a):
    c = col(c)
    return (c[0], c[1], c[2], int(a))


# ---- masks ---------------------------------------------------------------------------------

class M:
    """A greyscale coverage mask at supersampled resolution."""

    def __init__(self, im):
        self.im = im

    @staticmethod
    def empty(w, h):
        return M(Image.new("L", (w, h), 0))

    @property
    def size(self):
        return self.im.size

    def __or__(self, o):
        return M(ImageChops.lighter(self.im, o.im))

    def __sub__(self, o):
        return M(ImageChops.subtract(self.im, o.im))

    def __and__(self, o):
        return M(ImageChops.darker(self.im, o.im))

    def bbox(self):
        return self.im.getbbox()

    def blur(self, r):
        return M(self.im.filter(ImageFilter.GaussianBlur(r))) if r > 0 else self

    def grow(self, r):
        """Dilates by about r pixels with rounded corners (blur, then a low threshold)."""
        if r <= 0:
            return self
        b = self.im.filter(ImageFilter.GaussianBlur(r / 1.9))
        return M(b.point(lambda v: 0 if v < 4 else min(255, (v - 4) * 24)))

    def shrink(self, r):
        if r <= 0:
            return self
        inv = ImageChops.invert(self.im)
        b = inv.filter(ImageFilter.GaussianBlur(r / 1.9))
        grown = b.point(lambda v: 0 if v < 4 else min(255, (v - 4) * 24))
        return M(ImageChops.invert(grown))

    def shift(self, dx, dy):
        out = Image.new("L", self.im.size, 0)
        out.paste(self.im, (int(round(dx)), int(round(dy))))
        return M(out)

    def scale(self, k):
        return M(self.im.point(lambda v: int(v * k)))

    def invert(self):
        return M(ImageChops.invert(self.im))


# ---- pen: unit coordinates to supersampled pixels ------------------------------------------

class Pen:
    """Maps a design box of `units` x `units` onto a w x h (final pixels) area.

    ox, oy place the box (final pixels) and s is final pixels per unit.
    """

    def __init__(self, w, h, ox=0.0, oy=0.0, s=1.0, ss=SS):
        self.w, self.h, self.ss = w, h, ss
        self.W, self.H = int(w * ss), int(h * ss)
        self.ox, self.oy, self.s = ox, oy, s

    def P(self, x, y):
        return ((self.ox + x * self.s) * self.ss, (self.oy + y * self.s) * self.ss)

    def L(self, v):
        return v * self.s * self.ss

    def _new(self):
        im = Image.new("L", (self.W, self.H), 0)
        return im, ImageDraw.Draw(im)

    def empty(self):
        return M.empty(self.W, self.H)

    def full(self):
        return M(Image.new("L", (self.W, self.H), 255))

    def ellipse(self, cx, cy, rx, ry=None, angle=0):
        ry = rx if ry is None else ry
        if angle:
            n = 96
            a = math.radians(angle)
            pts = []
            for i in range(n):
                t = 2 * math.pi * i / n
                x, y = rx * math.cos(t), ry * math.sin(t)
                pts.append((cx + x * math.cos(a) - y * math.sin(a),
                            cy + x * math.sin(a) + y * math.cos(a)))
            return self.poly(pts)
        im, d = self._new()
        x0, y0 = self.P(cx - rx, cy - ry)
        x1, y1 = self.P(cx + rx, cy + ry)
        d.ellipse((x0, y0, x1, y1), fill=255)
        return M(im)

    def circle(self, cx, cy, r):
        return self.ellipse(cx, cy, r, r)

    def rect(self, x0, y0, x1, y1, r=0):
        im, d = self._new()
        a, b = self.P(x0, y0)
        c, e = self.P(x1, y1)
        rr = self.L(r)
        if rr > 0:
            rr = min(rr, (c - a) / 2, (e - b) / 2)
            d.rounded_rectangle((a, b, c, e), radius=rr, fill=255)
        else:
            d.rectangle((a, b, c, e), fill=255)
        return M(im)

    def poly(self, pts):
        im, d = self._new()
        d.polygon([self.P(x, y) for x, y in pts], fill=255)
        return M(im)

    def rpoly(self, pts, r):
        """Polygon with rounded corners: shrink by r, then grow back."""
        return self.poly(pts).shrink(self.L(r)).grow(self.L(r))

    def smooth(self, pts, closed=True, steps=12):
        return self.poly(catmull(pts, closed, steps))

    def line(self, pts, w, caps=True):
        """Thick polyline with round joins; round end caps unless caps is False.

        Drawn as one quad per segment plus a disc per joint, which stays clean on dense curves
        where ImageDraw's own wide lines leave notches.
        """
        im, d = self._new()
        P = [self.P(x, y) for x, y in pts]
        r = self.L(w) / 2
        for (x0, y0), (x1, y1) in zip(P, P[1:]):
            dx, dy = x1 - x0, y1 - y0
            ln = math.hypot(dx, dy)
            if ln == 0:
                continue
            nx, ny = -dy / ln * r, dx / ln * r
            d.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill=255)
        joints = P if caps else P[1:-1]
        for (x, y) in joints:
            d.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return M(im)

    def curve(self, pts, w, caps=True, steps=12):
        return self.line(catmull(pts, False, steps), w, caps)

    def arc(self, cx, cy, r, a0, a1, w, caps=True):
        """Thick circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
        ring = self.circle(cx, cy, r + w / 2) - self.circle(cx, cy, r - w / 2)
        m = ring & self.pie(cx, cy, r + w, min(a0, a1), max(a0, a1))
        if caps:
            for a in (a0, a1):
                t = math.radians(a)
                m = m | self.circle(cx + r * math.cos(t), cy + r * math.sin(t), w / 2)
        return m

    def pie(self, cx, cy, r, a0, a1):
        n = max(8, int(abs(a1 - a0) / 3))
        pts = [(cx, cy)] + [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
                            for i in range(n + 1)]
        return self.poly(pts)

    def star(self, cx, cy, ro, ri, n=5, rot=-90, r=0):
        pts = star_pts(cx, cy, ro, ri, n, rot)
        return self.rpoly(pts, r) if r else self.poly(pts)

    def regpoly(self, cx, cy, rad, n, rot=-90, r=0):
        pts = [(cx + rad * math.cos(math.radians(rot + 360 * i / n)),
                cy + rad * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]
        return self.rpoly(pts, r) if r else self.poly(pts)

    def heart(self, cx, cy, s):
        pts = []
        for i in range(120):
            t = 2 * math.pi * i / 120
            x = 16 * math.sin(t) ** 3
            y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append((cx + x * s / 17, cy - y * s / 17 - s * 0.1))
        return self.poly(pts)

    def text(self, s, cx, cy, size):
        from PIL import ImageFont
        im, d = self._new()
        f = ImageFont.truetype(FONT, int(self.L(size)))
        x, y = self.P(cx, cy)
        d.text((x, y), s, font=f, fill=255, anchor="mm")
        return M(im)


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        rad = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def catmull(pts, closed=True, steps=12):
    """Catmull-Rom spline through the points, as a dense polyline."""
    n = len(pts)
    out = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[(i + 1) % n] if closed else pts[i + 1]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    if not closed:
        out.append(pts[-1])
    return out


# ---- canvas --------------------------------------------------------------------------------

def vgrad_img(size, top, bottom, y0=0, y1=None):
    """RGBA image of `size` with a vertical gradient between rows y0 and y1."""
    w, h = size
    y1 = h if y1 is None else y1
    top, bottom = col(top), col(bottom)
    col_im = Image.new("RGBA", (1, h))
    px = col_im.load()
    span = max(1, y1 - y0)
    for y in range(h):
        t = min(1.0, max(0.0, (y - y0) / span))
        px[0, y] = mix(top, bottom, t)
    return col_im.resize((w, h), Image.NEAREST)


def rgrad_img(size, inner, outer, cx, cy, r):
    """RGBA image with a radial gradient from `inner` at (cx, cy) to `outer` at radius r."""
    w, h = size
    n = 256
    g = Image.new("L", (n, n))
    px = g.load()
    for y in range(n):
        for x in range(n):
            dd = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
            px[x, y] = min(255, int(dd * 255))
    side = max(1, int(2 * r))
    g = g.resize((side, side), Image.BILINEAR)
    m = Image.new("L", (w, h), 255)
    m.paste(g, (int(cx - side / 2), int(cy - side / 2)))
    a = Image.new("RGBA", (w, h), col(inner))
    b = Image.new("RGBA", (w, h), col(outer))
    return Image.composite(b, a, m)


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=SS):
        self.w, self.h, self.ss = w, h, ss
        self.im = Image.new("RGBA", (int(w * ss), int(h * ss)), col(bg))

    @property
    def size(self):
        return self.im.size

    def paint(self, m, src, alpha=1.0):
        """Composites src (a colour or an RGBA image) through mask m."""
        if not isinstance(src, Image.Image):
            src = Image.new("RGBA", self.im.size, col(src))
        layer = src.copy()
        a = ImageChops.multiply(layer.getchannel("A"), m.im)
        if alpha != 1.0:
            a = a.point(lambda v: int(v * alpha))
        layer.putalpha(a)
        self.im.alpha_composite(layer)

    def fill(self, m, c, alpha=1.0):
        self.paint(m, c, alpha)

    def vgrad(self, m, top, bottom, box=None, alpha=1.0):
        box = box or m.bbox() or (0, 0, 1, 1)
        self.paint(m, vgrad_img(self.im.size, top, bottom, box[1], box[3]), alpha)

    def rgrad(self, m, inner, outer, cx, cy, r, alpha=1.0):
        self.paint(m, rgrad_img(self.im.size, inner, outer, cx, cy, r), alpha)

    def shadow(self, m, dx, dy, blur, alpha=0.35, c=(0, 0, 0)):
        sm = m.shift(dx, dy).blur(blur)
        self.paint(sm, col(c), alpha)

    def paste(self, other, x=0, y=0):
        """Alpha-composites another canvas (or image at SS scale) at final-pixel offset x, y."""
        src = other.im if isinstance(other, Canvas) else other
        self.im.alpha_composite(src, (int(round(x * self.ss)), int(round(y * self.ss))))

    def final(self):
        return self.im.resize((int(self.w), int(self.h)), Image.LANCZOS)


# ---- the sticker look ----------------------------------------------------------------------

def shade_part(cv, m, c, light=0.28, dark=0.16, bevel=3.0, gloss=False, grad=True):
    """Paints one solid part: vertical gradient, a light top rim, a dark bottom rim, gloss."""
    box = m.bbox()
    if not box:
        return
    h = box[3] - box[1]
    if grad:
        cv.vgrad(m, lighten(c, light), darken(c, dark), box)
    else:
        cv.fill(m, c)
    if bevel > 0:
        k = bevel * SS
        bottom = (m - m.shift(0, -k)).blur(k * 0.6) & m
        cv.fill(bottom, darken(c, 0.30), 0.55)
        top = (m - m.shift(0, k * 0.8)).blur(k * 0.5) & m
        cv.fill(top, lighten(c, 0.55), 0.55)
    if gloss:
        w = box[2] - box[0]
        g = Image.new("L", m.size, 0)
        d = ImageDraw.Draw(g)
        cx, cy = box[0] + w * 0.33, box[1] + h * 0.27
        rx, ry = w * 0.17, h * 0.09
        d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=255)
        g = g.rotate(25, center=(cx, cy), resample=Image.BILINEAR)
        gm = M(g).blur(SS * 0.8) & m.shrink(SS * 2)
        cv.fill(gm, (255, 255, 255), 0.55)


def sticker(pen, parts, outline=None, ow=3.2, drop=True, main=None):
    """Renders a symbol made of parts on a new canvas the size of the pen.

    parts: list of tuples (mask, colour) or dicts {m, c, flat, gloss, bevel}; drawn in order.
    The union gets a coloured outline (dark shade of the main colour) and a soft drop shadow.
    """
    norm = []
    for p in parts:
        if isinstance(p, tuple):
            p = {"m": p[0], "c": p[1]}
        norm.append(p)
    cv = Canvas(pen.w, pen.h)
    union = pen.empty()
    for p in norm:
        if not p.get("no_outline"):
            union = union | p["m"]
    main = main or norm[0]["c"]
    oc = outline if outline is not None else mix(darken(main, 0.55), rgb("#2a1840"), 0.25)
    grown = union.grow(ow * SS) if ow > 0 else union
    if drop:
        cv.shadow(grown, 0, 2.2 * SS, 2.0 * SS, 0.28, (40, 20, 40))
    if ow > 0:
        cv.fill(grown, oc)
    for p in norm:
        if p.get("edge"):
            cv.fill(p["m"].grow(p["edge"] * SS), oc)
        if p.get("flat"):
            cv.fill(p["m"], p["c"], p.get("alpha", 1.0))
        else:
            shade_part(cv, p["m"], p["c"], bevel=p.get("bevel", 2.6), gloss=p.get("gloss", False),
                       light=p.get("light", 0.28), dark=p.get("dark", 0.16))
    return cv


def glyph(pen, m, c=(255, 255, 255), shadow_c=(0, 0, 0), shadow_a=0.30, dy=2.0):
    """A flat (white) glyph with a soft drop shadow, for icons drawn on coloured buttons."""
    cv = Canvas(pen.w, pen.h)
    cv.shadow(m, 0, dy * SS, 1.2 * SS, shadow_a, shadow_c)
    cv.fill(m, c)
    return cv
