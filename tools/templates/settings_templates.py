#!/usr/bin/env python3
"""Writes the settings family's templates into assets/UI (run by hand; output committed): the
settings, rate-us, help, rules and QR code dialogs, the house-ad dialog and its blocking dim
layer. They share the look of the result dialogs: a panel under a ribbon title, a red close
button at its top right that the back key presses, green/blue/orange buttons with a white glyph
and a bold label."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "ui"))
from focus_marks import focus_dialog  # noqa: E402
from home_templates import (button, image, label, node, rect, stretch, text,  # noqa: E402
                            write)

INK = "#2a4d69"


def ribbon(key):
    return node("Ribbon", rect((0, 0), (740, 150), (0.5, 1), (0.5, 0.5)),
                [image("ribbon", sliced=True)],
                [label("Title", key, rect((0, 12), (640, 110)), 64)])


def close_button(call, pos):
    return button("Close", rect(pos, (96, 104)), "btn_close", call, back_key=True)


def wide_button(name, pos, sprite, call, icon, key, size=(380, 150)):
    return button(name, rect(pos, size), sprite, call, sliced=True, children=[
        node("Icon", rect((-size[0] / 2 + 80, 6), (84, 84)), [image(icon, raycast=False)]),
        label("Label", key, rect((40, 6), (size[0] - 150, 120)), 46),
    ])


def switch_row(name, pos, icon_on, icon_off, key_on, key_off, player):
    """A toggle row: the on or off state shows its icon, text and switch picture."""
    def state(state_name, icon, key, sprite, active):
        return node(state_name, stretch(), [], [
            node("Icon", rect((-250, 0), (84, 84)), [image(icon, "#2a4d69", raycast=False)]),
            label("Label", key, rect((-20, 0), (330, 110)), 50, INK),
            node("Switch", rect((230, 0), (140, 80)), [image(sprite, raycast=False)]),
        ], active=active)
    return node(name, rect(pos, (700, 150)), [
        image("panel_inner", sliced=True),
        {"type": "Toggle", "isOn": True},
        {"type": "SettingToggle", "onNode": name_path(name, "On"),
         "offNode": name_path(name, "Off")},
        {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}], [
        state("On", icon_on, key_on, "toggle_on", True),
        state("Off", icon_off, key_off, "toggle_off", False),
    ])


def name_path(*parts):
    return "/".join(("Panel",) + parts)


def with_component(n, component):
    n["components"].append(component)
    return n


def setting_dialog():
    """The two switches, the help and rate-us buttons, then the theme (while the game has a theme
    dialog) and the account panel's about page (while feedback is supported)."""
    return node("SettingDialog", stretch(), [
        {"type": "SettingDialog", "MusicToggle": "Panel/Music", "VideoToggle": "Panel/Sound",
         "Feedback": "Panel/About"}], [
        node("Panel", rect((0, 40), (860, 900)), [image("panel", sliced=True)], [
            ribbon("SettingDialog_Content_bg_Text"),
            switch_row("Music", (0, 250), "icon_music", "icon_music_off",
                       "SettingDialog_Content_SettingBtn_MusicBtn_ON_Text",
                       "SettingDialog_Content_SettingBtn_MusicBtn_OFF_Text", "music"),
            switch_row("Sound", (0, 80), "icon_sound", "icon_sound_off",
                       "SettingDialog_Content_SettingBtn_VideoBtn_ON_Text",
                       "SettingDialog_Content_SettingBtn_VideoBtn_OFF_Text", "sound"),
            wide_button("Help", (-180, -100), "btn_blue", "SettingDialog.OnHelpClick",
                        "icon_help", "SettingDialog_Content_SettingBtn_HelpBtn_Text",
                        (340, 150)),
            wide_button("Evaluate", (180, -100), "btn_orange", "SettingDialog.OnEvaluateClick",
                        "icon_star", "SettingDialog_Content_SettingBtn_EvaluateBtn_Text",
                        (340, 150)),
            # Shown only while the game has a theme dialog: a question of the dialog's table.
            with_component(wide_button("Theme", (-180, -280), "btn_green",
                                       "SettingDialog.OnThemeClick", "icon_theme",
                                       "MainBoard_Top_ThemeBtn_Text", (340, 150)),
                           {"type": "ShowByFunc", "InvokeTarget": "", "FuncName": "HasTheme"}),
            button("About", rect((180, -280), (340, 150)), "btn_blue",
                   "SettingDialog.OnFeedbackClick", sliced=True, children=[
                       label("Label", "SettingDialog_Content_SettingBtn_AboutBtn_Text",
                             rect((0, 6), (300, 120)), 50)]),
            close_button("SettingDialog.OnCloseClick", (370, 400)),
        ]),
    ])


def evaluate_dialog():
    stars = []
    for i in range(5):
        x = (i - 2) * 140
        stars.append(node("Star%d" % i, rect((x, 0), (120, 120)), [
            image("white", "#00000000"),
            {"type": "Button", "onClick": [{"node": "Panel/Stars/Star%d" % i,
                                            "call": "EvaluateStar.OnClick"}]},
            {"type": "EvaluateStar", "Active": "Panel/Stars/Star%d/On" % i,
             "Unactive": "Panel/Stars/Star%d/Off" % i},
            {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}], [
            node("Off", rect((0, 0), (110, 110)), [image("star_empty", raycast=False)],
                 active=False),
            node("On", rect((0, 0), (110, 110)), [image("star", raycast=False)]),
        ]))
    return node("EvaluateDialog", stretch(), [
        {"type": "EvaluateDialog", "StarGroup": "Panel/Stars"}], [
        node("Panel", rect((0, 40), (860, 820)), [image("panel", sliced=True)], [
            ribbon("SettingDialog_Content_SettingBtn_EvaluateBtn_Text"),
            node("Tip", rect((0, 170), (720, 220)), [
                text("", 52, INK),
                {"type": "TextHelper", "Key": "EvaluateDialog_Content_EvaluateText"}]),
            node("Stars", rect((0, -20), (700, 140)), [
                {"type": "StarGroup",
                 "Stars": ["Panel/Stars/Star%d" % i for i in range(5)]}], stars),
            button("Rate", rect((0, -240), (420, 160)), "btn_green",
                   "EvaluateDialog.OnEvaluateClick", sliced=True, children=[
                       label("Label", "EvaluateDialog_Content_Btn_Text",
                             rect((0, 6), (380, 120)), 56)]),
            close_button("EvaluateDialog.OnCloseClick", (370, 360)),
        ]),
    ])


def help_dialog():
    def page(name, key, active):
        return node(name, rect((0, -30), (740, 560)), [], [
            node("Text", stretch(), [text("", 52, INK),
                                     {"type": "TextHelper", "Key": key}]),
        ], active=active)
    # One click anywhere turns the page; the second closes the dialog.
    return node("HelpDialog", stretch(), [
        image("white", "#00000000"),
        {"type": "Button", "onClick": ["HelpDialog.OnClick"]},
        {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"},
        {"type": "HelpDialog", "page1Obj": "Panel/Page1", "page2Obj": "Panel/Page2"}], [
        node("Panel", rect((0, 40), (860, 900)), [image("panel", sliced=True, raycast=False)], [
            ribbon("HelpDialog_Content_Bg_Title"),
            page("Page1", "HelpDialog_Content_Page1_Text", True),
            page("Page2", "HelpDialog_Content_Page1_Text_1", False),
            node("Continue", rect((0, -380), (740, 90)), [
                text("", 44, "#6b8aa3"),
                {"type": "TextHelper", "Key": "HelpDialog_RayCast_Text"}]),
        ]),
        # The back key closes it from either page.
        node("BackKey", rect((0, 0), (1, 1)), [
            image("white", "#00000000", raycast=False),
            {"type": "Button", "onClick": ["HelpDialog.Close"]},
            {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"},
            {"type": "BackKeyButton"}]),
    ])


def game_help_dialog():
    return node("GameHelpDialog", stretch(), [{"type": "GameHelpDialog"}], [
        node("Panel", rect((0, 40), (860, 820)), [image("panel", sliced=True)], [
            ribbon("GameHelpDialog_Content_Bg_Text"),
            node("Text", rect((0, -20), (740, 560)), [
                text("", 52, INK),
                {"type": "TextHelper", "Key": "GameHelpDialog_Content_HelpText"}]),
            close_button("GameHelpDialog.OnCloseClick", (370, 360)),
        ]),
    ])


def qr_code_dialog():
    return node("QRCodeDialog", stretch(), [
        {"type": "QRCodeDialog", "imgQRCode": "Panel/Code/Image"}], [
        node("Panel", rect((0, 40), (860, 1000)), [image("panel", sliced=True)], [
            node("Code", rect((0, 40), (620, 620)), [image("white")], [
                node("Image", stretch(10), [{"type": "RawImage", "raycastTarget": False}]),
            ]),
            node("Pos", rect((0, -380), (760, 120)), [
                text("", 50, INK),
                {"type": "TextHelper", "Key": "QRCodeDialog_Pos_Tip"}]),
            close_button("QRCodeDialog.OnCloseClick", (370, 450)),
        ]),
    ])


def tarn_ad_dialog():
    def caption(name, key, active):
        return node(name, rect((0, -330), (760, 110)), [
            text("", 44, INK), {"type": "TextHelper", "Key": key}], active=active)
    return node("TarnAdDialog", stretch(), [
        {"type": "TarnAdDialog", "img": "Panel/Picture", "QRCode": "Panel/Code/Image",
         "btnBack": "Panel/Close", "goInstall": "Panel/Install", "goView": "Panel/View"}], [
        node("Panel", rect((0, 40), (900, 1400)), [image("panel", sliced=True)], [
            node("Picture", rect((0, 330), (780, 560)),
                 [{"type": "RawImage", "raycastTarget": False}]),
            node("Code", rect((0, -90), (300, 300)), [image("white")], [
                node("Image", stretch(6), [{"type": "RawImage", "raycastTarget": False}]),
            ]),
            caption("Install", "TarnAdDialog_Content_Install_Text", False),
            caption("View", "TarnAdDialog_Content_View_Text", False),
            button("Reward", rect((0, -520), (460, 160)), "btn_green", "TarnAdDialog.GetReward",
                   sliced=True, children=[
                       label("Label", "TarnAdDialog_Content_BtnReward_Text",
                             rect((0, 6), (420, 120)), 54)]),
            close_button("TarnAdDialog.OnCloseClick", (390, 640)),
        ]),
    ])


def alpha_bg_block():
    """The dim layer of the house ad: it takes every click, so nothing behind is pressed."""
    return node("AlphaBGBlock", stretch(), [image("white", "#000000c8", raycast=True)])


if __name__ == "__main__":
    write("SettingDialog", focus_dialog(setting_dialog(), "Panel/Music"))
    write("EvaluateDialog", focus_dialog(evaluate_dialog(), "Panel/Stars/Star4"))
    write("HelpDialog", focus_dialog(help_dialog(), ""))
    write("GameHelpDialog", focus_dialog(game_help_dialog(), "Panel/Close"))
    write("QRCodeDialog", focus_dialog(qr_code_dialog(), "Panel/Close"))
    write("TarnAdDialog", focus_dialog(tarn_ad_dialog(), "Panel/Reward"))
    write("AlphaBGBlock", alpha_bg_block())
