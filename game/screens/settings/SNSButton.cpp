/*
 * Asks the native side to connect a social network and stores a success under one key per network.
 * Start and the answer callback both lead to ShowConnected, which greys the icon and blocks the
 * button, while asking_ stops a second request during an open one.
 */
#include "game/screens/settings/SNSButton.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Button.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/common/CommonTip.h"

namespace ui {

using kitbase::security::PlayerPrefsAES;

std::string SNSButton::Name(SNSType type) {
    // Every value but Google gives "Facebook". The name is part of the stored key, so changing it
    // would make saved connections unfindable.
    return type == SNSType::Google ? "Google" : "Facebook";
}

std::string SNSButton::StateKey(SNSType type) {
    return "SNS_" + Name(type);
}

bool SNSButton::IsConnected() const {
    return PlayerPrefsAES::GetBool(StateKey(type), false);
}

void SNSButton::Start() {
    if (!_icon) _icon = engine::Ref<engine::Image>(node()->GetComponent<engine::Image>());
    if (IsConnected()) ShowConnected();
}

void SNSButton::ShowConnected() {
    if (engine::Image* icon = _icon.Get()) icon->grey = true;
    if (auto* button = node()->GetComponent<engine::Button>()) button->interactable = false;
}

void SNSButton::OnClick() {
    gameclient::Client* client = gameclient::Client::Ins();
    if (asking_ || IsConnected() || !client || !client->Native) return;
    asking_ = true;
    // The answer comes a frame or more later: the button may be gone by then.
    const engine::Ref<SNSButton> self(this);
    // Copied so that the callback knows the network without the button: Google is stored under
    // "SNS_Google".
    const SNSType asked = type;
    client->Native->ConnectSNS(Name(asked), [self, asked](const gameclient::NativeAnswer& answer) {
        const bool ok = answer && (*answer)["Status"].OptBool(false);
        // Stored before the button is looked at, so the connection is remembered even if the
        // button was destroyed meanwhile.
        if (ok) PlayerPrefsAES::SetBool(StateKey(asked), true);
        SNSButton* button = self.Get();
        if (button) button->asking_ = false;
        if (!ok) {
            CommonTip::Show(kFailTip);
            return;
        }
        if (button) button->ShowConnected();
    });
}

void SNSButton::DescribeFields(engine::FieldTable<SNSButton>& f) {
    f.Enum("type", &SNSButton::type,
           {{"Facebook", SNSType::Facebook}, {"Google", SNSType::Google}});
    f.Ref("_icon", &SNSButton::_icon);
    f.Method("OnClick", &SNSButton::OnClick);
}

}  // namespace ui
