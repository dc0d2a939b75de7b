// Drawn components named in a JSON template: their fields bind, sprites resolve through the
// atlases, and a bad sprite path names the file, node and field.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/detail/JsonTemplate.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

// Tests here run on the shared UI scene with the engine's components registered. Two of them parse
// JSON and instantiate it: one walks the resulting tree with GetComponent and FindChild to read
// bound fields, the other expects a TemplateError and searches its message. The remaining test
// skips templates and builds its node with Box.
class DrawTemplateTest : public ui_test::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        // Runs before a template is instantiated, because the JSON refers to components by type
        // name.
        engine::RegisterEngineComponents();
    }
};

// A sprite is written as atlas path, '#', sprite name; Name() later returns just the part after
// the '#'.
constexpr const char* kDialog = R"j({
  "name": "Dialog",
  "rect": {"size": [900, 600]},
  "components": [
    {"type": "Canvas", "overrideSorting": true, "sortingOrder": 5},
    {"type": "CanvasGroup", "alpha": 0.5, "interactable": false},
    {"type": "Image", "sprite": "Atlas/Common#panel", "imageType": "Sliced",
     "color": [1, 0.5, 0.5, 1]}
  ],
  "children": [
    {"name": "Title", "rect": {"size": [800, 120]},
     "components": [{"type": "Text", "text": "Level 3", "fontSize": 64,
                     "alignment": "MiddleCenter", "raycastTarget": false}]}
  ]
})j";

TEST_F(DrawTemplateTest, FieldsOfDrawnComponentsBind) {
    auto tpl = engine::JsonTemplate::Parse("UI/Dialog.json", kDialog);
    engine::Node* root = tpl->Instantiate();
    // A fatal check leaves the test here, so a failed instantiation is not dereferenced below.
    ASSERT_NE(root, nullptr);
    auto* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 5);
    auto* group = root->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->GroupInteractable());
    auto* image = root->GetComponent<engine::Image>();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), "panel");
    EXPECT_EQ(image->type, engine::Image::Type::Sliced);
    // Green is 0.5 in the JSON's [1, 0.5, 0.5, 1], so a mix-up with red or alpha would read 1 and
    // fail.
    EXPECT_FLOAT_EQ(image->color.g, 0.5f);
    auto* title = root->FindChild("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Level 3");
    EXPECT_EQ(title->fontSize, 64);
    EXPECT_EQ(title->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(title->raycastTarget);
}

TEST_F(DrawTemplateTest, ATintMultipliesTheDrawnColourOnly) {
    engine::Node* n = Box("Button", {100, 100}, {100, 100});
    auto* image = n->AddComponent<engine::Image>();
    image->color = {1, 1, 1, 1};
    image->SetTint({0.5f, 0.5f, 0.5f, 1});
    // The tint is kept apart from the colour: color.r stays 1, while DrawColor() gives 1 x 0.5 =
    // 0.5.
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    EXPECT_FLOAT_EQ(image->DrawColor().r, 0.5f);
}

TEST_F(DrawTemplateTest, AMissingSpriteNamesFileNodeAndField) {
    const std::string bad = R"j({"name": "Bad", "children": [{"name": "Icon",
        "components": [{"type": "Image", "sprite": "Atlas/Common#no_such_sprite"}]}]})j";
    // Parse and Instantiate share the try block, so the error may come from either; if neither
    // throws, FAIL ends the test.
    try {
        auto tpl = engine::JsonTemplate::Parse("UI/Bad.json", bad);
        tpl->Instantiate();
        FAIL() << "the template loaded";
    } catch (const engine::TemplateError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("UI/Bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Icon"), std::string::npos) << what;
        EXPECT_NE(what.find("sprite"), std::string::npos) << what;
    }
}

}  // namespace
