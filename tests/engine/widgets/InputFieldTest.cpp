/*
 * Types into text fields through injected input and checks the stored text, the shown text and the
 * events. Each test makes its fields with one helper that wires a label, a placeholder and two
 * recording listeners, then starts an edit by a click or from code. Characters and keys go through
 * Input one frame at a time, and reach a field only while it is editing. Three things have to stay
 * in step throughout: the field's editing flag, the selected node and whether text input is
 * active.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/events/FakeUi.h"

namespace engine {
namespace {

using fake::Box;
using fake::FakeGraphic;

class InputFieldTest : public fake::UiTest {
  protected:
    // The listeners write into this fixture's members, which go before the engine does.
    void TearDown() override {
        DestroyImmediate(canvas);
        fake::UiTest::TearDown();
    }
    InputField* Make(InputContentType type = InputContentType::Standard, int limit = 0) {
        Node* n = Box("Field", canvas, {0, 0, 400, 80});
        label = Box("Text", n, {0, 0, 400, 80})->GetComponent<FakeGraphic>();
        // The label covers the whole field, so it must not catch the pointer in place of the
        // field.
        label->raycastTarget = false;
        placeholder = Box("Placeholder", n, {0, 0, 400, 80}, false);
        auto* f = n->AddComponent<InputField>();
        f->contentType = type;
        f->characterLimit = limit;
        f->textComponent = label;
        f->placeholder = placeholder;
        // Comes after the type, limit, label and placeholder are assigned, and before the
        // listeners are added, so that the setup itself is not recorded.
        f->SetTextWithoutNotify("");
        f->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        f->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        return f;
    }
    // The whole string arrives in one frame, so it counts as one change: typing "ab" and then "c"
    // reports "ab" and "abc".
    void Type(std::string_view text) {
        Frame([&] { Input::InjectText(text); });
    }
    // Press and release take a frame each, so a following call is seen as a new press.
    void Key(KeyCode key) {
        Frame([&] { Input::InjectKey(key, true); });
        Frame([&] { Input::InjectKey(key, false); });
    }

    // Label and placeholder belong to the field made last. With two fields, the recorded changes
    // and ends of both go into the same lists.
    FakeGraphic* label = nullptr;
    Node* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingIsFilteredCutAndMasked) {
    struct Case {
        const char* name;
        InputContentType type;
        int limit;
        std::vector<std::string> typed;  // "\b" is a Backspace press
        std::string text, shown;
    };
    // Limits, masks and Backspace work on characters, not bytes: "pä55" is five bytes but shows
    // four asterisks, and Backspace removes a whole "é". For integers, "-12a3-4" loses the letter
    // and the second minus and becomes "-1234".
    const Case cases[] = {
        {"standard", InputContentType::Standard, 0, {"héllo"}, "héllo", "héllo"},
        {"password", InputContentType::Password, 0, {"pä55"}, "pä55", "****"},
        {"limit", InputContentType::Standard, 4, {"abc", "def"}, "abcd", "abcd"},
        {"limit counts characters", InputContentType::Standard, 2, {"日本語"}, "日本", "日本"},
        {"integer", InputContentType::IntegerNumber, 0, {"-12a3-4"}, "-1234", "-1234"},
        {"integer sign only in front", InputContentType::IntegerNumber, 0, {"5", "-"}, "5", "5"},
        {"backspace", InputContentType::Standard, 0, {"abé", "\b"}, "ab", "ab"},
        {"backspace on empty", InputContentType::Password, 0, {"\b", "x"}, "x", "*"},
        {"control characters", InputContentType::Standard, 0, {"a\tb\n"}, "ab", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputField* f = Make(c.type, c.limit);
        EventSystem::Click(f->node());
        ASSERT_TRUE(f->IsEditing());
        for (const auto& t : c.typed) {
            // The marker counts only as an entry of its own; inside a longer string it would be
            // typed as text.
            if (t == "\b") {
                Key(KeyCode::Backspace);
            } else {
                Type(t);
            }
        }
        EXPECT_EQ(f->Text(), c.text);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(f->DisplayText(), c.shown);
        DestroyImmediate(f->node());
    }
}

TEST_F(InputFieldTest, EditingStartsOnClickAndEndsOnReturn) {
    InputField* f = Make();
    EXPECT_TRUE(placeholder->ActiveSelf());
    EXPECT_FALSE(Input::IsTextInputActive());
    // Goes through the pointer input, not EventSystem::Click, with press and release in separate
    // frames.
    Frame([] { Input::InjectPointer({50, 40}, true); });
    Frame([] { Input::InjectPointer({50, 40}, false); });
    EXPECT_TRUE(f->IsEditing());
    EXPECT_TRUE(Input::IsTextInputActive());
    EXPECT_EQ(EventSystem::Selected(), f->node());

    Type("ab");
    EXPECT_FALSE(placeholder->ActiveSelf());
    Type("c");
    Key(KeyCode::Return);
    EXPECT_FALSE(f->IsEditing());
    EXPECT_FALSE(Input::IsTextInputActive());
    Type("zz");  // no longer focused
    EXPECT_EQ(f->Text(), "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    // Return reports the final text once, and what is typed afterwards neither changes the text
    // nor adds an event.
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));

    EventSystem::Click(f->node());  // again
    EXPECT_TRUE(f->IsEditing());
}

TEST_F(InputFieldTest, PressingElsewhereOrBackEndsTheEdit) {
    InputField* f = Make();
    Box("Elsewhere", canvas, {600, 0, 100, 100});
    EventSystem::ClickAt({50, 40});
    Type("x");
    EventSystem::ClickAt({650, 50});
    EXPECT_FALSE(f->IsEditing());
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));

    struct Dialog : Behaviour, IBackHandler {
        int backs = 0;
        // Returns true on each call, so the dialog accepts any back press that reaches it; the
        // counter shows whether one did.
        bool OnBack() override { return ++backs > 0; }
    };
    auto* dialog = Box("Dialog", canvas, {0, 0, 1, 1}, false)->AddComponent<Dialog>();
    EventSystem::ClickAt({50, 40});
    Frame([] { Input::InjectKey(KeyCode::Escape, true); });
    EXPECT_FALSE(f->IsEditing());
    EXPECT_EQ(dialog->backs, 0);  // the field took the press
    // With no edit running, the next back press goes to the dialog.
    EXPECT_TRUE(EventSystem::Back());
    EXPECT_EQ(dialog->backs, 1);
}

TEST_F(InputFieldTest, OneFieldEditsAtATime) {
    InputField* a = Make();
    InputField* b = Make();
    // Moves the second field clear of the first, so that the click at height 240 can hit only this
    // one.
    b->node()->anchoredPosition = {0, 200};
    a->ActivateInputField();  // from code
    EXPECT_EQ(EventSystem::Selected(), a->node());
    Type("a");
    EventSystem::ClickAt({50, 240});  // the other field
    EXPECT_FALSE(a->IsEditing());
    EXPECT_TRUE(b->IsEditing());
    // The first field ends its edit as the second begins. Text input has to stay on across this
    // handover, so the end of one must not switch it off for the other.
    EXPECT_TRUE(Input::IsTextInputActive());
    Type("b");
    b->DeactivateInputField();
    a->ActivateInputField();
    EXPECT_FALSE(b->IsEditing());
    EXPECT_TRUE(Input::IsTextInputActive());
    Key(KeyCode::Return);
    EXPECT_FALSE(Input::IsTextInputActive());
    EXPECT_EQ(a->Text(), "a");
    EXPECT_EQ(b->Text(), "b");
    // An edit reports its end even when nothing was typed: "a" appears again for the second,
    // unchanged edit.
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(InputFieldTest, TextFromCodeIsFilteredAndAFieldThatIsNotInteractableStaysShut) {
    InputField* f = Make(InputContentType::IntegerNumber, 3);
    // Characters are filtered before they count towards the limit: "12ab34" gives "1234" and then
    // "123". Cutting to three first would leave only "12".
    f->SetText("12ab34");
    EXPECT_EQ(f->Text(), "123");
    EXPECT_EQ(changes, (std::vector<std::string>{"123"}));
    f->SetText("123");  // unchanged: no event
    EXPECT_EQ(changes.size(), 1u);
    f->interactable = false;
    EventSystem::Click(f->node());
    EXPECT_FALSE(f->IsEditing());
}

TEST_F(InputFieldTest, DisablingWhileEditingEndsTheEdit) {
    InputField* f = Make();
    EventSystem::Click(f->node());
    Type("q");
    // Deactivating the node ends the edit at once, without a frame, and still reports the text
    // typed so far.
    f->node()->SetActive(false);
    EXPECT_FALSE(f->IsEditing());
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_FALSE(Input::IsTextInputActive());
    EXPECT_EQ(ends, (std::vector<std::string>{"q"}));
}

}  // namespace
}  // namespace engine
