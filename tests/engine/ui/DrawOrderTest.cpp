// Draw order through canvases and groups, masks, and what DrawOrder tells the event system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace engine;

// Builds small UI trees and checks the order in which their graphics are drawn.
// UISystem::DrawOrder holds the sorted list with alpha, flags, clip and layer for each graphic,
// and the renderer's records show what a frame really drew. The two can differ, because hidden
// graphics stay in the list but leave no record. The list is read after RebuildNow or Frame, so
// changes to the tree are taken in first.
class DrawOrderTest : public ui_test::UiScene {
  protected:
    // Defaults to the middle of the 1080 by 1920 area used here, so images overlap unless a test
    // places them elsewhere.
    Image* Img(const std::string& name, Node* parent, Vec2 pos = {540, 960},
               Vec2 size = {100, 100}) {
        return Box(name, pos, size, parent)->AddComponent<Image>();
    }
    // Adds a canvas that leaves its parent's layer and sorts by its own key: sorting layer first,
    // then order.
    static Canvas* Sorted(Node* n, int order, int layer = 0) {
        auto* c = n->AddComponent<Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = order;
        c->sortingLayer = layer;
        return c;
    }
    // Renders a frame and lists what was drawn, so graphics that are hidden or fully transparent
    // are missing.
    std::vector<std::string> DrawnNames() {
        Frame();
        std::vector<std::string> names;
        for (const DrawRecord& r : renderer.Records()) names.push_back(r.node->Name());
        return names;
    }
    // Rebuilds without rendering and lists every graphic in the order, whether or not it would be
    // drawn.
    static std::vector<std::string> OrderNames() {
        UISystem::RebuildNow();
        std::vector<std::string> names;
        for (const DrawnGraphic& d : UISystem::DrawOrder())
            names.push_back(d.graphic->node()->Name());
        return names;
    }
};

TEST_F(DrawOrderTest, OverrideCanvasesDrawAsLayersByKeyThenTreeOrder) {
    Node* root = Box("Root", {540, 960}, {1080, 1920});
    root->AddComponent<Canvas>();
    Img("a", root);
    Node* high = Box("High", {540, 960}, {1080, 1920}, root);
    Sorted(high, 40);
    Img("h1", high);
    Node* nestedLow = Box("NestedLow", {540, 960}, {500, 500}, high);
    Sorted(nestedLow, 20);  // below its parent's layer although deeper in the tree
    Img("n1", nestedLow);
    Img("h2", high);
    Node* plain = Box("Plain", {540, 960}, {500, 500}, root);
    plain->AddComponent<Canvas>();  // nested, no override: stays in Root's layer
    Img("p1", plain);
    Node* equal = Box("Equal", {540, 960}, {500, 500}, root);
    Sorted(equal, 20);  // same key as NestedLow, appears later in the tree
    Img("e1", equal);
    Node* upper = Box("Upper", {540, 960}, {500, 500}, root);
    Sorted(upper, -5, 1);  // a higher sorting layer beats any order
    Img("u1", upper);
    Img("b", root);

    // Root's own layer comes first (a, p1, b), then order 20 (n1, e1), then 40 (h1, h2), then
    // sorting layer 1. Within a layer the tree order holds, so b follows p1 although two sorted
    // canvases stand between them.
    const std::vector<std::string> expected = {"a", "p1", "b", "n1", "e1", "h1", "h2", "u1"};
    EXPECT_EQ(OrderNames(), expected);
    EXPECT_EQ(DrawnNames(), expected);
    const auto& order = UISystem::DrawOrder();
    // The key reads as layer, then order: entry 3 is n1 with order 20.
    EXPECT_EQ(order[3].layer, (LayerKey{0, 20}));
    EXPECT_EQ(order.back().layer, (LayerKey{1, -5}));
}

TEST_F(DrawOrderTest, SiblingOrderAndActivityDecide) {
    Node* root = Box("Root", {540, 960}, {1080, 1920});
    Img("first", root);
    Image* second = Img("second", root);
    Node* off = Box("Off", {540, 960}, {10, 10}, root);
    Img("underOff", off);
    // Switching off a node removes everything below it, while disabling a component, as done next,
    // removes just that graphic.
    off->SetActive(false);
    Image* disabled = Img("disabled", root);
    disabled->SetEnabled(false);
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"first", "second"}));

    second->node()->SetAsFirstSibling();
    off->SetActive(true);
    // The disabled image is still missing: changes to other nodes do not bring it back.
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"second", "first", "underOff"}));
}

TEST_F(DrawOrderTest, CanvasGroupsMultiplyAlphaAndCombineFlags) {
    Node* outer = Box("Outer", {540, 960}, {1080, 1920});
    auto* g1 = outer->AddComponent<CanvasGroup>();
    g1->alpha = 0.5f;
    g1->interactable = false;
    Node* inner = Box("Inner", {540, 960}, {500, 500}, outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = Img("img", inner);
    img->color = Color(1, 0, 0, 0.8f);
    Node* fresh = Box("Fresh", {540, 960}, {500, 500}, outer);
    auto* g3 = fresh->AddComponent<CanvasGroup>();
    // Cuts this group off from Outer, so neither the 0.5 alpha nor the blocked interaction reaches
    // it.
    g3->ignoreParentGroups = true;
    g3->blocksRaycasts = false;
    Img("freshImg", fresh);

    UISystem::RebuildNow();
    const auto& order = UISystem::DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    // 0.5 x 0.5 from the groups alone; the image's own alpha of 0.8 comes in when it is drawn.
    EXPECT_FLOAT_EQ(order[0].alpha, 0.25f);
    // Inner leaves the flag alone, yet one group above that is not interactable is enough.
    EXPECT_FALSE(order[0].interactable);
    EXPECT_TRUE(order[0].blocksRaycasts);
    EXPECT_FLOAT_EQ(order[1].alpha, 1.0f);
    EXPECT_TRUE(order[1].interactable);
    EXPECT_FALSE(order[1].blocksRaycasts);

    Frame();
    const DrawRecord* r = renderer.Find(img->node());
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->color.a, 0.2f);  // 0.8 x 0.5 x 0.5

    // A group at alpha 0 keeps its graphics in the order (they may block) but draws nothing.
    g1->alpha = 0.0f;
    // Needs its own 0, since it ignores Outer and its image would otherwise still be drawn.
    g3->alpha = 0.0f;
    Frame();
    EXPECT_EQ(UISystem::DrawOrder().size(), 2u);
    EXPECT_TRUE(renderer.Records().empty());
}

TEST_F(DrawOrderTest, RaycasterComesFromTheNearestCanvas) {
    Img("loose", nullptr);  // under no canvas: the screen's root canvas takes events
    Node* with = Box("With", {540, 960}, {1080, 1920});
    with->AddComponent<Canvas>();
    with->AddComponent<GraphicRaycaster>();
    Img("withImg", with);
    Node* nested = Box("Nested", {540, 960}, {100, 100}, with);
    // The override key also puts this image last in the order, at index 2.
    Sorted(nested, 5);
    Img("nestedImg", nested);
    UISystem::RebuildNow();
    const auto& order = UISystem::DrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_TRUE(order[0].hasRaycaster);
    EXPECT_TRUE(order[1].hasRaycaster);
    // The search stops at the nearest canvas and does not go on to With, which has a raycaster.
    EXPECT_FALSE(order[2].hasRaycaster);  // its own canvas has none
}

TEST_F(DrawOrderTest, MasksClipChildrenAndNestedMasksIntersect) {
    Node* outer = Box("Outer", {500, 500}, {400, 400});  // 300..700
    outer->AddComponent<Image>();
    outer->AddComponent<Mask>();
    // The position counts from Outer's corner at 300, so the centre lies at 300 + 200 = 500.
    Node* inner = Box("Inner", {200, 200}, {200, 200}, outer);  // 400..600 in canvas units
    inner->AddComponent<Image>();
    inner->AddComponent<Mask>()->showMaskGraphic = false;
    // Far larger than both masks, so the clip alone decides where it shows.
    Image* leaf = Img("Leaf", inner, {0, 0}, {1000, 1000});
    Image* outside = Img("Outside", nullptr, {100, 100}, {50, 50});

    Frame();
    const auto& order = UISystem::DrawOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_FALSE(order[0].clip.has_value());  // a mask does not clip its own graphic
    // Inner's own graphic is clipped by Outer's mask but not by its own.
    EXPECT_EQ(order[1].clip, (Rect{300, 300, 400, 400}));
    EXPECT_FALSE(order[1].visible);  // hidden mask graphic: still in the order
    // 300..700 cut with 400..600 leaves 400..600, stored as corner and size.
    EXPECT_EQ(order[2].clip, (Rect{400, 400, 200, 200}));
    EXPECT_FALSE(order[3].clip.has_value());

    // The hidden mask graphic is not drawn; the leaf is drawn under the intersected clip.
    EXPECT_EQ(renderer.Find(inner), nullptr);
    const DrawRecord* r = renderer.Find(leaf->node());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->clip, (Rect{400, 400, 200, 200}));
    EXPECT_EQ(renderer.NodeAt({450, 450}), leaf->node());
    // Inside the leaf's rectangle but outside its clip, so the point falls through to Outer's
    // image.
    EXPECT_EQ(renderer.NodeAt({350, 350}), outer);  // the leaf is clipped away there
    EXPECT_EQ(renderer.Find(outside->node())->clip, std::nullopt);
}

TEST_F(DrawOrderTest, DestroyedGraphicsLeaveTheOrder) {
    Image* a = Img("a", nullptr);
    Img("b", nullptr);
    Frame();
    ASSERT_EQ(renderer.Records().size(), 2u);
    // Destroyed between two frames, after the order already listed it; the next frame must build
    // its list without the node.
    DestroyImmediate(a->node());
    Frame();
    ASSERT_EQ(renderer.Records().size(), 1u);
    EXPECT_EQ(renderer.Records()[0].node->Name(), "b");
}

}  // namespace
