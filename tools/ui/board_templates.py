#!/usr/bin/env python3
"""Writes the board and level-dialog templates (assets/UI/*.json) from one layout description.

Run from the repository root: python3 tools/ui/board_templates.py. The output is committed;
the build never runs this. Canvas units are reference pixels (1080x1920), y up.
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "UI")
COMMON = "Atlas/Common#"
TILE_W, TILE_H = 120, 110
WHITE, DARK = "#ffffff", "#5a3b1c"


def node(name, rect=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [0, 0]}


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "pos": [x, y], "size": [w, h]}


def image(sprite=None, kind=None, color=None, raycast=True, **fields):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite if "/" in sprite else COMMON + sprite
    if kind:
        c["imageType"] = kind
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(fields)
    return c


def text(value, size=56, color=WHITE, align="MiddleCenter", bold=True):
    """A text the code fills in (or a number); words come from the dictionaries (words())."""
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "bold": bold, "raycastTarget": False}


def words(key, size=56, color=WHITE, align="MiddleCenter", bold=True):
    """A text whose words are the dictionary text of key in the player's language."""
    return [text("", size, color, align, bold), {"type": "TextHelper", "Key": key}]


def button(call, node_path=None, back_key=False):
    """A button's components: it clicks with the click sound, and with back_key the back key
    (Escape) presses it while its view is in front."""
    target = call if node_path is None else {"node": node_path, "call": call}
    comps = [{"type": "Button", "onClick": [target]} if call else {"type": "Button"},
             {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}]
    if back_key:
        comps.append({"type": "BackKeyButton"})
    return comps


def label_button(name, x, y, sprite, key, call, w=380, h=150, icon=None, active=True,
                 caption=None):
    """A wide button labelled with the dictionary text of key (or a number: caption)."""
    label = [text(caption, 50)] if caption is not None else None
    children = []
    if icon:
        children.append(node("Icon", at(-w / 2 + 80, 6, 84, 84), [image(icon, raycast=False)]))
        children.append(node("Label", at(40, 6, w - 150, h - 30), label or words(key, 50)))
    else:
        children.append(node("Label", at(0, 6, w - 40, h - 30), label or words(key, 54)))
    return node(name, at(x, y, w, h), [image(sprite, "Sliced")] + button(call), children,
                active=active)


def round_button(name, x, y, icon, call, sprite="btn_round", active=True, node_path=None,
                 extra=(), back_key=False):
    return node(name, at(x, y, 130, 138),
                [image(sprite)] + button(call, node_path, back_key) + list(extra),
                [node("Icon", at(0, 6, 84, 84), [image(icon, raycast=False)])], active=active)


def close_button(x, y, call):
    """The close box in a dialog's corner; the back key presses it."""
    return node("Close", at(x, y, 96, 104), [image("btn_close")] + button(call, back_key=True))


def dumps(v, indent=0):
    """JSON with objects one key a line and short lists of plain values on one line."""
    pad = " " * indent
    if isinstance(v, dict):
        if not v:
            return "{}"
        items = ['%s  %s: %s' % (pad, json.dumps(k), dumps(x, indent + 2)) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        flat = json.dumps(v)
        if all(not isinstance(x, dict) for x in v) and len(flat) <= 90:
            return flat
        return "[\n" + ",\n".join(pad + "  " + dumps(x, indent + 2) for x in v) + "\n" + pad + "]"
    return json.dumps(v)


def write(name, tree):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dumps(tree) + "\n")


# --- pieces -------------------------------------------------------------------------------

def square_cell():
    # A tile: the body carries the picture (a whole tile), the picture's image is the hit area.
    return node("SquareCell", at(0, 0, TILE_W, 120, anchor=(0, 0)),
                [{"type": "SquareCell", "tranBody": "Body"}],
                [node("Body", at(0, 0, TILE_W, 120),
                      children=[node("Icon", at(0, 0, TILE_W, 120),
                                     [image(), {"type": "TileView"},
                                      {"type": "FingerOperation", "cell": ""}])])])


def fly_star():
    return node("FlyStar", at(0, 0, 70, 70), [image("star", raycast=False),
                                              {"type": "StarMove"}])


def clock_star(name, x, threshold, path):
    return node(name, at(x, 0, 90, 90), [{"type": "Star", "starGray": path + "/Gray",
                                          "starLight": path + "/Light",
                                          "timePrecent": threshold}],
                [node("Gray", stretch(), [image("star_empty", raycast=False)]),
                 node("Light", stretch(), [image("star", raycast=False)], active=False)])


def alpha_bg():
    return node("AlphaBg", stretch(), [image("white", color="#000000b4")])


# --- the board ----------------------------------------------------------------------------

STAR_THRESHOLDS = [0.0, 0.4, 0.7]
BAR_W = 760


def game_board():
    floors = []
    for n in range(1, 7):
        size = 10 - n
        floors.append(node("Floor%d" % n,
                           at((n - 1) * TILE_W / 2, (n - 1) * TILE_H / 2, size * TILE_W,
                              size * TILE_H, anchor=(0, 0), pivot=(0, 0)),
                           [{"type": "FloorMaker", "cell": "UI/SquareCell", "level": n}]))
    slots = []
    for i in range(8):
        slots.append(node("Slot%d" % i, at((i - 3.5) * 124, 0, 120, 120),
                          [image("tray_slot", "Sliced", raycast=False)]))
    stars = [clock_star("Star%d" % (i + 1), -BAR_W / 2 + BAR_W * t, t, "Top/Clock/Star%d" % (i + 1))
             for i, t in enumerate(STAR_THRESHOLDS)]

    def prop(name, x, icon, call, kind):
        # The count the player holds; at none a plus says the shop has more.
        path = "Props/%s/Body/" % name
        count = node("Count", at(68, 72, 70, 70),
                     [image("red_dot", raycast=False)],
                     [node("Amount", stretch(), [text("0", 40)]),
                      node("Plus", stretch(), [image("badge_plus", raycast=False)],
                           active=False)])
        # Until the level it is offered from, a lock stands in for the count.
        lock = node("Lock", at(68, 72, 70, 70), [image("icon_lock", raycast=False)],
                    active=False)
        amount = node("Counter", stretch(),
                      [{"type": "ItemAmount", "itemType": kind, "amountText": path + "Count/Amount",
                        "add": path + "Count/Plus", "lockObj": path + "Lock",
                        "unlockObj": path + "Count"}])
        return node(name, at(x, 0, 190, 200), button(call, ""),
                    [node("Body", at(0, 0, 190, 200),
                          [image("btn_round_green", raycast=True), {"type": "Wiggle"}],
                          [node("Icon", at(0, 8, 120, 120), [image(icon, raycast=False)]),
                           count, lock, amount])])

    top = node("Top", at(0, -30, 1080, 300, anchor=(0.5, 1), pivot=(0.5, 1)), children=[
        round_button("Pause", -440, 60, "icon_pause", "GameBoard.OnPauseClick",
                     sprite="btn_round_orange", node_path="", extra=[{"type": "Wiggle"}],
                     back_key=True),
        node("Level", at(0, 80, 640, 100), [text("", 70)]),
        round_button("Piggy", 440, 60, "icon_piggy", "GameBoard.OnPiggyClick", active=False,
                     node_path=""),
        node("Clock", at(30, -70, BAR_W, 48),
             [image("progress_back", "Sliced", raycast=False),
              {"type": "ProgressBar", "sliderfg": "Top/Clock/Fill", "t": 0.2,
               "Stars": ["Top/Clock/Star%d" % i for i in (1, 2, 3)]}],
             [node("Icon", at(-BAR_W / 2 - 60, 0, 90, 90), [image("clock", raycast=False)]),
              node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0],
                            "size": [-12, -12]},
                   [image("progress_fill", "Filled", raycast=False, fillMethod="Horizontal",
                          fillOrigin=0, fillAmount=1.0)])] + stars),
    ])
    board = node("Board", at(0, 110, 9 * TILE_W, 9 * TILE_H + 10), children=[
        node("Floors", stretch(), [{"type": "FloorController",
                                    "curve": [[0, 0, 0, 2.2], [0.7, 0.96, 0.6, 0.6],
                                              [1, 1, 0, 0]],
                                    "removeOffset": [[-200, 0], [0, 200], [200, 0], [0, -200]],
                                    "storeCellController": "Tray",
                                    "showBoard": "Board/ShowBoard"}], floors),
        node("ShowBoard", stretch()),
    ])
    tray = node("Tray", at(0, 470, 1040, 180, anchor=(0.5, 0)),
                [image("tray", "Sliced", raycast=False),
                 {"type": "StoreCellController", "showBoard": "Board/ShowBoard",
                  "progressBar": "Top/Clock", "star": "UI/FlyStar", "StarTarget": "Top/Piggy",
                  "curve": [[0, 0, 0, 2], [1, 1, 0, 0]]}],
                [node("Slots", stretch(), children=slots),
                 node("Extra", at(3.5 * 124, 0, 120, 120), [{"type": "ExtraCell", "Add": "Tray/Extra/Add"}],
                      [node("Add", at(0, 0, 120, 120),
                            [image("extra_slot")] + button("ExtraCell.OnAddClick", "Tray/Extra"))])])
    props = node("Props", at(0, 230, 1000, 220, anchor=(0.5, 0)),
                 [{"type": "PropButtonAnim",
                   "animator": ["Props/Undo/Body", "Props/Tip/Body", "Props/Shuffle/Body",
                                "Top/Pause"]}],
                 [prop("Undo", -300, "undo", "GameBoard.Revoke", "Revoke"),
                  prop("Tip", 0, "hint", "GameBoard.Tip", "Tips"),
                  prop("Shuffle", 300, "shuffle", "GameBoard.ResetBoard", "Refresh")])
    return node("GameBoard", stretch(),
                [{"type": "GameBoard", "cellController": "Tray",
                  "trayCells": ["Tray/Slots/Slot%d" % i for i in range(8)],
                  "RevokeTran": "Props/Undo/Body", "TipTran": "Props/Tip/Body",
                  "SceneImage": "Background", "levelLabel": "Top/Level",
                  "floorController": "Board/Floors", "progressbar": "Top/Clock",
                  "refreshIcon": "Props/Shuffle/Body/Icon", "piggyButton": "Top/Piggy",
                  "game_board_guide_pos": ["Props/Undo", "Props/Tip", "Props/Shuffle",
                                           "Board"]}],
                [node("Background", stretch(), [image(color="#9fd3ef")]), top, board, tray,
                 props])


# --- dialogs ------------------------------------------------------------------------------

def panel(title_key, w, h, children):
    """A dialog's panel under its ribbon; the title is the dictionary text of title_key, or
    filled in by the dialog when None."""
    title = words(title_key, 64) if title_key else [text("", 64)]
    return node("Panel", at(0, 40, w, h), [image("panel", "Sliced")],
                [node("Ribbon", at(0, h / 2 - 10, w - 120, 150), [image("ribbon", "Sliced")],
                      [node("Title", at(0, 12, w - 220, 110), title)])] + children)


def win_dialog():
    stars = []
    for i, (x, y) in enumerate([(-230, 0), (0, 40), (230, 0)]):
        stars.append(node("Star%d" % (i + 1), at(x, y, 190, 190),
                          [image("star_empty", raycast=False)],
                          [node("Lit", stretch(), [image("star", raycast=False)],
                                active=False)]))
    body = [node("Stars", at(0, 190, 700, 260), children=stars),
            label_button("Next", 0, -60, "btn_green", "xiayiguan", "WinDialog.OnNextClick",
                         icon="icon_next"),
            label_button("Again", 0, -240, "btn_blue", "WinDialog_Panel_Again_Label",
                         "WinDialog.OnAgainClick",
                         icon="icon_back"),
            round_button("Home", -330, -400, "icon_home", "WinDialog.OnHomeClick",
                         sprite="btn_round_orange"),
            round_button("Spin", 0, -400, "icon_spin", "WinDialog.OnSpinClick", active=False),
            round_button("Theme", 330, -400, "icon_theme", "WinDialog.OnThemeClick",
                         active=False)]
    return node("WinDialog", stretch(),
                [{"type": "WinDialog", "nextButton": "Panel/Next", "spinButton": "Panel/Spin",
                  "themeButton": "Panel/Theme",
                  "stars": ["Panel/Stars/Star%d/Lit" % i for i in (1, 2, 3)]}],
                [panel("WinDialog_Content_Bg_Title", 860, 1060, body)])


def lose_dialog():
    body = [node("Message", at(0, 170, 700, 200),
                 words("LoseDialog_Content_Paper_Tip", 54, DARK, bold=False)),
            label_button("Again", 0, -60, "btn_green", "LoseDialog_Panel_Again_Label",
                         "LoseDialog.OnAgainClick", w=440, icon="icon_back"),
            round_button("Home", -330, -330, "icon_home", "LoseDialog.OnHomeClick",
                         sprite="btn_round_orange"),
            round_button("Spin", 0, -330, "icon_spin", "LoseDialog.OnSpinClick", active=False),
            round_button("Theme", 330, -330, "icon_theme", "LoseDialog.OnThemeClick",
                         active=False)]
    return node("LoseDialog", stretch(), [{"type": "LoseDialog", "spinButton": "Panel/Spin",
                                           "themeButton": "Panel/Theme"}],
                [panel("LoseDialog_Content_Bg_Title", 860, 900, body)])


def revive_dialog():
    body = [node("Heart", at(0, 200, 150, 150), [image("heart", raycast=False)]),
            node("Message", at(0, 60, 700, 120),
                 words("ReviveDialog_Panel_Message", 46, DARK, bold=False)),
            label_button("Video", 0, -110, "btn_green", "ReviveDialog_Content_Bottom_Revive_Text",
                         "ReviveDialog.Revive", icon="video"),
            label_button("Coins", 0, -280, "btn_orange", None, "ReviveDialog.ReviveCoin",
                         icon="coin", caption="300"),
            close_button(370, 440, "ReviveDialog.Close")]
    return node("ReviveDialog", stretch(), [{"type": "ReviveDialog"}],
                [panel("ReviveDialog_Panel_Ribbon_Title", 860, 960, body)])


def add_square_bar_dialog():
    body = [node("Slot", at(0, 170, 160, 160), [image("extra_slot", raycast=False)]),
            node("Message", at(0, 30, 700, 120),
                 words("AddSquareBarDialog_Content_Label", 46, DARK, bold=False)),
            label_button("Video", 0, -150, "btn_green", "AddSquareBarDialog_Content_CoinBtn_Text",
                         "AddSquareBarDialog.OnAdClick", icon="video"),
            close_button(370, 380, "AddSquareBarDialog.OnCloseClick")]
    return node("AddSquareBarDialog", stretch(), [{"type": "AddSquareBarDialog"}],
                [panel("AddSquareBarDialog_Content_Bg_Title", 860, 840, body)])


def pause_dialog():
    body = [label_button("Resume", 0, 140, "btn_green", "PauseDialog_Panel_Resume_Label",
                         "PauseDialog.OnResumeClick", icon="icon_play"),
            label_button("Again", 0, -30, "btn_blue", "PauseDialog_Panel_Again_Label",
                         "PauseDialog.OnAgainClick", icon="icon_back"),
            label_button("Home", 0, -200, "btn_orange", "PauseDialog_Panel_Home_Label",
                         "PauseDialog.OnHomeClick", icon="icon_home"),
            node("Coin", at(0, -350, 380, 120), [image("btn_green", "Sliced")] + button(None),
                 [node("Icon", at(-110, 4, 84, 84), [image("video", raycast=False)]),
                  node("Amount", at(50, 4, 220, 90), [text("+0", 50)])], active=False),
            round_button("Theme", -260, -350, "icon_theme", "PauseDialog.OnThemeClick",
                         active=False),
            round_button("Help", 0, -350, "icon_help", "PauseDialog.OnHelpClick", active=False),
            round_button("Spin", 260, -350, "icon_spin", "PauseDialog.OnSpinClick",
                         active=False),
            close_button(370, 400, "PauseDialog.OnResumeClick")]
    return node("PauseDialog", stretch(),
                [{"type": "PauseDialog", "title": "Panel/Ribbon/Title",
                  "getcoin": "Panel/Coin/Amount", "coinButton": "Panel/Coin",
                  "themeButton": "Panel/Theme", "helpButton": "Panel/Help",
                  "spinButton": "Panel/Spin"}],
                [panel(None, 860, 880, body)])


if __name__ == "__main__":
    write("SquareCell", square_cell())
    write("FlyStar", fly_star())
    write("AlphaBg", alpha_bg())
    write("GameBoard", game_board())
    write("WinDialog", win_dialog())
    write("LoseDialog", lose_dialog())
    write("ReviveDialog", revive_dialog())
    write("AddSquareBarDialog", add_square_bar_dialog())
    write("PauseDialog", pause_dialog())
