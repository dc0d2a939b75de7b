#!/usr/bin/env python3
"""Writes the piggy-bank template (assets/UI/PiggyBankDialog.json) in the look of the level
dialogs. Run from the repository root: python3 tools/ui/economy_templates.py. The output is
committed; the build never runs this.
"""
from board_templates import (DARK, at, button, close_button, image, node, panel, stretch, text,
                             words, write)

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


if __name__ == "__main__":
    import json
    import os
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    with open(os.path.join(root, "PigConfig.json")) as f:
        row = json.load(f)["PigConfig"]["Values"][0]
    write("PiggyBankDialog", piggy_bank_dialog(row[0] / row[1] if row[1] > 0 else 0.0))
