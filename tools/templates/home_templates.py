#!/usr/bin/env python3
"""Writes the start-up and home-screen templates into assets/UI (run by hand; output committed):
the home background, the home screen, the level list and its cell, the remove-ads dialog, the
toast, the loading page and the desktop's quit cover. Every word a template shows is a
dictionary key (TextHelper); texts left empty are filled in by the screens."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "UI")
ATLAS = "Atlas/Common#"
# The bottom strip of the window the banner ad keeps (the desktop host's share of the height);
# pages whose content reaches the bottom end above it.
BANNER_SHARE = 0.08


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "pos": list(pos), "size": list(size)}


def stretch(margin=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0],
            "size": [-2 * margin, -2 * margin]}


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, sliced=False, raycast=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = ATLAS + sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def text(value="", size=56, color="#ffffff", align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        c["bold"] = True
    return c


def label(name, key, r, size=56, color="#ffffff", bold=True):
    return node(name, r, [text("", size, color, bold=bold), {"type": "TextHelper", "Key": key}])


def button(name, r, sprite, call, icon=None, children=(), active=True, sliced=False, sound=True,
           extra=(), back_key=False):
    """With back_key the back key (Escape) presses the button while its view is in front."""
    comps = [image(sprite, sliced=sliced), {"type": "Button", "onClick": [call]}]
    comps.extend(extra)
    if sound:
        comps.append({"type": "AutoAudioBtn", "audioClipPath": "Audio/click"})
    if back_key:
        comps.append({"type": "BackKeyButton"})
    kids = []
    if icon:
        kids.append(node("Icon", rect((0, 6), (84, 84)), [image(icon, raycast=False)]))
    kids.extend(children)
    return node(name, r, comps, kids, active)


def write(name, tree):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main_bg():
    return node("MainBG", stretch(), [
        {"type": "SkinControl", "image": "Tried"},
        {"type": "MainBGManager", "flower": "Flower", "word": "Word",
         "hide": ["Sparkle1", "Sparkle2"]}], [
        node("Back", stretch(), [image("white", "#9fd3ef", raycast=False)]),
        node("Tried", stretch(), [image(raycast=False)], active=False),
        node("Flower", rect((0, 180), (900, 900)), [image("glow", raycast=False)]),
        node("Word", rect((0, 560), (700, 500)), [image("logo", raycast=False)]),
        node("Sparkle1", rect((-380, 760), (128, 128)), [image("sparkle", raycast=False)]),
        node("Sparkle2", rect((390, 300), (128, 128)), [image("sparkle", raycast=False)]),
    ])


def main_board():
    top = (0.5, 1)
    side = lambda x, y: rect((x, y), (130, 138), top, (0.5, 1))
    return node("MainBoard", stretch(), [
        {"type": "MainBoard", "spinAnim": "Top/SpinBtn", "LevelText": "Center/Level",
         "spinRedPoint": "Top/SpinBtn/RedPoint", "giftBox": "Top/GiftBtn",
         "signBtn": "Top/SignBtn", "shopBtn": "Top/ShopBtn", "settingBtn": "Top/SettingBtn",
         "photoBtn": "Top/ThemeBtn", "guideBtn": "Bottom/HelpBtn",
         "treasureBox": "Top/TreasureBox"}], [
        node("Top", stretch(), [], [
            button("SettingBtn", side(-440, -60), "btn_round", "MainBoard.OnsettingOnclick",
                   "icon_settings", active=False),
            button("SignBtn", side(-280, -60), "btn_round", "MainBoard.OnSignClick", "icon_sign",
                   active=False),
            button("SpinBtn", side(-120, -60), "btn_round", "MainBoard.OnSpinClick", "icon_spin",
                   [node("RedPoint", rect((48, 52), (36, 36)), [image("red_dot", raycast=False)],
                         active=False)], active=False),
            button("GiftBtn", side(40, -60), "btn_round", "MainBoard.OnGiftClick", "icon_gift",
                   active=False),
            button("ShopBtn", side(280, -60), "btn_round", "MainBoard.ShopOnClick", "icon_shop"),
            button("ThemeBtn", side(440, -60), "btn_round", "MainBoard.OnPhotoClick",
                   "icon_theme"),
            # Tries a wallpaper for a video, until the next level starts.
            node("TrySkin", rect((400, -420), (150, 150), top, (0.5, 1)),
                 [{"type": "Image", "sprite": "Atlas/TrySkin#i_try_skin_5"},
                  {"type": "Button", "onClick": [{"node": "Top/TrySkin",
                                                  "call": "TrySkin.OnTryClick"}]},
                  {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"},
                  {"type": "TrySkin", "icon": "Top/TrySkin", "skinId": 5}]),
            node("Coins", rect((-330, -250), (300, 100), top, (0.5, 1)),
                 [image("panel_inner", sliced=True),
                  {"type": "ItemAmount", "itemType": "Coin", "amountText": "Top/Coins/Amount"}], [
                node("Icon", rect((-100, 0), (90, 90)), [image("coin", raycast=False)]),
                node("Amount", rect((10, 0), (140, 80)), [text("0", 50, "#5a3b1c", bold=True)]),
                button("Plus", rect((110, 0), (70, 70)), "badge_plus", "MainBoard.OnGetCoinClick"),
            ]),
            node("TreasureBox", rect((-400, -380), (200, 220), top, (0.5, 1)),
                 [{"type": "TreasureBox", "ProgressImage": "Top/TreasureBox/Bar/Fill",
                   "ProgressText": "Top/TreasureBox/Bar/Text", "ON": "Top/TreasureBox/ON",
                   "OFF": "Top/TreasureBox/OFF"}], [
                node("ON", rect((0, 30), (200, 200)), [image("glow", raycast=False)],
                     active=False),
                node("OFF", rect((0, 30), (10, 10)), active=True),
                node("Back", rect((0, 30), (130, 138)), [image("btn_round_orange", raycast=False)]),
                node("Box", rect((0, 36), (84, 84)), [image("icon_gift", raycast=False)]),
                node("Bar", rect((0, -70), (180, 44)), [image("progress_back", sliced=True,
                                                               raycast=False)], [
                    node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0],
                                  "size": [-10, -10]},
                         [dict(image("progress_fill_orange", raycast=False), imageType="Filled",
                               fillMethod="Horizontal", fillOrigin=0, fillAmount=0.0)]),
                    node("Text", stretch(), [text("0/10", 34, "#ffffff", bold=True)]),
                ]),
            ]),
            # The piggy bank's balance; a tap opens it.
            node("PigProp", rect((-400, -630), (200, 200), top, (0.5, 1)),
                 [image("white", "#00000000"),
                  {"type": "PigProp", "ps": "Top/PigProp/Icon", "Money": "Top/PigProp/Money"}], [
                node("Back", rect((0, 30), (130, 138)), [image("btn_round_green", raycast=False)]),
                node("Icon", rect((0, 36), (84, 84)), [image("icon_piggy", raycast=False)]),
                node("Money", rect((0, -70), (180, 50)), [text("0", 38, "#5a3b1c", bold=True)]),
            ]),
            button("NoAdBtn", side(440, -240), "btn_round",
                   {"node": "Top/NoAdBtn", "call": "NoAdBtn.OnClick"}, "icon_noads",
                   extra=[{"type": "NoAdBtn", "timeText": "Top/NoAdBtn/TimeText"}],
                   children=[node("TimeText", rect((0, -90), (240, 60)), [text("", 40, "#2a4d69")],
                         active=False)]),
        ]),
        node("Center", rect((0, -260), (1080, 600)), [], [
            node("Level", rect((0, 220), (900, 120)),
                 [text("", 88, "#2a4d69", bold=True)]),
            button("GameBtn", rect((0, 20), (560, 200)), "btn_green", "MainBoard.OnGameClick",
                   children=[label("Text", "MainBoard_Center_GameBtn_Text",
                                   rect((0, 8), (520, 150)), 80)], sliced=True),
        ]),
        node("Bottom", rect((0, 140), (1080, 200), (0.5, 0), (0.5, 0)), [], [
            button("MenuBtn", rect((-110, 0), (130, 138)), "btn_round_orange",
                   "MainBoard.OnMenuClick", "icon_star"),
            button("MoreGameBtn", rect((110, 0), (130, 138)), "btn_round",
                   "MainBoard.OnMoreGameClick", "icon_plus"),
            button("HelpBtn", rect((330, 0), (130, 138)), "btn_round", "MainBoard.GiodeShow",
                   "icon_help", active=False),
        ]),
    ])


def level_item():
    stars = []
    for i, x in enumerate((-42, 0, 42)):
        stars.append(node("Grey%d" % i, rect((x, -52), (40, 40)),
                          [image("star_empty", raycast=False)]))
        stars.append(node("Star%d" % i, rect((x, -52), (40, 40)), [image("star", raycast=False)]))
    # A reached level shows its number and stars; the player's current one is orange with a
    # marker pin instead of stars; a level not reached yet is grey with a lock.
    return node("LevelItem", rect((0, 0), (150, 160)), [
        image("white", "#00000000"),
        {"type": "Button", "onClick": ["LevelItem.OnClick"]},
        {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"},
        {"type": "LevelItem", "unlockObj": "Unlock", "lockObj": "Lock", "levelText": "Unlock/Text",
         "currentObj": "Unlock/Current",
         "greyStars": ["Unlock/Grey0", "Unlock/Grey1", "Unlock/Grey2"],
         "stars": ["Unlock/Star0", "Unlock/Star1", "Unlock/Star2"]}], [
        node("Unlock", stretch(), [image("level_cell", raycast=False)],
             [node("Current", stretch(), [image("level_cell_current", raycast=False)],
                   [node("Marker", rect((0, -52), (64, 64)), [image("level_marker",
                                                                    raycast=False)])],
                   active=False),
              node("Text", rect((0, 14), (140, 90)), [text("", 56, "#ffffff", bold=True)])] +
             stars),
        node("Lock", stretch(), [image("level_cell_locked", raycast=False)], active=False),
    ])


def level_board():
    return node("LevelBoard", stretch(), [
        {"type": "LevelBoard", "levelScroller": "Panel/Scroll", "starText": "Panel/Stars/Text"}], [
        node("Back", stretch(), [image("white", "#9fd3ef")]),
        # Above the banner strip at every window size: the canvas spans the whole window.
        node("Panel", {"anchorMin": [0, BANNER_SHARE], "anchorMax": [1, 1], "pos": [0, -10],
                       "size": [-80, -60]}, [image("panel", sliced=True)], [
            node("Stars", rect((0, -70), (600, 100), (0.5, 1), (0.5, 1)), [], [
                node("Icon", rect((-150, 0), (84, 84)), [image("icon_star", raycast=False)]),
                node("Text", rect((60, 0), (320, 90)), [text("", 60, "#2a4d69", "MiddleLeft",
                                                             True)]),
            ]),
            # Closes the list on a click and on the back key.
            node("CloseBtn", rect((-30, -30), (96, 104), (1, 1), (1, 1)),
                 [image("btn_close"), {"type": "MenuBackBtn"}, {"type": "Button"},
                  {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}]),
            node("Scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, -60],
                            "size": [-80, -240]}, [
                image("white", "#00000000"),
                {"type": "Mask", "showMaskGraphic": False},
                {"type": "ScrollRect", "content": "Panel/Scroll/Content", "viewport": "Panel/Scroll",
                 "horizontal": False,
                 "vertical": True, "movementType": "Clamped"},
                {"type": "RecyclingList", "itemTemplate": "UI/LevelItem", "itemSize": [150, 160],
                 "spacing": [30, 40], "columns": 5, "vertical": True}], [
                node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                 "pos": [0, 0], "size": [0, 0]}),
            ]),
        ]),
    ])


def no_ad_dialog():
    return node("NoAdDialog", stretch(), [{"type": "NoAdDialog"}], [
        node("Content", rect((0, 0), (900, 900)), [image("panel", sliced=True)], [
            label("Title", "NoAdDialog_Content_Bg_Title", rect((0, 360), (700, 110)), 70,
                  "#2a4d69"),
            node("Tip", rect((0, 80), (760, 300)), [
                text("", 50, "#2a4d69"), {"type": "TextHelper", "Key": "NoAdDialog_Content_Tip"}]),
            button("WatchBtn", rect((0, -280), (460, 170)), "btn_green", "NoAdDialog.OnClick",
                   children=[node("Icon", rect((0, 6), (96, 96)),
                                  [image("video", raycast=False)])], sliced=True),
            button("CloseBtn", rect((400, 400), (96, 104)), "btn_close", "NoAdDialog.Close",
                   back_key=True),
        ]),
    ])


def loading_board():
    return node("LoadingBoard", stretch(), [image("white", "#000000b3"), {"type": "LoadingBoard"}], [
        node("Clock", rect((0, 0), (192, 192)), [image("clock", raycast=False)]),
    ])


def common_tip():
    return node("CommonTip", rect((0, 0), (900, 150)), [
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
        {"type": "CommonTip", "canvasGroup": "", "content": "Text"}], [
        node("Back", stretch(), [image("toast", sliced=True, raycast=False)]),
        node("Text", stretch(30), [text("", 48, "#ffffff")]),
    ])


def quit_cover():
    """The desktop host's question when the game asks to quit from a window."""
    return node("QuitCover", stretch(), [image("white", "#000000b4"), {"type": "QuitCover"}], [
        node("Content", rect((0, 0), (860, 620)), [image("panel", sliced=True)], [
            label("Title", "QuitCover_Content_Title", rect((0, 150), (760, 200)), 64, "#2a4d69"),
            button("QuitBtn", rect((-200, -150), (340, 160)), "btn_orange", "QuitCover.OnQuitClick",
                   children=[label("Text", "QuitCover_Content_QuitBtn_Text",
                                   rect((0, 6), (300, 120)), 56)], sliced=True),
            button("StayBtn", rect((200, -150), (340, 160)), "btn_green", "QuitCover.OnStayClick",
                   children=[label("Text", "QuitCover_Content_StayBtn_Text",
                                   rect((0, 6), (300, 120)), 56)], sliced=True),
        ]),
    ])


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("MainBG", main_bg())
    write("MainBoard", main_board())
    write("LevelItem", level_item())
    write("LevelBoard", level_board())
    write("NoAdDialog", no_ad_dialog())
    write("CommonTip", common_tip())
    write("LoadingBoard", loading_board())
    write("QuitCover", quit_cover())
