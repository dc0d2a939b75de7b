/*
 * Variants of the focus item that replace single steps of the base behaviour. Two of them change
 * how a direction is resolved, by trying a list of neighbours or by narrowing the candidates
 * before the inherited search. The press variant replaces the click on release with a routine that
 * clicks while OK is held; repeating_, blocked_ and repeated_ are shared between press, release,
 * focus loss and that routine so that a short tap clicks once. The last two guard a text field's
 * content while it has the focus and report the focus without the click check.
 */
#include "framework/focus/FocusItemKinds.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "framework/focus/FocusManager.h"

namespace kitbase::focus {

namespace {

template <class L>
L& Pick(FocusDirType dir, L& left, L& right, L& up, L& down) {
    switch (dir) {
        case FocusDirType::Left: return left;
        case FocusDirType::Right: return right;
        case FocusDirType::Up: return up;
        case FocusDirType::Down: break;
    }
    return down;
}

// Polls the keys directly instead of waiting for a release event. One held code is enough, and the
// joystick codes are offsets from JoystickButton0.
bool OkHeld() {
    using engine::KeyCode;
    const int j = static_cast<int>(KeyCode::JoystickButton0);
    for (int k : {static_cast<int>(KeyCode::Return), 10, j, j + 2, j + 11})
        if (engine::Input::GetKey(k)) return true;
    return false;
}

}  // namespace

FocusItem* FocusItemMulti::Get(FocusDirType dir, const std::vector<FocusItem*>* list) {
    if (!list || Disabled(dir)) return this;
    if (FocusItem* n = Neighbour(dir).Get(); n && n->IsActive()) {
        ReleaseFirstFocus();
        return n;
    }
    // Tried after the single neighbour and before the search. With Lefts = {A inactive, B active},
    // Left goes to B; if none is active, the search below decides.
    auto& many = Pick(dir, Lefts, Rights, Ups, Downs);
    if (!many.empty()) {
        ReleaseFirstFocus();
        for (auto& r : many)
            if (FocusItem* n = r.Get(); n && n->IsActive()) return n;
    }
    FocusItem* found = Search(DirectionVector(dir), *list);
    ReleaseFirstFocus();
    return found ? found : this;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const std::vector<FocusItem*>* list) {
    if (!list || Disabled(dir)) return this;
    if (FocusItem* n = Neighbour(dir).Get(); n && n->IsActive()) return n;
    // The exceptions limit only the search. An explicit neighbour, handled above, is taken even if
    // it is listed here.
    const auto& except = Pick(dir, LeftExcept, RightExcept, UpExcept, DownExcept);
    std::vector<FocusItem*> rest;
    for (FocusItem* c : *list)
        if (std::none_of(except.begin(), except.end(),
                         [c](const engine::Ref<FocusItem>& e) { return e.Get() == c; }))
            rest.push_back(c);
    FocusItem* found = Search(DirectionVector(dir), rest);
    ReleaseFirstFocus();
    return found ? found : this;
}

void FocusItemPress::OnPointerDown() {
    if (!IsShowEffect || !FocusManager::Ins()->ClickEnable) return;
    blocked_ = false;
    repeated_ = 0;
    // Ends a repeat left over from an earlier press, so two routines never click side by side.
    StopRoutine(repeat_);
    repeating_ = true;
    repeat_ = StartRoutine(Repeat());
}

engine::Routine FocusItemPress::Repeat() {
    co_await engine::WaitRealtime(needWaitforSec);
    // With the defaults the first click comes after about 0.3 s and the next ones about 0.067 s
    // apart (1 / 15). A perSec of zero or less gives one click a second instead of a division by
    // zero.
    const double gap = perSec > 0 ? 1.0 / perSec : 1.0;
    // The listener may drop a release (clicks are at least 0.1 s apart): a key no longer held
    // ends the repeat as its release would.
    while (repeating_ && OkHeld()) {
        ++repeated_;
        PressClick();
        co_await engine::WaitRealtime(gap);
    }
    repeating_ = false;
}

void FocusItemPress::OnPointerUp() {
    if (!IsShowEffect || !FocusManager::Ins()->ClickEnable) return;
    // A tap released before the first repeat has clicked nothing yet and gets its one click here;
    // after a longer hold the release adds none.
    const bool clickedAlready = repeated_ > 0;
    repeating_ = false;
    StopRoutine(repeat_);
    if (!clickedAlready) PressClick();
}

void FocusItemPress::PressClick() {
    // blocked_ is set when the focus leaves and cleared only by a new press, so a late release
    // cannot click an item that was left in between.
    if (blocked_ || !IsActive()) return;
    SendClick();
    FocusManager::Ins()->SetCanUpdate(true);
    TakeFirstFocus();
}

void FocusItemPress::OnLostFocuse() {
    if (!FocusManager::Ins()->ClickEnable) return;
    if (OnLoseFocus) OnLoseFocus();
    // A click made inside Repeat can itself move the focus and lead here; the cleared flag then
    // ends the loop at its next check.
    repeating_ = false;
    StopRoutine(repeat_);
    blocked_ = true;
}

void FocusInputItem::Awake() {
    FocusItem::Awake();
    if (!inputItem)
        inputItem = engine::Ref<engine::InputField>(node()->GetComponent<engine::InputField>());
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    if (engine::InputField* field = inputItem.Get()) kept_ = field->text;
    focused_ = true;
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    focused_ = false;
}

// Edits by the user are copied into kept_, and outside editing kept_ is written back. Text that
// other code sets while the item is focused and not being edited is therefore replaced at the next
// Update.
void FocusInputItem::Update() {
    engine::InputField* field = inputItem.Get();
    if (!focused_ || !field) return;
    if (field->IsEditing())
        kept_ = field->text;
    else
        field->text = kept_;
}

// Does not call the base, which would check ClickEnable first. Losing the focus still goes through
// that check.
void FocusGuideItem::OnFocused() {
    if (OnGetFocus) OnGetFocus();
    engine::EventSystem::SetSelected(nullptr);
}

}  // namespace kitbase::focus
