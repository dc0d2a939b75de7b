/*
 * Shows or hides its own node by one flag of the client configuration, chosen by btnType. Start
 * hands Follow to config_ as the callback for changes, and OnDestroy stops it. Supported is
 * static, so MoreGame can ask it without a button.
 */
#include "game/screens/settings/NetControlBtn.h"

#include "client/ClientConfig.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace ui {

bool NetControlBtn::Supported(NetBtnType type) {
    const gameclient::ClientConfig* c = ConfigWatch::Config();
    if (!c) return false;
    switch (type) {
        case NetBtnType::Feedback:
            return c->SupportFeedback;
        case NetBtnType::CDKey:
            return c->SupportCDKey;
        case NetBtnType::SNS:
            return c->SupportSNS;
        case NetBtnType::MoreGame:
            return c->SupportMoreGame;
    }
    // Reached only by a value outside the four cases above.
    return false;
}

void NetControlBtn::Start() {
    config_.Start([this] { Follow(); });
    // Sets the node from the configuration as it stands now, without relying on a callback.
    Follow();
}

void NetControlBtn::OnDestroy() {
    config_.Stop();
}

void NetControlBtn::Follow() {
    node()->SetActive(Supported(btnType));
}

void NetControlBtn::DescribeFields(engine::FieldTable<NetControlBtn>& f) {
    f.Enum("btnType", &NetControlBtn::btnType,
           {{"Feedback", NetBtnType::Feedback},
            {"CDKey", NetBtnType::CDKey},
            {"SNS", NetBtnType::SNS},
            {"MoreGame", NetBtnType::MoreGame}});
}

}  // namespace ui
