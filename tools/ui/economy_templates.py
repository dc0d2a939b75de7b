#!/usr/bin/env python3
"""Writes the piggy-bank template (assets/UI/PiggyBankDialog.json) in the look of the level
dialogs. Run from the repository root: python3 tools/ui/economy_templates.py. The output is
committed; the build never runs this.
"""
from focus_marks import focus_dialog, focus_items
from board_templates import (DARK, at, button, close_button, image, label_button, node, panel,
                             round_button, stretch, text, words, write)

ITEM = "Atlas/Item#i_item_%d"

BAR_W = 640


def take_out_button(index, x, on_key, call):
    """A withdrawal button: ON says it pays; OFF shows the video count still needed."""
    on = node("ON", stretch(), children=[node("Label", at(0, 6, 300, 110), words(on_key, 48))])
    off = node("OFF", stretch(), children=[
        node("Icon", at(-90, 6, 84, 84), [image("video", raycast=False)]),
        node("Watch", at(50, 6, 180, 100), [text("0/0", 50)])])
    return node("TakeOut%d" % index, at(x, -300, 340, 150),
                [image("btn_green" if index == 1 else "btn_orange", "Sliced")] + button(call),
                [on, off])


def piggy_bank_dialog(level1_at):
    marks = [node("Level%dText" % i, at(-BAR_W / 2 + BAR_W * t, -50, 160, 60),
                  [text("0", 40, DARK, bold=False)])
             for i, t in enumerate([0.0, level1_at, 1.0])]
    bar = node("Bar", at(0, 0, BAR_W, 56), [image("progress_back", "Sliced", raycast=False)],
               [node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0],
                              "size": [-12, -12]},
                     [image("progress_fill_orange", "Filled", raycast=False,
                            fillMethod="Horizontal", fillOrigin=0, fillAmount=0.0)])] + marks)
    body = [node("Pig", at(0, 250, 220, 220), [image("icon_piggy", raycast=False)]),
            node("Coins", at(0, 100, 400, 100), children=[
                node("Icon", at(-110, 0, 90, 90), [image("coin", raycast=False)]),
                node("Amount", at(40, 0, 200, 100), [text("0", 64, DARK)])]),
            node("Progress", at(0, -20, BAR_W, 56), children=[bar]),
            node("Tips", at(0, -160, 720, 120),
                 words("PiggyBankDialog_Content_Tips", 38, DARK, bold=False)),
            take_out_button(1, -190, "PiggyBankDialog_Content_CoinBtn_TakeOutBtn1_ON_Text",
                            "PiggyBankDialog.OnTakeOutClick1"),
            take_out_button(2, 190, "PiggyBankDialog_Content_CoinBtn_TakeOutBtn2_ON_Text",
                            "PiggyBankDialog.OnTakeOutClick2"),
            close_button(370, 470, "PiggyBankDialog.OnCloseClick")]
    bar_path = "Panel/Progress/Bar/"
    return node("PiggyBankDialog", stretch(),
                [{"type": "PiggyBankDialog", "CoinText": "Panel/Coins/Amount",
                  "progress": bar_path + "Fill",
                  "Level0Text": bar_path + "Level0Text", "Level1Text": bar_path + "Level1Text",
                  "Level2Text": bar_path + "Level2Text",
                  "WatchText": ["Panel/TakeOut%d/OFF/Watch" % i for i in (1, 2)],
                  "ON": ["Panel/TakeOut%d/ON" % i for i in (1, 2)],
                  "OFF": ["Panel/TakeOut%d/OFF" % i for i in (1, 2)]}],
                [panel("PiggyBankDialog_Content_Bg_Title", 860, 1020, body)])


def coin_bar(name, x, y, path, w=300):
    """The player's coins: the coin, the amount kept up to date, and a plus that opens the
    coin dialog."""
    return node(name, at(x, y, w, 100), [image("panel_inner", "Sliced"),
                                          {"type": "ItemAmount", "itemType": "Coin",
                                           "amountText": path + "/Amount"}],
                [node("Icon", at(-w / 2 + 50, 0, 90, 90), [image("coin", raycast=False)]),
                 node("Amount", at(10, 0, w - 160, 80), [text("0", 50, DARK)]),
                 node("Plus", at(w / 2 - 40, 0, 70, 70),
                      [image("badge_plus"), {"type": "AdButton", "openDialog": True},
                       {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}])])


def shop_entry(name, x, kind, enum, call):
    return node(name, at(x, -40, 250, 420),
                [image("panel_inner", "Sliced"),
                 {"type": "Props", "itemType": enum, "buyNum": 1,
                  "PriceText": "Panel/%s/Buy/Price" % name, "PorpNumText": "Panel/%s/Num" % name}],
                [node("Icon", at(0, 90, 150, 150), [image(ITEM % kind, raycast=False)]),
                 node("Num", at(0, -20, 200, 60), [text("", 46, DARK)]),
                 node("Buy", at(0, -130, 220, 110), [image("btn_green", "Sliced")] + button(call),
                      [node("Coin", at(-55, 4, 64, 64), [image("coin", raycast=False)]),
                       node("Price", at(30, 4, 110, 70), [text("0", 46)])])])


def shop_dialog():
    body = [coin_bar("Coins", 0, 300, "Panel/Coins", 340),
            shop_entry("Refresh", -270, 103, "Refresh", "ShopDialog.OnRefreshClick"),
            shop_entry("Tips", 0, 102, "Tips", "ShopDialog.OnTipsClick"),
            shop_entry("Revoke", 270, 104, "Revoke", "ShopDialog.OnRevokeClick"),
            close_button(370, 440, "ShopDialog.OnCloseClick")]
    return node("ShopDialog", stretch(),
                [{"type": "ShopDialog", "CoinText": "Panel/Coins/Amount",
                  "ProP": ["Panel/Refresh", "Panel/Tips", "Panel/Revoke"]}],
                [panel("ShopDialog_Content_Bg_Text", 860, 960, body)])


def buy_item_dialog():
    body = [node("Icon", at(0, 200, 88, 88), [image(ITEM % 102, raycast=False)]),
            node("Des", at(0, 50, 700, 140), [text("", 46, DARK, bold=False)]),
            label_button("Video", 0, -120, "btn_green", "BuyItemDialog_Content_Center_AdBtn_Text",
                         "BuyItemDialog.OnVideoGetClick", icon="video"),
            label_button("Coins", 0, -290, "btn_orange", None, "BuyItemDialog.OnCoinClick",
                         icon="coin", caption="120"),
            close_button(370, 400, "BuyItemDialog.OnCloseClick")]
    return node("BuyItemDialog", stretch(),
                [{"type": "BuyItemDialog", "itemDesLabel": "Panel/Des", "itemIcon": "Panel/Icon"}],
                [panel("BuyItemDialog_Content_Bg_Text", 860, 900, body)])


def get_coin_dialog():
    body = [node("Coin", at(0, 170, 170, 170), [image("coin", raycast=False)]),
            node("Count", at(0, 20, 600, 90), children=[
                node("Label", at(-80, 0, 260, 90),
                     words("GetCoinDialog_Content_CoinCount_Label", 50, DARK, "MiddleRight")),
                node("Value", at(110, 0, 200, 90), [text(": 0", 50, DARK, "MiddleLeft")])]),
            node("Video", at(0, -150, 380, 150),
                 [image("btn_green", "Sliced"), {"type": "AdButton", "close": True,
                                                 "local": "GetCoinDialog"}] + button(None),
                 [node("Icon", at(-110, 6, 84, 84), [image("video", raycast=False)]),
                  node("Label", at(40, 6, 230, 120),
                       words("GetCoinDialog_Content_CoinBtn_Text", 50))]),
            close_button(370, 350, "GetCoinDialog.OnCloseClick")]
    return node("GetCoinDialog", stretch(),
                [{"type": "GetCoinDialog", "countText": "Panel/Count/Value"}],
                [panel("GetCoinDialog_Content_Bg_Title", 860, 800, body)])


def item_icon():
    return node("ItemIcon", at(0, 0, 160, 200),
                [{"type": "ItemIcon", "icon": "Icon", "amountText": "Amount"}],
                [node("Back", at(0, 20, 160, 160), [image("panel_inner", "Sliced", raycast=False)]),
                 node("Icon", at(0, 20, 128, 128), [image(ITEM % 101, raycast=False)]),
                 node("Amount", at(0, -80, 160, 56), [text("", 44, DARK)])])


def get_item_dialog():
    body = [node("Grid", at(0, 60, 720, 220)),
            label_button("Ok", 0, -200, "btn_green", "GiftDialog_Content_CoinBtn_Text",
                         "GetItemDialog.OnCloseClick", icon="icon_check"),
            close_button(370, 330, "GetItemDialog.OnCloseClick")]
    return node("GetItemDialog", stretch(),
                [{"type": "GetItemDialog", "gridParent": "Panel/Grid", "template": "UI/ItemIcon"}],
                [panel("GetItemDialog_Content_Bg_Title", 860, 760, body)])


def gift_dialog():
    slots = [node("Item%d" % i, at(-270 + 180 * i, 0, 160, 200),
                  [{"type": "ItemIcon", "icon": "Panel/Items/Item%d/Icon" % i,
                    "amountText": "Panel/Items/Item%d/Amount" % i}],
                  [node("Back", at(0, 20, 160, 160), [image("panel_inner", "Sliced",
                                                            raycast=False)]),
                   node("Icon", at(0, 20, 128, 128), [image(ITEM % 101, raycast=False)]),
                   node("Amount", at(0, -80, 160, 56), [text("", 44, DARK)])])
             for i in range(4)]
    body = [node("Gift", at(0, 230, 180, 180), [image("icon_gift", raycast=False)]),
            node("Items", at(0, 20, 720, 220), children=slots),
            label_button("Video", 0, -200, "btn_green", "GiftDialog_Content_CoinBtn_Text",
                         "GiftDialog.OnVideoClick", icon="video"),
            close_button(370, 420, "GiftDialog.OnCloseClick")]
    return node("GiftDialog", stretch(),
                [{"type": "GiftDialog", "items": ["Panel/Items/Item%d" % i for i in range(4)]}],
                [panel("GiftDialog_Content_Bg_Title", 860, 940, body)])


def receive_box_dialog():
    body = [node("Box", at(0, 150, 200, 200), [image("icon_gift", raycast=False)]),
            node("Coins", at(0, -10, 400, 100), children=[
                node("Icon", at(-70, 0, 90, 90), [image("coin", raycast=False)]),
                node("Amount", at(50, 0, 160, 90), [text("100", 60, DARK)])]),
            label_button("Receive", 0, -170, "btn_green", "ReceiveBoxDialog_Content_Btn_Text",
                         "ReceiveBoxDialog.OnReceiveClick", icon="icon_check")]
    return node("ReceiveBoxDialog", stretch(), [{"type": "ReceiveBoxDialog"}],
                [panel("ReceiveBoxDialog_Content_Bg_Title", 860, 760, body)])


def free_props_dialog():
    body = [node("Props", at(0, 120, 600, 160), children=[
                node("Item%d" % i, at(-200 + 200 * i, 0, 140, 140),
                     [image(ITEM % kind, raycast=False)]) for i, kind in enumerate((104, 102, 103))]),
            node("Des", at(0, -40, 700, 120), words("FreePropsDialog_Content_Label", 42, DARK,
                                                    bold=False)),
            label_button("Ok", 0, -200, "btn_green", "GiftDialog_Content_CoinBtn_Text",
                         "FreePropsDialog.OnCloseClick", icon="icon_check"),
            close_button(370, 330, "FreePropsDialog.OnCloseClick")]
    return node("FreePropsDialog", stretch(), [{"type": "FreePropsDialog"}],
                [panel("FreePropsDialog_Content_Bg_Title", 860, 760, body)])


CELL_W, CELL_H = 230, 300
PAGE_W, PAGE_H = 760, 960


def picker_cell(kind, i, root):
    """One entry of a page: icon, name, unlock level, lock, and the frame of the entry in use
    (a wallpaper's also a tick; a tile set's a curtain sweep)."""
    x = (i % 3 - 1) * (CELL_W + 20)
    y = (1 - i // 3) * (CELL_H + 20)
    path = root + "Cell%d/" % i
    icon_size = (190, 190)
    comps = {"type": "SkinCell" if kind == "skin" else "ThemeCell", "Icon": path + "Body/Icon",
             "NameText": path + "Body/Name", "LevelText": path + "Body/Level",
             "lockObj": path + "Body/Lock", "frame": path + "Body/Frame", "obj": path + "Body"}
    extra = []
    if kind == "skin":
        comps["mask_right"] = path + "Body/Tick"
        extra.append(node("Tick", at(80, 110, 60, 60), [image("check", raycast=False)],
                          active=False))
    else:
        comps["_CurtainEffect"] = path + "Body/Curtain"
        extra.append(node("Curtain", at(0, 30, 200, 200),
                          [image("glow", raycast=False, color="#ffffff80")], active=False))
    body = node("Body", at(0, 0, CELL_W, CELL_H), [image("panel_inner", "Sliced")],
                [node("Frame", at(0, 0, CELL_W + 16, CELL_H + 16),
                      [image("frame_select", "Sliced", raycast=False)], active=False),
                 node("Icon", at(0, 30, icon_size[0], icon_size[1]), [image(raycast=False)]),
                 node("Name", at(0, -88, CELL_W - 10, 40), [text("", 30, DARK)]),
                 node("Level", at(0, -124, CELL_W - 6, 32), [text("", 22, DARK, bold=False)]),
                 node("Lock", at(0, 30, 190, 190), [image("white", color="#00000066",
                                                          raycast=False)],
                      [node("Icon", at(0, 0, 90, 90), [image("icon_lock", raycast=False)])],
                      active=False)] + extra)
    return node("Cell%d" % i, at(x, y, CELL_W, CELL_H), [comps], [body])


def picker_page(kind):
    name = "SkinGrid" if kind == "skin" else "ThemeGrid"
    field = "skinCellArr" if kind == "skin" else "themeCellArr"
    cells = [picker_cell(kind, i, "") for i in range(9)]
    return node(name, at(0, 0, PAGE_W, PAGE_H),
                [{"type": name, field: ["Cell%d" % i for i in range(9)]}], cells)


def picker_scroll(name, page, active=True):
    return node(name, at(0, -30, PAGE_W, PAGE_H),
                [image("white", color="#00000000"), {"type": "Mask", "showMaskGraphic": False},
                 {"type": "ScrollRect", "content": "Panel/%s/Content" % name,
                  "viewport": "Panel/%s" % name, "horizontal": True, "vertical": False,
                  "movementType": "Clamped"},
                 {"type": "RecyclingList", "itemTemplate": page, "itemSize": [PAGE_W, PAGE_H],
                  "spacing": [0, 0], "columns": 1, "vertical": False, "paged": True,
                  "keptLines": 1}],
                [node("Content", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                  "pos": [0, 0], "size": [0, 0]})], active=active)


def tab(name, x, key, on):
    path = "Panel/Tabs/%s/" % name
    return node(name, at(x, 0, 330, 110),
                [image("btn_grey", "Sliced"),
                 {"type": "Toggle", "isOn": on, "graphic": path + "On", "group": "Panel/Tabs"},
                 {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}],
                [node("On", stretch(), [image("btn_orange", "Sliced", raycast=False)],
                      active=on),
                 node("Label", at(0, 4, 300, 90), words(key, 44))])


def theme_dialog():
    dots = [node("Dot%d" % i, at((i - 2.5) * 50, 0, 36, 36), [image("dot_off", raycast=False)],
                 [node("Lit", stretch(), [image("dot_on", raycast=False)], active=False)])
            for i in range(6)]
    body = [node("Tabs", at(0, 590, 700, 110), [{"type": "ToggleGroup"}],
                 [tab("Skin", -175, "ThemeDialog_Content_BelowTogle_SkinBtn_Text", True),
                  tab("Theme", 175, "ThemeDialog_Content_BelowTogle_ThemeBtn_Text", False)]),
            picker_scroll("SkinScroll", "UI/SkinGrid"),
            picker_scroll("ThemeScroll", "UI/ThemeGrid", active=False),
            node("Dots", at(0, -560, 400, 50), [{"type": "ScrollRectPoints"}], dots),
            close_button(410, 720, "ThemeDialog.OnCloseClick")]
    return node("ThemeDialog", stretch(),
                [{"type": "ThemeDialog", "SkinScroller": "Panel/SkinScroll",
                  "ThemeScroller": "Panel/ThemeScroll", "skinToggle": "Panel/Tabs/Skin",
                  "themeToggle": "Panel/Tabs/Theme", "_ScrollRectPoints": "Panel/Dots"}],
                [panel("ThemeDialog_Content_Bg_Title", 940, 1500, body)])


def get_skin_dialog():
    body = [node("TitleSkin", at(0, 270, 700, 70),
                 words("GetSkinDialog_Content_Bg_NewSkin", 50, DARK), active=False),
            node("TitleTheme", at(0, 270, 700, 70),
                 words("GetSkinDialog_Content_Bg_NewTheme", 50, DARK), active=False),
            node("Icon", at(0, 100, 220, 220), [image(raycast=False)]),
            node("Name", at(0, -40, 700, 70), [text("", 50, DARK)]),
            node("Des", at(0, -120, 720, 90), [text("", 38, DARK, bold=False)]),
            label_button("Video", 0, -280, "btn_green", "GetSkinDialog_Content_VideoBtn_Text",
                         "GetThemeDialog.OnLookVideoClick", icon="video"),
            close_button(370, 450, "GetThemeDialog.OnCloseClick")]
    return node("GetSkinDialog", stretch(),
                [{"type": "GetThemeDialog", "itemNameText": "Panel/Name",
                  "itemDesText": "Panel/Des", "itemIconImg": "Panel/Icon",
                  "titleTheme": "Panel/TitleTheme", "titleSkin": "Panel/TitleSkin"}],
                [panel("BuySkinDialog_Content_Bg_Title", 860, 1000, body)])


def focus_items_of(page):
    focus_items(page, None, "")
    return page


if __name__ == "__main__":
    import json
    import os
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    with open(os.path.join(root, "PigConfig.json")) as f:
        row = json.load(f)["PigConfig"]["Values"][0]
    level1_at = row[0] / row[1] if row[1] > 0 else 0.0
    write("PiggyBankDialog", focus_dialog(piggy_bank_dialog(level1_at), "Panel/TakeOut1"))
    write("ShopDialog", focus_dialog(shop_dialog(), "Panel/Refresh/Buy"))
    write("BuyItemDialog", focus_dialog(buy_item_dialog(), "Panel/Video"))
    write("GetCoinDialog", focus_dialog(get_coin_dialog(), "Panel/Video"))
    write("ItemIcon", item_icon())
    write("GetItemDialog", focus_dialog(get_item_dialog(), "Panel/Ok"))
    write("GiftDialog", focus_dialog(gift_dialog(), "Panel/Video"))
    write("ReceiveBoxDialog", focus_dialog(receive_box_dialog(), "Panel/Receive"))
    write("FreePropsDialog", focus_dialog(free_props_dialog(), "Panel/Ok"))
    write("SkinGrid", focus_items_of(picker_page("skin")))
    write("ThemeGrid", focus_items_of(picker_page("theme")))
    write("ThemeDialog", focus_dialog(theme_dialog(), "Panel/Tabs/Skin"))
    write("GetSkinDialog", focus_dialog(get_skin_dialog(), "Panel/Video"))
