/*
 * Shows the piggy bank balance and refreshes it on events instead of polling. While enabled it
 * listens for two events: added money refreshes the text and starts a pulse, and a reset refreshes
 * the text only.
 */
#include "game/screens/piggy/PigProp.h"

#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/screens/piggy/PiggyBankDialog.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"

namespace game {

void PigProp::ShowMoney() {
    const int money = Services::Common ? Services::Common->Money : 0;
    if (engine::Text* t = Money.Get()) t->SetText(std::to_string(money));
}

// The listeners are this widget's while it is enabled.
void PigProp::OnEnable() {
    listeners_.push_back(GameEvents::Register("AddPigMoney", [this] {
        ShowMoney();
        if (engine::Node* n = ps.Get()) {
            // Coins can drop in during a pulse, so the old one is dropped and the scale goes back
            // to 1 before growing to 1.2 and shrinking again.
            engine::Tween::KillAll(n, false);
            n->localScale = {1.0f, 1.0f, 1.0f};
            engine::Tween::Scale(n, 1.2f, 0.15f).Owner(this).OnComplete([this] {
                if (engine::Node* m = ps.Get()) engine::Tween::Scale(m, 1.0f, 0.15f).Owner(this);
            });
        }
    }));
    listeners_.push_back(GameEvents::Register("ResetPigMoney", [this] { ShowMoney(); }));
    // Events fired while the widget was disabled were not heard, so the text is read afresh here.
    ShowMoney();
}

void PigProp::OnDisable() {
    // The listeners capture a bare this, so they must be removed before the widget can go away.
    for (int id : listeners_) GameEvents::Remove(id);
    listeners_.clear();
}

void PigProp::OnPointerClick(engine::PointerEventData&) {
    PiggyBankDialog::Show();
}

void PigProp::DescribeFields(engine::FieldTable<PigProp>& f) {
    f.Ref("ps", &PigProp::ps);
    f.Ref("Money", &PigProp::Money);
}

}  // namespace game
