"""The window icon, assets/Icon.png: three tiles of the game stacked half a tile apart on a
rounded sky-blue square, the board's layering in one picture."""
from PIL import Image

import icons_food
import icons_gems
import icons_nature
import tiles
from atlas import save_texture
from gfx import SS, Canvas, Pen, rgb

SIZE = 256


def app_icon():
    cv = Canvas(SIZE, SIZE)
    p = Pen(SIZE, SIZE)
    back = p.rect(8, 8, SIZE - 8, SIZE - 8, 52)
    cv.shadow(back, 0, 3 * SS, 4 * SS, 0.30, (20, 40, 70))
    cv.vgrad(back, rgb("#bfe6fb"), rgb("#6fb9e8"))
    body = tiles.tile_body()
    side = 118
    # Lower layer first; each higher tile sits half a tile up and across, as the layers do.
    for fn, x, y in [(icons_food.SET[0], 26, 112), (icons_gems.SET[0], 112, 112),
                     (icons_nature.SET[5], 69, 40)]:
        t = tiles.tile(fn, body).resize((side * SS, side * SS), Image.LANCZOS)
        cv.paste(t, x, y)
    return cv.final()


def main():
    save_texture("Icon.png", app_icon())


if __name__ == "__main__":
    main()
