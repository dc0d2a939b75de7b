#pragma once
// TNPassUI: the account panel ("UI/TNPass"): login, registration, visitor login, real-name
// binding, the reset-password page and an about page. It checks the input (TNPassCheck) and
// then calls the account client TNPassLogin. OnLogin fires exactly once per opening: with the
// login result when the panel completes (DoClose), with none when it closes any other way.
// Password fields are masked, also when filled with the kept password; nothing typed is logged.
// Buttons whose address is not set are hidden.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/LoginModule.h"
#include "client/TNPassScreens.h"
#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "json/JObject.h"

namespace engine {
class InputField;
class RawImage;
class Text;
class Texture;
class Toggle;
}  // namespace engine

namespace ui {

using gameclient::TNPassUIType;

class TNPassUI : public kitbase::ui::UIBehaviour, public kitbase::ui::IUIShowArgs {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<TNPassUI>& f);
    static constexpr const char* ITEM_NAME = "UI/TNPass";
    using OnCallBack = std::function<void(TNPassUI*)>;
    // Makes the picture of a QR code of a text (black on white), or null.
    using QRMaker = std::function<std::shared_ptr<engine::Texture>(const std::string& text)>;

    // Sets the app id, then overlays the panel (no dim layer) on the menu stack.
    static void Show(const std::string& appId, gameclient::LoginCallback onLogin, TNPassUIType type,
                     OnCallBack onCallBack = nullptr);
    // The about page with the configured app id (the settings dialog's entry).
    static void ShowAbout();
    static void SetQRMaker(QRMaker maker);  // the find-password page's picture
    static TNPassUI* Opened();              // the panel on the stack, or null

    gameclient::LoginCallback OnLogin;

    // --- pages and controls (template fields) ---
    engine::Ref<engine::Node> goLogin, goRegister, goFindPassword, goBindCard, goAbout;
    engine::Ref<engine::Node> goFindPasswordButton, goArgeementTip, goFeedBackBtn;
    // Buttons that talk to the account service, and the licence and privacy buttons: hidden
    // without an account address.
    std::vector<engine::Ref<engine::Node>> goServiceBtns;
    engine::Ref<engine::InputField> inpLoginUserName, inpLoginPassword;
    engine::Ref<engine::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
    engine::Ref<engine::InputField> inpCardName, inpCardID;
    engine::Ref<engine::RawImage> imgQRCode;
    engine::Ref<engine::Text> txtTip, txtVersion;
    engine::Ref<engine::Toggle> togLoginCheck, togRegiserCheck;
    std::vector<engine::Ref<engine::Node>> goCNs, goENs;

    std::string username, password;                   // last taken from the login fields
    std::optional<kitbase::json::JObject> loginData;  // the last login result
    TNPassUIType uiType = TNPassUIType::Login;

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void SetData();
    void ShowUI(TNPassUIType type);
    void ShowLogin();
    void ShowRegister();
    void DoFindPassword();
    void ShowFindPassword();
    void DoLogin();
    void DoRegister();
    void DoQuickLogin();
    void DoBindCard();
    void DoTerms();
    void DoPrivacy();
    void DoFeedBack();
    void HideFeedBackBtn();
    void ReqCallback(const std::optional<kitbase::json::JObject>& result, bool agreed);
    void DoClose();  // completes: OnLogin with loginData, then closes
    void OnClose();  // the close button and the back key: closes, OnLogin hears none

  protected:
    void OnDestroy() override;

  private:
    void CloseGroup();
    void FireOnLogin(const std::optional<kitbase::json::JObject>& result);
    gameclient::LoginCallback Reply(bool agreed);
    bool closing_ = false;
};

}  // namespace ui
