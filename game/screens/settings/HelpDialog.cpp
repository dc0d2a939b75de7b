/*
 * Shows a two-page guide with game time stopped. OnUIShow remembers the time scale it found and
 * sets it to 0, and GiveTimeBack restores it on close or on destroy, whichever comes first. Clicks
 * lead from page one to page two and then out.
 */
#include "game/screens/settings/HelpDialog.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Time.h"
#include "game/services/CommonService.h"
#include "game/services/Services.h"

namespace ui {

void HelpDialog::Show() {
    Open(kPath);
}

void HelpDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    InfoDialog::OnUIShow(args);
    // If shown again while already holding time, the scale read would be its own 0, and restoring
    // that would leave the game frozen.
    if (!holdsTime_) {
        foundScale_ = engine::Time::TimeScale();
        holdsTime_ = true;
    }
    engine::Time::SetTimeScale(0.0f);
    if (engine::Node* n = page1Obj.Get()) n->SetActive(true);
    if (engine::Node* n = page2Obj.Get()) n->SetActive(false);
}

void HelpDialog::OnClick() {
    if (IsClosing()) return;
    engine::Node* page2 = page2Obj.Get();
    // The first click turns to page two and the next one closes; with no second page, the first
    // click closes.
    if (page2 && !page2->ActiveSelf()) {
        if (engine::Node* n = page1Obj.Get()) n->SetActive(false);
        page2->SetActive(true);
        return;
    }
    Close();
}

void HelpDialog::GiveTimeBack() {
    if (!holdsTime_) return;
    // Clearing the flag makes a destroy after a close do nothing, so it cannot overwrite a scale
    // set since then.
    holdsTime_ = false;
    engine::Time::SetTimeScale(foundScale_);
}

void HelpDialog::OnUIClose() {
    InfoDialog::OnUIClose();
    GiveTimeBack();
    if (game::Services::Common) game::Services::Common->SetGuideState();
}

// A stack torn down without closing its dialogs must not leave the game frozen.
void HelpDialog::OnDestroy() {
    GiveTimeBack();
}

void HelpDialog::DescribeFields(engine::FieldTable<HelpDialog>& f) {
    f.Ref("page1Obj", &HelpDialog::page1Obj);
    f.Ref("page2Obj", &HelpDialog::page2Obj);
    f.Method("OnClick", &HelpDialog::OnClick);
    f.Method("Close", &HelpDialog::Close);
}

}  // namespace ui
