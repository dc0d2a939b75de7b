/*
 * Turns typed text into a filtered UTF-8 string and keeps the label, the placeholder and the
 * EventSystem's selection in step with it. Typed and assigned text both pass through Append, which
 * applies the content type and the limit. Editing normally starts and ends through selection:
 * OnSelect activates and OnDeselect deactivates, while editing_ makes repeated calls harmless.
 * Event handlers may destroy the field, so several methods hold a Ref to themselves and test it
 * after calling out.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Byte length of the UTF-8 sequence starting with lead, or 0 for a stray byte.
size_t SequenceLength(unsigned char lead) {
    // The lead byte's high bits give the length: 0xE2 & 0xF0 is 0xE0, so 3 bytes. A continuation
    // byte such as 0xA9 matches no case and gives 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Calls fn with each whole, well-formed code point of text; malformed bytes are dropped.
template <class F>
void ForEachCodePoint(std::string_view text, F&& fn) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // The length test comes first, so a sequence cut off at the end is never read past the
        // text.
        bool ok = n > 0 && i + n <= text.size();
        for (size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            // Skips one byte, not n, so a valid character after a broken lead survives: E2 41
            // drops E2 and still yields "A".
            ++i;
            continue;
        }
        fn(text.substr(i, n));
        i += n;
    }
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    ForEachCodePoint(text, [&](std::string_view) { ++count; });
    return count;
}

void PopCodePoint(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead: for 61 C3 A9, i goes from 2 to 1 and the
    // erase leaves 61.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}

}  // namespace

bool InputField::Append(std::string& target, std::string_view typed) const {
    bool changed = false;
    size_t count = CodePointCount(target);
    ForEachCodePoint(typed, [&](std::string_view cp) {
        // Each return in this lambda rejects one code point and the walk goes on. With a limit of
        // 3, "ab" plus "cde" becomes "abc".
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) return;
        const unsigned char c = static_cast<unsigned char>(cp[0]);
        if (cp.size() == 1 && (c < 0x20 || c == 0x7F)) return;  // control characters
        if (contentType == InputContentType::IntegerNumber) {
            const bool digit = c >= '0' && c <= '9';
            // target grows during the walk, so a minus passes only as the very first character:
            // "-1-2" into an empty target gives "-12".
            const bool sign = c == '-' && target.empty();
            if (cp.size() != 1 || !(digit || sign)) return;
        }
        target += cp;
        ++count;
        changed = true;
    });
    return changed;
}

void InputField::Set(const std::string& value, bool notify) {
    std::string filtered;
    // Filtering starts from an empty string, so the limit applies to the whole value, and the
    // comparison below is with what would really be stored.
    Append(filtered, value);
    if (filtered == text) {
        UpdateLabel();
        return;
    }
    text = std::move(filtered);
    // The label is updated before the event, so listeners find it matching the text.
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

std::string InputField::DisplayText() const {
    if (contentType != InputContentType::Password) return text;
    std::string masked;
    ForEachCodePoint(text, [&](std::string_view) { masked += asteriskChar; });
    return masked;
}

void InputField::ActivateInputField() {
    if (editing_ || !IsInteractable()) return;
    // Set before selecting, because selection calls back into this method through OnSelect, and
    // the guard above must then return.
    editing_ = true;
    // Selected, so that a field edited before ends (and turns text input off) first.
    Ref<InputField> self(this);
    if (EventSystem::Selected() != node()) EventSystem::SetSelected(node());
    // Handlers run by the selection change may have destroyed this field or ended its edit. Text
    // input starts only after this check, and after the previous field has stopped its own.
    if (!self || !editing_) return;
    Input::StartTextInput();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!editing_) return;
    // Cleared first, so a nested call returns at the guard and onEndEdit runs once per edit.
    editing_ = false;
    Input::StopTextInput();
    UpdateLabel();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (EventSystem::Selected() == node()) {
        ActivateInputField();  // selected but ended by Return: edit again
    } else {
        EventSystem::SetSelected(node());
    }
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

bool InputField::OnBack() {
    if (!editing_) return false;
    EndByKey();
    return true;
}

void InputField::EndByKey() {
    if (EventSystem::Selected() == node()) {
        EventSystem::SetSelected(nullptr);  // deselecting ends the edit
    } else {
        DeactivateInputField();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Ref<InputField> self(this);
    if (EventSystem::Selected() == node()) EventSystem::SetSelected(nullptr);
    if (!self) return;
    // Covers a field that was editing without being selected; if the deselection already ended the
    // edit, this does nothing.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!editing_) return;
    if (!IsInteractable()) {
        EndByKey();
        return;
    }
    // Edits a copy, so text changes once per frame, after both typing and Backspace are applied.
    std::string next = text;
    bool changed = Append(next, Input::TextInput());
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
        PopCodePoint(next);
        changed = true;
    }
    Ref<InputField> self(this);
    if (changed) {
        text = std::move(next);
        UpdateLabel();
        onValueChanged.Invoke(text);
        if (!self) return;
    }
    // Checked last, so characters typed in the same frame as Return are already in the text that
    // onEndEdit receives.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) EndByKey();
}

void InputField::UpdateLabel() {
    if (ITextTarget* label = textComponent.Get()) label->SetText(DisplayText());
    if (Node* p = placeholder.Get()) p->SetActive(text.empty());
}

void InputField::DescribeFields(engine::FieldTable<InputField>& f) {
    f.Inherit(&Selectable::DescribeFields);
    f.String("text", &InputField::text);
    f.Int("characterLimit", &InputField::characterLimit);
    // No names are listed here; those of InputContentType are registered in ListenComponents.cpp.
    f.Field("contentType", &InputField::contentType);
    f.Ref("textComponent", &InputField::textComponent);
    f.Ref("placeholder", &InputField::placeholder);
    f.String("asteriskChar", &InputField::asteriskChar);
    f.Event("onValueChanged", &InputField::onValueChanged);
    f.Event("onEndEdit", &InputField::onEndEdit);
}

}  // namespace engine
