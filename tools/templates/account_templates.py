#!/usr/bin/env python3
"""Writes the account panel's template, assets/UI/TNPass.json (run by hand; output committed):
the login, register, reset-password, real-name and about pages on one panel. Every word it shows
is a dictionary key (TextHelper); texts left empty are filled in by the panel."""
from home_templates import button, image, label, node, rect, stretch, text, write

INK = "#2a4d69"
LINK = "#2f80c8"
ROOT = "Content/"


def field(name, y, placeholder_key, password=False, limit=16):
    """A text field: a light box, the typed text (masked for passwords) and its placeholder."""
    comp = {"type": "InputField", "textComponent": name + "/Text",
            "placeholder": name + "/Placeholder", "characterLimit": limit}
    if password:
        comp["contentType"] = "Password"
    return node(name.split("/")[-1], rect((0, y), (760, 130)),
                [image("panel_inner", sliced=True), comp], [
                    node("Text", stretch(30), [text("", 50, INK, "MiddleLeft")]),
                    node("Placeholder", stretch(30), [
                        text("", 46, "#8aa2b5", "MiddleLeft"),
                        {"type": "TextHelper", "Key": placeholder_key}]),
                ])


def check(name, y, path, key):
    """The agreement box with its words."""
    return node(name, rect((0, y), (760, 100)), [], [
        node("Box", rect((-340, 0), (80, 80)),
             [image("panel_inner", sliced=True),
              {"type": "Toggle", "graphic": path + "/Box/Check", "targetGraphic": path + "/Box"},
              {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}],
             [node("Check", rect((0, 0), (64, 64)), [image("check", raycast=False)])]),
        node("Text", rect((50, 0), (660, 100)), [
            text("", 36, INK, "MiddleLeft", bold=False), {"type": "TextHelper", "Key": key}]),
    ])


def wide(name, y, sprite, key, call, w=620, x=0, active=True, size=56):
    return button(name, rect((x, y), (w, 150)), sprite, call,
                  children=[label("Text", key, rect((0, 8), (w - 40, 120)), size)], sliced=True,
                  active=active)


def link(name, pos, key, call, w=380, active=True):
    comps_text = [text("", 40, LINK, bold=False), {"type": "TextHelper", "Key": key}]
    return node(name, rect(pos, (w, 80)), [
        image("white", "#00000000"), {"type": "Button", "onClick": [call]},
        {"type": "AutoAudioBtn", "audioClipPath": "Audio/click"}],
        [node("Text", stretch(), comps_text)], active)


def title(key, size=70):
    return label("Title", key, rect((0, 520), (800, 110)), size, INK)


def login_page():
    path = ROOT + "Login"
    return node("Login", stretch(), [], [
        title("TNPass_Login_Title"),
        field(path + "/UserName", 330, "TNPass_Login_UserName_UserNameInit"),
        field(path + "/Password", 170, "TNPass_Login_Password_PasswordInit", password=True),
        link("FindPasswordBtn", (230, 60), "TNPass_Login_FindPasswordButton",
             "TNPassUI.DoFindPassword", active=False),
        check("Agree", -50, path + "/Agree", "TNPass_Register_UserAgreement"),
        wide("LoginBtn", -210, "btn_green", "TNPass_Login_LoginButton_Text", "TNPassUI.DoLogin"),
        wide("QuickLoginBtn", -390, "btn_blue", "TNPass_Login_QuickLoginButton_Text",
             "TNPassUI.DoQuickLogin", w=390, x=-205, size=48),
        wide("RegisterBtn", -390, "btn_orange", "TNPass_Login_RegisterButton_Text",
             "TNPassUI.ShowRegister", w=390, x=205, size=48),
    ], active=False)


def register_page():
    path = ROOT + "Register"
    return node("Register", stretch(), [], [
        title("TNPass_Register_Title"),
        field(path + "/UserName", 360, "TNPass_Register_UserName_UserNameInit"),
        field(path + "/Password", 210, "TNPass_Register_Password_PasswordInit", password=True),
        field(path + "/Check", 60, "TNPass_Register_Check_PasswordInit", password=True),
        check("Agree", -80, path + "/Agree", "TNPass_Register_UserAgreement"),
        node("AgreementTip", rect((0, -170), (760, 80)), [], [
            link("TermsBtn", (-190, 0), "TNPass_About_TermsButton_Text", "TNPassUI.DoTerms"),
            link("PrivacyBtn", (190, 0), "TNPass_About_PrivacyButton_Text", "TNPassUI.DoPrivacy"),
        ], active=False),
        wide("RegisterBtn", -310, "btn_green", "TNPass_Login_RegisterButton_Text",
             "TNPassUI.DoRegister"),
        link("BackBtn", (0, -450), "TNPass_Register_BackButton_Text", "TNPassUI.ShowLogin",
             w=500),
    ], active=False)


def find_password_page():
    return node("FindPassword", stretch(), [], [
        title("TNPass_FindPassword_Title"),
        node("Frame", rect((0, 90), (560, 560)), [image("white", "#ffffff")], [
            node("QRCode", rect((0, 0), (520, 520)), [{"type": "RawImage", "raycastTarget": False}]),
        ]),
        node("Tip", rect((0, -270), (800, 100)), [
            text("", 44, INK, bold=False), {"type": "TextHelper", "Key": "TNPass_FindPassword_Tip"}]),
        link("BackBtn", (0, -430), "TNPass_Register_BackButton_Text", "TNPassUI.ShowLogin", w=500),
    ], active=False)


def bind_card_page():
    path = ROOT + "BindCard"
    return node("BindCard", stretch(), [], [
        title("TNPass_BindCard_Title", 58),
        node("Tip", rect((0, 370), (800, 140)), [
            text("", 40, INK, bold=False), {"type": "TextHelper", "Key": "TNPass_BindCard_Tip"}]),
        field(path + "/Name", 200, "TNPass_BindCard_Name_Init", limit=20),
        field(path + "/CardID", 40, "TNPass_BindCard_ID_Init", limit=18),
        wide("BindBtn", -200, "btn_green", "TNPass_BindCard_Button_Text", "TNPassUI.DoBindCard"),
    ], active=False)


def about_page():
    return node("About", stretch(), [], [
        title("TNPass_About_Title"),
        node("Logo", rect((0, 270), (420, 300)), [image("logo", raycast=False)]),
        node("Version", rect((0, 40), (800, 140)), [text("", 48, INK, bold=False)]),
        node("Health", rect((0, -90), (820, 120)), [
            text("", 34, INK, bold=False), {"type": "TextHelper", "Key": "TNPass_About_Health"}],
             active=False),
        wide("FeedBackBtn", -240, "btn_green", "TNPass_About_FeedBackButton_Text",
             "TNPassUI.DoFeedBack", active=False),
        link("TermsBtn", (-200, -400), "TNPass_About_TermsButton_Text", "TNPassUI.DoTerms"),
        link("PrivacyBtn", (200, -400), "TNPass_About_PrivacyButton_Text", "TNPassUI.DoPrivacy"),
    ], active=False)


def tn_pass():
    r = ROOT
    panel = {
        "type": "TNPassUI",
        "goLogin": r + "Login", "goRegister": r + "Register",
        "goFindPassword": r + "FindPassword", "goBindCard": r + "BindCard", "goAbout": r + "About",
        "goFindPasswordButton": r + "Login/FindPasswordBtn",
        "goArgeementTip": r + "Register/AgreementTip", "goFeedBackBtn": r + "About/FeedBackBtn",
        "goServiceBtns": [r + "Login/LoginBtn", r + "Login/QuickLoginBtn", r + "Login/RegisterBtn",
                          r + "Register/RegisterBtn", r + "Register/AgreementTip",
                          r + "BindCard/BindBtn", r + "About/TermsBtn", r + "About/PrivacyBtn"],
        "inpLoginUserName": r + "Login/UserName", "inpLoginPassword": r + "Login/Password",
        "inpRegisterUserName": r + "Register/UserName",
        "inpRegisterPassword": r + "Register/Password", "inpRegisterCheck": r + "Register/Check",
        "inpCardName": r + "BindCard/Name", "inpCardID": r + "BindCard/CardID",
        "imgQRCode": r + "FindPassword/Frame/QRCode", "txtTip": r + "TVTip",
        "txtVersion": r + "About/Version",
        "togLoginCheck": r + "Login/Agree/Box", "togRegiserCheck": r + "Register/Agree/Box",
        "goCNs": [r + "About/Health"], "goENs": [],
    }
    return node("TNPass", stretch(), [image("white", "#000000b4"), panel], [
        node("Content", rect((0, 0), (960, 1300)), [image("panel", sliced=True)], [
            login_page(), register_page(), find_password_page(), bind_card_page(), about_page(),
            node("TVTip", rect((0, -590), (880, 90)), [text("", 32, INK, bold=False)],
                 active=False),
            button("CloseBtn", rect((440, 610), (96, 104)), "btn_close", "TNPassUI.OnClose",
                   back_key=True),
        ]),
    ])


if __name__ == "__main__":
    write("TNPass", tn_pass())
