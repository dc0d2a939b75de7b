#!/usr/bin/env python3
"""Writes the sign-in and lucky-spin templates (assets/UI/SignDialog, SignItem, SpinDialog)
in the look of the board's dialogs.

Run from the repository root: python3 tools/ui/daily_templates.py. The output is committed;
the build never runs this. Canvas units are reference pixels (1080x1920), y up.
"""
import math

from board_templates import (DARK, WHITE, at, close_button, image, label_button, node, panel,
                             stretch, text, words, write)

WHEEL = "Atlas/Wheel#"
ITEM = "Atlas/Item#"


def sign_item(w=230, h=270, name="SignItem", big=False, root=""):
    """One day: its number on a ribbon, the coins while open, the tick once taken. Its node
    references start at root, the path of the item inside the template that holds it."""
    if big:
        coin = node("Coin", at(0, -25, w - 40, 150), children=[
            node("Icon", at(-120, 0, 140, 140), [image("coin", raycast=False)]),
            node("Amount", at(80, 0, 300, 80), [text("", 60, DARK)])])
    else:
        coin = node("Coin", at(0, -25, w - 20, 190), children=[
            node("Icon", at(0, 25, 110, 110), [image("coin", raycast=False)]),
            node("Amount", at(0, -62, w - 40, 56), [text("", 44, DARK)])])
    tick = node("Tick", at(0, -25, 130, 130), [image("icon_check", color="#4caf3c", raycast=False)],
                active=False)
    return node(name, at(0, 0, w, h),
                [image("panel_inner", "Sliced", raycast=False),
                 {"type": "SignItem", "coinObj": root + "Coin", "tickObj": root + "Tick",
                  "dayText": root + "DayBack/Day", "coinText": root + "Coin/Amount"}],
                [node("DayBack", at(0, h / 2 - 36, w - 16, 64),
                      [image("ribbon", "Sliced", raycast=False)],
                      [node("Day", at(0, 4, w - 40, 56), [text("", 40, WHITE)])]),
                 coin, tick])


def sign_dialog():
    day7 = sign_item(740, 230, "Day7", big=True, root="Panel/Days/Day7/")
    day7["rect"] = at(0, -330, 740, 230)
    days = node("Days", at(0, 80, 780, 900), children=[node("Row", at(0, 300, 780, 10)), day7])
    btns = node("Btns", at(0, -470, 780, 160), children=[
        label_button("Sign", -205, 0, "btn_blue", "SignDialog_Content_Btns_SignBtn_Label",
                     "SignDialog.OnSignClick", w=390),
        label_button("Double", 205, 0, "btn_green", "SignDialog_Content_Btns_DoubleBtn_Label",
                     "SignDialog.OnDoubleClick", w=390, icon="video")])
    already = node("AlreadyGet", at(0, -470, 600, 140),
                   words("SignDialog_Content_Bg_AlreadyGet_Text", 60, DARK), active=False)
    body = [days, btns, already, close_button(400, 590, "SignDialog.OnCloseClick")]
    return node("SignDialog", stretch(),
                [{"type": "SignDialog", "itemTemplate": "UI/SignItem", "day7": "Panel/Days/Day7",
                  "itemParent": "Panel/Days/Row", "btns": "Panel/Btns",
                  "alreadyGetObj": "Panel/AlreadyGet", "signBtn": "Panel/Btns/Sign",
                  "doubleBtn": "Panel/Btns/Double", "columns": 3, "cellSize": [250, 290]}],
                [panel("SignDialog_Content_Bg_Title", 900, 1300, body)])


def spin_dialog():
    # Prize i sits at the centre of sector i, 90 + 30 + 60 i degrees counter-clockwise from +x:
    # turning the wheel clockwise by 30 + 60 i brings it under the pointer at the top.
    prizes = []
    for i in range(6):
        a = 90 + 30 + 60 * i
        r = 225
        x, y = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
        prize = node("Prize%d" % (i + 1), at(round(x, 1), round(y, 1), 150, 170), children=[
            node("Icon", at(0, 20, 110, 110), [image(ITEM + "i_item_101", raycast=False)]),
            node("Amount", at(0, -62, 150, 50), [text("", 40, DARK)])])
        prize["rect"]["rotation"] = a - 90
        prizes.append(prize)
    body = [node("Wheel", at(0, 90, 760, 760), [image(WHEEL + "wheel", raycast=False)], prizes),
            node("Hub", at(0, 90, 170, 170), [image(WHEEL + "hub", raycast=False)]),
            node("Pointer", at(0, 470, 110, 138), [image(WHEEL + "pointer", raycast=False)]),
            node("Count", at(0, -345, 700, 70), [text("", 46, DARK, bold=False)]),
            label_button("Video", 0, -480, "btn_green", "SpinDialog_Content_CoinBtn_Text",
                         "SpinDialog.OnAdClick", icon="video"),
            close_button(400, 620, "SpinDialog.OnCloseClick")]
    return node("SpinDialog", stretch(),
                [{"type": "SpinDialog", "btn": "Panel/Video", "bg": "Panel/Wheel",
                  "spinCountText": "Panel/Count"}],
                [panel("SpinDialog_Content_Bg_Title", 900, 1340, body)])


if __name__ == "__main__":
    write("SignItem", sign_item())
    write("SignDialog", sign_dialog())
    write("SpinDialog", spin_dialog())
