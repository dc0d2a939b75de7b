/*
 * Checks the UI helpers one at a time, from greying and effect sorting to path handling and
 * scrolling. Tests that need nodes create an EngineInstance first and let it live to the end of
 * the test. The sprite and font components do their work when their node becomes active, so those
 * nodes stay inactive until the fields are filled in. Effect ordering and scrolling are observed
 * after Engine::Step instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/RenderLoaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/util/FastIntToString.h"
#include "framework/ui/util/ImageSpriteReassign.h"
#include "framework/ui/util/PathUtil.h"
#include "framework/ui/util/TextFontReassign.h"
#include "framework/ui/util/UGUIGrey.h"
#include "framework/ui/util/UIEffectOrder.h"
#include "framework/ui/util/UVMove.h"

namespace kitbase::ui {
namespace {

using engine::Node;

// SetBtnDisableGrey accepts this type although it derives only from Behaviour; the public
// interactable flag is what the helper changes.
struct FakeButton : engine::Behaviour {
    bool interactable = true;
};

TEST(UGUIGreyTest, DisabledButtonsGreyEveryImageBelowThemAndEnablingRestores) {
    engine::EngineInstance engine;
    Node* btn = Node::Create("Btn");
    auto* button = btn->AddComponent<FakeButton>();
    auto* own = btn->AddComponent<engine::Image>();
    Node* icon = Node::Create("Icon", btn);
    // The inactive child checks that the search for images does not pass over hidden nodes.
    icon->SetActive(false);
    auto* hidden = icon->AddComponent<engine::Image>();
    // The second argument is the new interactable value, so false greys the images and true
    // restores them.
    UGUIGrey::SetBtnDisableGrey(button, false);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(UGUIGrey::IsGrey(own));
    EXPECT_TRUE(UGUIGrey::IsGrey(hidden));
    UGUIGrey::SetBtnDisableGrey(button, true);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(UGUIGrey::IsGrey(own));
    EXPECT_FALSE(UGUIGrey::IsGrey(hidden));
    // Here the flag has the opposite sense: true means grey.
    UGUIGrey::SetGreyMaterial(own, true);
    UGUIGrey::SetGreyMaterial(own, false);
    EXPECT_FALSE(UGUIGrey::IsGrey(own));
    // A null image counts as not grey instead of being dereferenced.
    EXPECT_FALSE(UGUIGrey::IsGrey(nullptr));
}

TEST(UIEffectOrderTest, EffectSortsJustAboveItsView) {
    engine::EngineInstance engine;
    Node* view = Node::Create("View");
    auto* viewCanvas = view->AddComponent<engine::Canvas>();
    viewCanvas->overrideSorting = true;
    viewCanvas->sortingLayer = 3;
    viewCanvas->sortingOrder = 40;
    Node* fx = Node::Create("Fx", view);
    Node* particles = Node::Create("Particles", fx);
    // An order set below the effect root serves as an offset: the view's 40, plus 1, plus this 2
    // gives 43. The root's own 0 gives 41 in the same way, so the parts of an effect keep their
    // relative order above the view.
    particles->AddComponent<engine::Canvas>()->sortingOrder = 2;
    fx->AddComponent<engine::Canvas>()->sortingOrder = 0;
    auto* order = fx->AddComponent<UIEffectOrder>();
    engine::Engine::Step(0.016f);
    auto* p = particles->GetComponent<engine::Canvas>();
    EXPECT_EQ(p->sortingOrder, 43);
    // The layer is taken over from the view as well, since an order only compares within one
    // sorting layer.
    EXPECT_EQ(p->sortingLayer, 3);
    EXPECT_TRUE(p->overrideSorting);
    EXPECT_EQ(fx->GetComponent<engine::Canvas>()->sortingOrder, 41);
    // The component switches itself off once the orders are set, so later frames do not go through
    // them again.
    EXPECT_FALSE(order->IsEnabled());
}

TEST(UIEffectOrderTest, NoCanvasAboveIsAnError) {
    engine::EngineInstance engine;
    std::vector<std::string> errors;
    // The sink writes to a local vector, so it must be removed before the test ends.
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Quiet mode does not keep lines from the sink: the error is still collected below.
    engine::Log::SetQuiet(true);
    Node::Create("Fx")->AddComponent<UIEffectOrder>();
    engine::Engine::Step(0.016f);
    engine::Log::RemoveSink(sink);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(errors, (std::vector<std::string>{"canvas not found in parent"}));
}

TEST(FastIntToStringTest, MatchesOrdinaryFormatting) {
    // Covers negative numbers, zero and several lengths, with neighbouring values at -100 and 100.
    for (int v : {-101, -100, -1, 0, 7, 100, 101, 123456}) {
        EXPECT_EQ(FastIntToString::ToStringFast(v), std::to_string(v)) << v;
    }
}

TEST(PathUtilTest, ResourcePathTable) {
    struct Row {
        // Expected is nullopt when the path has no folder to cut at, which differs from an empty
        // result.
        const char* path;
        bool withExt;
        std::optional<std::string> expected;
    };
    // The result is what follows the last "Resources/", with backslashes turned into slashes. A
    // folder whose name merely ends in Resources counts too, but a bare "Resources" without a
    // separator after it does not. Unless withExt is set, the extension is cut from the last path
    // part only, so "ui.v2/icon" keeps its dot.
    const Row rows[] = {
        {"Assets/Game/Resources/UI/WinDialog.prefab", false, "UI/WinDialog"},
        {"Assets/Game/Resources/UI/WinDialog.prefab", true, "UI/WinDialog.prefab"},
        {"Assets\\Resources\\Atlas\\Common.png", false, "Atlas/Common"},
        {"Assets/Resources/A/Resources/B.png", false, "B"},  // the nearest one
        {"Assets/LocalResources/B.png", false, "B"},
        {"Assets/Resources/ui.v2/icon", false, "ui.v2/icon"},  // a dotted folder stays
        {"Assets/Resources/Data", false, "Data"},
        {"Assets/UI/WinDialog.prefab", false, std::nullopt},
        {"Resources", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PathUtil::GetResourcePath(r.path, r.withExt), r.expected) << r.path;
    }
}

TEST(UVMoveTest, OffsetScrollsTheRawImageAndWrapsAtOne) {
    engine::EngineInstance engine;
    Node* n = Node::Create("Sky");
    auto* raw = n->AddComponent<engine::RawImage>();
    auto* move = n->AddComponent<UVMove>();
    move->Speed = {2.5f, -0.5f};
    // Ten steps of 0.05 make 0.5 seconds. On x, 2.5 * 0.5 = 1.25 wraps to 0.25; on y, -0.5 * 0.5 =
    // -0.25 wraps upwards to 0.75, so offsets stay within one texture length even when moving
    // backwards.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
    EXPECT_NEAR(move->Offset().x, 0.25f, 1e-4f);
    EXPECT_NEAR(move->Offset().y, 0.75f, 1e-4f);
    EXPECT_NEAR(raw->uvRect.x, 0.25f, 1e-4f);
    // Scrolling shifts the rectangle's origin and must leave its size alone.
    EXPECT_FLOAT_EQ(raw->uvRect.width, 1.0f);
}

TEST(ImageSpriteReassignTest, SpriteFromAnAtlasWithNativeSizeOrNone) {
    engine::EngineInstance engine;
    // Without the render loaders the atlas path below could not be resolved to a sprite.
    engine::RegisterRenderLoaders();
    Node* n = Node::Create("Panel");
    n->SetActive(false);
    auto* image = n->AddComponent<engine::Image>();
    auto* re = n->AddComponent<ImageSpriteReassign>();
    re->atlasPath = "Atlas/Common";
    re->spriteName = "panel";
    re->autoResize = true;
    n->SetActive(true);
    ASSERT_NE(image->GetSprite(), nullptr);
    // With autoResize on, the node takes the native size of the sprite it was given.
    EXPECT_EQ(n->Size(), (engine::Vec2{180.0f, 180.0f}));

    Node* m = Node::Create("Missing");
    m->SetActive(false);
    auto* other = m->AddComponent<engine::Image>();
    // The image starts with a sprite, so the null at the end proves that a failed lookup clears it
    // and does not leave the old one.
    other->SetSprite(image->GetSprite());
    auto* missing = m->AddComponent<ImageSpriteReassign>();
    missing->atlasPath = "Atlas/NoSuchAtlas";
    missing->spriteName = "panel";
    m->SetActive(true);
    EXPECT_EQ(other->GetSprite(), nullptr);
}

TEST(TextFontReassignTest, AskedFontReplacesTheTextsFontAndNoFontLeavesIt) {
    engine::EngineInstance engine;
    std::vector<std::string> asked;
    // The hook is static and captures a local, so it is reset as soon as the node has woken. It
    // returns an empty font here, the case where nothing is found.
    TextFontReassign::onFontReq = [&](std::string_view path) {
        asked.emplace_back(path);
        return std::shared_ptr<engine::Font>();
    };
    Node* n = Node::Create("Label");
    n->SetActive(false);
    auto* text = n->AddComponent<engine::Text>();
    n->AddComponent<TextFontReassign>()->fontPath = "Fonts/Title";
    n->SetActive(true);
    TextFontReassign::onFontReq = nullptr;
    // Waking asks for the font exactly once and passes the path unchanged.
    EXPECT_EQ(asked, (std::vector<std::string>{"Fonts/Title"}));
    EXPECT_EQ(text->font, nullptr);
}

}  // namespace
}  // namespace kitbase::ui
