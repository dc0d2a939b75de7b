#pragma once
// InputField: a single-line text field. A click selects it in the EventSystem and starts editing:
// SDL text input is switched on and each frame's typed text (engine::Input::TextInput) is added,
// filtered by the content type and cut at characterLimit (counted in code points); Backspace
// removes the last character; Return ends editing, as do a press elsewhere, Back and disabling.
// The label shows the text, or one asterisk per character for passwords; the placeholder is
// shown exactly while the text is empty. onValueChanged runs on each change, onEndEdit once
// when editing ends.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Node;

enum class InputContentType {
    Standard,
    IntegerNumber,  // digits, with a minus sign only in front
    Password,       // any text, shown masked
};

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IBackHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<InputField>& f);
    // --- Authoring fields (at run time use Text / SetText) ---
    std::string text;
    int characterLimit = 0;  // 0: no limit
    InputContentType contentType = InputContentType::Standard;
    Ref<ITextTarget> textComponent;
    Ref<Node> placeholder;
    std::string asteriskChar = "*";
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { Set(value, true); }  // filtered and cut as typed
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    std::string DisplayText() const;
    bool IsEditing() const { return editing_; }
    void ActivateInputField();    // selects it and starts editing now
    void DeactivateInputField();  // ends editing (onEndEdit) if it was editing

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnBack() override;  // ends editing and takes the press; false when not editing

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Set(const std::string& value, bool notify);
    // Appends what the content type and the limit accept; true when anything changed.
    bool Append(std::string& target, std::string_view typed) const;
    void UpdateLabel();
    void EndByKey();

    bool editing_ = false;
};

}  // namespace engine
