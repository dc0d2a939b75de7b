/*
 * Runs the account panel: login, registration, password reset, real-name binding and the about
 * page, one visible at a time. Show puts the panel on the menu stack; OnUIShowArgs takes over the
 * arguments and SetData fills the widgets and picks the page. Requests go to TNPassLogin, and
 * their answers return through Reply to ReqCallback, which closes the panel or asks for binding.
 * The login callback is handed over at most once per showing, through FireOnLogin: with the result
 * on DoClose, or with none when the panel goes away otherwise.
 */
#include "game/screens/account/TNPassUI.h"

#include <ctime>
#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/TNPassLogin.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/OpenUrl.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/screens/account/TNPassCheck.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/common/WaitTip.h"

namespace ui {

using gameclient::TNPassLogin;
using kitbase::json::JObject;

namespace {

// The panel now showing, shared by all instances. Readers must expect null, both before the first
// showing and after closing.
engine::Ref<TNPassUI>& OpenPanel() {
    static engine::Ref<TNPassUI> panel;
    return panel;
}

// Empty until SetQRMaker supplies a function, so callers test it before calling it.
TNPassUI::QRMaker& Maker() {
    static TNPassUI::QRMaker maker;
    return maker;
}

// Null when there is no client or the client has no config; callers check for both through this
// one pointer.
gameclient::ClientConfig* Config() {
    gameclient::Client* client = gameclient::Client::Ins();
    return client ? client->Config.get() : nullptr;
}

bool TVMode() {
    gameclient::ClientConfig* config = Config();
    return config && config->TVMode;
}

// The channel's store forbids links out of the game in these package types.
bool OpenChannel() {
    // Without a config the type is empty and links are allowed. The search is for a case-sensitive
    // part of the name: "mybase" blocks links, "Base" doesn't.
    gameclient::ClientConfig* config = Config();
    const std::string type = config ? config->TypeName : std::string();
    return type.find("base") == std::string::npos && type.find("google") == std::string::npos;
}

void SetActive(const engine::Ref<engine::Node>& node, bool on) {
    if (engine::Node* n = node.Get()) n->SetActive(on);
}

std::string FieldText(const engine::Ref<engine::InputField>& field) {
    engine::InputField* f = field.Get();
    return f ? f->Text() : std::string();
}

// A missing toggle counts as unticked, so login and registration then stop at the consent check.
bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
    engine::Toggle* t = toggle.Get();
    return t && t->IsOn();
}

void Tip(const std::string& text) {
    CommonTip::Show(text);
}

int LocalYear() {
    const std::time_t now = static_cast<std::time_t>(engine::Clock::Current().NowUnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 100 means 2000.
    return local.tm_year + 1900;
}

}  // namespace

// --- opening ---

void TNPassUI::Show(const std::string& appId, gameclient::LoginCallback onLogin, TNPassUIType type,
                    OnCallBack onCallBack) {
    // Set before the panel opens, since the pages query TNPassLogin while they are being filled.
    TNPassLogin::SetAppID(appId);
    game::MenuStack* menu = game::MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[TNPass] no menu stack for the account panel");
        // The caller still gets an answer, an empty one, when no panel can open.
        if (onLogin) onLogin(std::nullopt);
        return;
    }
    try {
        // The number, order and types of these arguments must match the As call in OnUIShowArgs.
        menu->Overlay(std::vector<std::string>{ITEM_NAME},
                      kitbase::ui::UIArgs(appId, std::move(onLogin), type, std::move(onCallBack)));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TNPass] ") + e.what());
    }
}

void TNPassUI::ShowAbout() {
    gameclient::ClientConfig* config = Config();
    Show(config ? config->TarnAppID : std::string(), nullptr, TNPassUIType::About);
}

void TNPassUI::SetQRMaker(QRMaker maker) {
    Maker() = std::move(maker);
}

TNPassUI* TNPassUI::Opened() {
    return OpenPanel().Get();
}

void TNPassUI::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [appId, onLogin, type, onCallBack] =
        args.As<std::string, gameclient::LoginCallback, TNPassUIType, OnCallBack>();
    (void)appId;
    // A panel may be shown again, so the closing flag and the result of an earlier showing are
    // cleared; otherwise CloseGroup would do nothing and DoClose could deliver an old login.
    closing_ = false;
    OnLogin = std::move(onLogin);
    loginData.reset();
    uiType = type;
    // Stored before onCallBack runs, so Opened already answers this panel inside it.
    OpenPanel() = engine::Ref<TNPassUI>(this);
    if (onCallBack) onCallBack(this);
    SetData();
}

void TNPassUI::SetData() {
    gameclient::ClientConfig* config = Config();
    const bool service = TNPassLogin::HasService();
    // On TV the reset page is a QR code, so the button needs something that draws one.
    SetActive(goFindPasswordButton, config && config->SupportQRCode && OpenChannel() &&
                                        TNPassLogin::HasFindPassword() && (!TVMode() || Maker()));
    if (engine::Text* tip = txtTip.Get()) {
        tip->node()->SetActive(TVMode());
        tip->SetText(std::string(TNPassLogin::LoginTip));
    }
    const bool zh =
        kitbase::localization::Localization::Language() == kitbase::localization::LanguageEnum::zh;
    for (const auto& n : goCNs) SetActive(n, zh);
    for (const auto& n : goENs) SetActive(n, !zh);
    for (const auto& n : goServiceBtns) SetActive(n, service);
    SetActive(goFeedBackBtn, config && config->FeedbackURL && !config->FeedbackURL->empty());
    username = TNPassLogin::Username();
    password = TNPassLogin::Password();
    // Filled without notifying, so that loading the stored values doesn't count as typing.
    if (engine::InputField* f = inpLoginUserName.Get()) f->SetTextWithoutNotify(username);
    if (engine::InputField* f = inpLoginPassword.Get()) f->SetTextWithoutNotify(password);
    if (engine::Text* version = txtVersion.Get()) {
        // A missing version leaves just "v" on the first line; the second line carries the maker
        // text with the current local year.
        const std::string v = config && config->Version ? *config->Version : std::string();
        version->SetText(
            "v" + v + "\n<size=25>" +
            kitbase::localization::LocalizedUtil::T("TNPass_About_Maker", LocalYear()) + "</size>");
    }
    ShowUI(uiType);
}

// Switches pages by comparing each one with type, so exactly one matches a listed value. Both
// consent boxes are reloaded from the recorded consent on every switch, so a tick not yet recorded
// doesn't carry over to another page.
void TNPassUI::ShowUI(TNPassUIType type) {
    const bool agree = TNPassLogin::UserAgree();
    if (engine::Toggle* t = togLoginCheck.Get()) t->SetIsOnWithoutNotify(agree);
    if (engine::Toggle* t = togRegiserCheck.Get()) t->SetIsOnWithoutNotify(agree);
    SetActive(goLogin, type == TNPassUIType::Login);
    SetActive(goRegister, type == TNPassUIType::Register);
    SetActive(goFindPassword, type == TNPassUIType::FindPassword);
    SetActive(goBindCard, type == TNPassUIType::BindCard);
    SetActive(goAbout, type == TNPassUIType::About);
}

// --- pages ---

void TNPassUI::ShowLogin() {
    ShowUI(TNPassUIType::Login);
}

void TNPassUI::ShowRegister() {
    ShowUI(TNPassUIType::Register);
    // Set after ShowUI, which doesn't touch this node. The agreement tip needs both a channel that
    // allows links and an available service.
    SetActive(goArgeementTip, OpenChannel() && TNPassLogin::HasService());
}

// On TV the address is shown as a QR code to scan with another device; elsewhere it opens
// directly, and an empty address does nothing.
void TNPassUI::DoFindPassword() {
    if (TVMode()) {
        ShowFindPassword();
        return;
    }
    const std::string url = TNPassLogin::FindPassword();
    if (!url.empty()) engine::OpenUrl::Open(url);
}

void TNPassUI::ShowFindPassword() {
    ShowUI(TNPassUIType::FindPassword);
    engine::RawImage* image = imgQRCode.Get();
    if (!image) return;
    const std::string url = TNPassLogin::FindPassword();
    std::shared_ptr<engine::Texture> picture;
    if (Maker() && !url.empty()) picture = Maker()(url);
    if (!picture) engine::Log::Warning("[TNPass] no QR code for the reset-password page");
    // Set even when picture is null, so a code from an earlier visit doesn't stay on screen.
    image->SetTexture(std::move(picture));
}

// --- requests ---

gameclient::LoginCallback TNPassUI::Reply(bool agreed) {
    // The answer may arrive after the panel is gone, so the callback holds a Ref and not this.
    // agreed is fixed when the request is sent; toggling the box while waiting changes nothing.
    engine::Ref<TNPassUI> self(this);
    return [self, agreed](const gameclient::LoginResult& result) {
        if (TNPassUI* panel = self.Get()) {
            panel->ReqCallback(result, agreed);
        } else {
            // Without a panel the busy indicator must still go and consent still be recorded. The
            // result is dropped, as the login callback was already answered when the panel closed.
            WaitTip::Hide();
            if (agreed) TNPassLogin::SetUserAgree(true);
        }
    };
}

void TNPassUI::DoLogin() {
    username = FieldText(inpLoginUserName);
    password = FieldText(inpLoginPassword);
    const bool agreed = IsOn(togLoginCheck);
    if (auto key = TNPassCheck::Login(agreed, username, password)) {
        Tip(kitbase::localization::LocalizedUtil::T(*key));
        if (agreed) ShowUI(TNPassUIType::Login);
        return;
    }
    // Shown before the request, so that even an answer arriving at once finds the indicator up and
    // hides it.
    WaitTip::Show();
    TNPassLogin::Login(username, password, Reply(agreed));
}

void TNPassUI::DoRegister() {
    // Kept in locals, so registering leaves the username and password members as they were.
    const std::string name = FieldText(inpRegisterUserName);
    const std::string pwd = FieldText(inpRegisterPassword);
    const std::string repeated = FieldText(inpRegisterCheck);
    const bool agreed = IsOn(togRegiserCheck);
    if (auto key = TNPassCheck::Register(agreed, name, pwd, repeated)) {
        Tip(kitbase::localization::LocalizedUtil::T(*key));
        return;
    }
    WaitTip::Show();
    TNPassLogin::Register(name, pwd, Reply(agreed));
}

void TNPassUI::DoQuickLogin() {
    WaitTip::Show();
    // There is no typed input to check; the box only decides whether Reply records consent.
    TNPassLogin::QuickLogin(Reply(IsOn(togLoginCheck)));
}

void TNPassUI::ReqCallback(const std::optional<JObject>& result, bool agreed) {
    WaitTip::Hide();
    // Consent is recorded only when the player ticked its box for this request.
    if (agreed) TNPassLogin::SetUserAgree(true);
    // A failed request leaves the page and the login callback in place, so the player can try
    // again.
    if (!result) return;
    loginData = result;
    // An account with a bound card is finished, and DoClose delivers loginData. Otherwise
    // loginData waits while the binding page shows; closing that page without binding reports none
    // to the caller.
    if (TNPassLogin::isBindCard)
        DoClose();
    else
        ShowUI(TNPassUIType::BindCard);
}

void TNPassUI::DoBindCard() {
    const std::string name = FieldText(inpCardName);
    const std::string id = FieldText(inpCardID);
    // The tip is literal text, so it isn't passed through LocalizedUtil::T as in DoLogin.
    if (auto tip = TNPassCheck::BindCard(name, id)) {
        Tip(*tip);
        return;
    }
    engine::Ref<TNPassUI> self(this);
    TNPassLogin::BindCard(name, id, [self](bool bound) {
        // On failure the page stays open with what was typed, ready for another attempt.
        if (!bound) return;
        Tip("实名注册成功");
        // The success tip appears even when the panel is gone; closing, which hands over the held
        // login result, needs it alive.
        if (TNPassUI* panel = self.Get()) panel->DoClose();
    });
}

// --- links ---

void TNPassUI::DoTerms() {
    const std::string url = TNPassLogin::UserAgreement();
    gameclient::Client* client = gameclient::Client::Ins();
    // Does nothing when the address, the client or its native module is missing; DoPrivacy follows
    // the same rule.
    if (!url.empty() && client && client->Native) client->Native->OpenNativeView(url);
}

void TNPassUI::DoPrivacy() {
    const std::string url = TNPassLogin::PrivacyPolicy();
    gameclient::Client* client = gameclient::Client::Ins();
    if (!url.empty() && client && client->Native) client->Native->OpenNativeView(url);
}

void TNPassUI::DoFeedBack() {
    gameclient::ClientConfig* config = Config();
    gameclient::Client* client = gameclient::Client::Ins();
    if (config && config->FeedbackURL && !config->FeedbackURL->empty() && client && client->Native)
        client->Native->OpenNativeView(*config->FeedbackURL);
}

void TNPassUI::HideFeedBackBtn() {
    SetActive(goFeedBackBtn, false);
}

// --- closing ---

void TNPassUI::FireOnLogin(const std::optional<JObject>& result) {
    // Whoever comes first answers the caller; later calls find OnLogin empty and return.
    if (!OnLogin) return;
    // Moved out and cleared before the call, so a callback that closes or reopens the panel can't
    // be run twice. The explicit nullptr is needed because a moved-from callback isn't guaranteed
    // to be empty.
    gameclient::LoginCallback cb = std::move(OnLogin);
    OnLogin = nullptr;
    try {
        cb(result);
    } catch (const std::exception& e) {
        // Logged and not passed on, so an exception in the caller's code doesn't stop the panel
        // from closing.
        engine::Log::Error(std::string("[TNPass] the login callback failed: ") + e.what());
    }
}

void TNPassUI::DoClose() {
    // The result goes out before closing starts, because OnUIClose answers with none and would
    // otherwise be able to get in first.
    FireOnLogin(loginData);
    CloseGroup();
}

// Closes without a result of its own; OnUIClose then answers the caller with none.
void TNPassUI::OnClose() {
    CloseGroup();
}

void TNPassUI::CloseGroup() {
    // Keeps a second close request from popping the stack again while the first is under way.
    if (closing_) return;
    game::MenuStack* menu = game::MenuStack::Ins();
    if (!menu) return;
    if (const kitbase::ui::UIGroupPtr mine = menu->GroupHolding(node())) {
        // Set only once the group is found, so a failed attempt can be repeated, and before
        // BackSpecified, so that calls made during closing return early.
        closing_ = true;
        menu->BackSpecified(mine, true);
    }
}

void TNPassUI::OnUIClose() {
    // Also set when the stack closes the panel itself, so a login callback that calls DoClose
    // below doesn't ask for another close.
    closing_ = true;
    // Compared with this first, since another panel may have taken the slot meanwhile.
    if (OpenPanel().Get() == this) OpenPanel().Reset();
    FireOnLogin(std::nullopt);
}

// Covers destruction without a preceding OnUIClose. If both run, the second finds OnLogin empty
// and does nothing; the base class comes last, after the panel's own cleanup.
void TNPassUI::OnDestroy() {
    if (OpenPanel().Get() == this) OpenPanel().Reset();
    FireOnLogin(std::nullopt);
    UIBehaviour::OnDestroy();
}

// Binds names to members and to methods callable by name. The strings are independent of the
// identifiers, so renaming a member leaves its bound name unchanged, and whatever refers to a name
// must spell it exactly as here.
void TNPassUI::DescribeFields(engine::FieldTable<TNPassUI>& f) {
    f.Ref("goLogin", &TNPassUI::goLogin);
    f.Ref("goRegister", &TNPassUI::goRegister);
    f.Ref("goFindPassword", &TNPassUI::goFindPassword);
    f.Ref("goBindCard", &TNPassUI::goBindCard);
    f.Ref("goAbout", &TNPassUI::goAbout);
    f.Ref("goFindPasswordButton", &TNPassUI::goFindPasswordButton);
    f.Ref("goArgeementTip", &TNPassUI::goArgeementTip);
    f.Ref("goFeedBackBtn", &TNPassUI::goFeedBackBtn);
    f.List("goServiceBtns", &TNPassUI::goServiceBtns);
    f.Ref("inpLoginUserName", &TNPassUI::inpLoginUserName);
    f.Ref("inpLoginPassword", &TNPassUI::inpLoginPassword);
    f.Ref("inpRegisterUserName", &TNPassUI::inpRegisterUserName);
    f.Ref("inpRegisterPassword", &TNPassUI::inpRegisterPassword);
    f.Ref("inpRegisterCheck", &TNPassUI::inpRegisterCheck);
    f.Ref("inpCardName", &TNPassUI::inpCardName);
    f.Ref("inpCardID", &TNPassUI::inpCardID);
    f.Ref("imgQRCode", &TNPassUI::imgQRCode);
    f.Ref("txtTip", &TNPassUI::txtTip);
    f.Ref("txtVersion", &TNPassUI::txtVersion);
    f.Ref("togLoginCheck", &TNPassUI::togLoginCheck);
    f.Ref("togRegiserCheck", &TNPassUI::togRegiserCheck);
    f.List("goCNs", &TNPassUI::goCNs);
    f.List("goENs", &TNPassUI::goENs);
    f.Method("ShowLogin", &TNPassUI::ShowLogin);
    f.Method("ShowRegister", &TNPassUI::ShowRegister);
    f.Method("DoFindPassword", &TNPassUI::DoFindPassword);
    f.Method("DoLogin", &TNPassUI::DoLogin);
    f.Method("DoRegister", &TNPassUI::DoRegister);
    f.Method("DoQuickLogin", &TNPassUI::DoQuickLogin);
    f.Method("DoBindCard", &TNPassUI::DoBindCard);
    f.Method("DoTerms", &TNPassUI::DoTerms);
    f.Method("DoPrivacy", &TNPassUI::DoPrivacy);
    f.Method("DoFeedBack", &TNPassUI::DoFeedBack);
    f.Method("OnClose", &TNPassUI::OnClose);
}

}  // namespace ui
