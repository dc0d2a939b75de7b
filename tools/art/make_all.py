#!/usr/bin/python3
"""Regenerates every committed picture and sound under assets/ (run by hand, never by the build)."""
import time

import ncells
import icon
import sounds
import themes
import tiles
import ui
import wheel

if __name__ == "__main__":
    t = time.time()
    tiles.main()
    ncells.main()
    ui.main()
    wheel.build_wheel()
    themes.main()
    sounds.main()
    icon.main()
    print("done in %.0f s" % (time.time() - t))
