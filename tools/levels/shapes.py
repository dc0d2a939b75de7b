"""Symmetric tile patterns for square layer grids.

A pattern is a predicate on doubled centred coordinates: U = 2x - (s - 1), V = 2y - (s - 1) for a
grid of side s, so the centre is (0, 0) on every layer and one tile step is 2. Rows grow upwards
(a heart's point is at low V).
"""


def cells(size, pred):
    out = set()
    for x in range(size):
        for y in range(size):
            if pred(2 * x - (size - 1), 2 * y - (size - 1)):
                out.add((x, y))
    return out


def cheb(u, v):
    return max(abs(u), abs(v))


def manh(u, v):
    return abs(u) + abs(v)


# Each maker takes the radius r in doubled units (r = 2 is one tile from the centre) and returns
# a predicate. Thickness-like parameters are in doubled units as well.

def full(r):
    return lambda u, v: cheb(u, v) <= r


def diamond(r):
    return lambda u, v: manh(u, v) <= r


def diamond_ring(r, w=2):
    return lambda u, v: r - w <= manh(u, v) <= r


def frame(r, w=2):
    return lambda u, v: r - w < cheb(u, v) <= r


def circle(r):
    return lambda u, v: u * u + v * v <= r * r + r


def ring(r, w=2):
    return lambda u, v: (r - w) * (r - w) + (r - w) < u * u + v * v <= r * r + r


def cross(r, w=1):
    return lambda u, v: cheb(u, v) <= r and (abs(u) <= w or abs(v) <= w)


def xcross(r, w=1):
    return lambda u, v: cheb(u, v) <= r and abs(abs(u) - abs(v)) <= w


def checker(r, parity=0):
    # (|U| + |V|) / 2 has the parity of x + y shifted so that the pattern is mirror symmetric.
    return lambda u, v: cheb(u, v) <= r and ((abs(u) + abs(v)) // 2) % 2 == parity


def hstripes(r, parity=0):
    return lambda u, v: cheb(u, v) <= r and (abs(v) // 2) % 2 == parity


def vstripes(r, parity=0):
    return lambda u, v: cheb(u, v) <= r and (abs(u) // 2) % 2 == parity


def heart(r):
    # Two round lobes over a point; reads best on odd grids (a centre column for the point).
    def pred(u, v):
        lobe_r = r / 2.0
        cy = r * 0.3
        lobe = min((u - lobe_r) ** 2, (u + lobe_r) ** 2) + (v - cy) ** 2 <= 1.15 * lobe_r ** 2
        point = -1.05 * r <= v <= cy and abs(u) + (cy - v) <= 1.05 * r
        return lobe or point
    return pred


def corners(r, w=2):
    return lambda u, v: cheb(u, v) <= r and min(abs(u), abs(v)) >= r - w


def hourglass(r):
    return lambda u, v: cheb(u, v) <= r and abs(v) >= abs(u)


def bowtie(r):
    return lambda u, v: cheb(u, v) <= r and abs(u) >= abs(v)


def dots(r, step=4):
    return lambda u, v: cheb(u, v) <= r and (abs(u) // 2) % (step // 2) == (abs(v) // 2) % (step // 2) == 0


def union(*preds):
    return lambda u, v: any(p(u, v) for p in preds)


def minus(a, b):
    return lambda u, v: a(u, v) and not b(u, v)


def show(size, cs):
    """Text picture of a layer, top row first."""
    rows = []
    for y in range(size - 1, -1, -1):
        rows.append(" ".join("#" if (x, y) in cs else "." for x in range(size)))
    return "\n".join(rows)
