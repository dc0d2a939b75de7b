// Node tree, components, Ref and the rect-transform formula.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// The label is printed on failure, because the helper's own line does not tell which call failed.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class NodeTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    engine::EngineInstance engine_;
};

// One placement and its result. Size is the parent size times the anchor span plus sizeDelta; the
// pivot lies at that same fraction between the anchors, shifted by anchoredPosition. In
// HorizontalStretchBottomPivot the width is 1080 - 40 = 1040 and the pivot sits at (540, 960 + 5).
// The corners follow by stepping back pivot times size, so the left edge is 540 - 520 = 20.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 size, world;           // expected Size() and WorldPosition()
    Vec2 cornerMin, cornerMax;  // expected bottom-left and top-right world corners
};

// A root on the default 1080 x 1920 screen.
const RectCase kRectCases[] = {
    {"CenterAnchors",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 100},
     {100, 100},
     {540, 960},
     {490, 910},
     {590, 1010}},
    {"StretchFull",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {1080, 1920},
     {540, 960},
     {0, 0},
     {1080, 1920}},
    {"StretchInset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-100, -200},
     {980, 1720},
     {540, 960},
     {50, 100},
     {1030, 1820}},
    {"BottomLeftPivot",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {50, 60},
     {50, 60},
     {10, 20},
     {10, 20},
     {60, 80}},
    {"TopRightPivot",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {50, 60},
     {50, 60},
     {1070, 1910},
     {1020, 1850},
     {1070, 1910}},
    {"HorizontalStretchBottomPivot",
     {0, 0.5f},
     {1, 0.5f},
     {0.5f, 0},
     {0, 5},
     {-40, 100},
     {1040, 100},
     {540, 965},
     {20, 965},
     {1060, 1065}},
};

class RectFormulaTest : public ::testing::TestWithParam<RectCase> {
  protected:
    engine::EngineInstance engine_;
};

// The node has no parent, so its anchors refer to the screen. Two corners are given in the table
// and the other two are combined from them, since nothing is rotated.
TEST_P(RectFormulaTest, RootOnScreen) {
    const RectCase& c = GetParam();
    Node* n = Node::Create("N");
    n->anchorMin = c.anchorMin;
    n->anchorMax = c.anchorMax;
    n->pivot = c.pivot;
    n->anchoredPosition = c.anchoredPosition;
    n->sizeDelta = c.sizeDelta;
    ExpectNear(n->Size(), c.size, "size");
    ExpectNear(n->WorldPosition(), c.world, "world position");
    // The corners run clockwise from the bottom left: bottom-left, top-left, top-right,
    // bottom-right. Code that indexes them depends on this order.
    auto corners = n->GetWorldCorners();
    ExpectNear(corners[0], c.cornerMin, "bottom-left");
    ExpectNear(corners[1], {c.cornerMin.x, c.cornerMax.y}, "top-left");
    ExpectNear(corners[2], c.cornerMax, "top-right");
    ExpectNear(corners[3], {c.cornerMax.x, c.cornerMin.y}, "bottom-right");
}

INSTANTIATE_TEST_SUITE_P(Table, RectFormulaTest, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, ChildAnchorsToParentRect) {
    Node* parent = Node::Create("P");
    parent->pivot = {0, 0};
    parent->sizeDelta = {200, 100};  // pivot at screen centre, rect (0, 0, 200, 100) locally
    Node* child = Node::Create("C", parent);
    // Both anchors on the parent's top-right corner put the child at (540 + 200, 960 + 100).
    child->anchorMin = child->anchorMax = {1, 1};
    child->sizeDelta = {10, 10};
    ExpectNear(parent->WorldPosition(), {540, 960}, "parent");
    ExpectNear(child->WorldPosition(), {740, 1060}, "child at parent's top-right");

    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    // With anchors spread over the whole parent, sizeDelta is a difference to the parent size: 200
    // - 20 = 180 by 100 - 20 = 80. The centre lies half a parent away from its corner, at (540 +
    // 100, 960 + 50).
    child->sizeDelta = {-20, -20};
    ExpectNear(child->Size(), {180, 80}, "stretched child");
    ExpectNear(child->WorldPosition(), {640, 1010}, "stretched child centre");
}

TEST_F(NodeTest, ScreenSizeIsTheRootParentRect) {
    // Without a parent node, the screen takes the role of the parent rect, with its origin at the
    // bottom left.
    engine::Engine::SetScreenSize({400, 800});
    Node* n = Node::Create("N");
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = {0, 0};
    ExpectNear(n->Size(), {400, 800}, "size");
    EXPECT_EQ(n->ParentRect(), (Rect{0, 0, 400, 800}));
}

TEST_F(NodeTest, RotationAndScaleTransformPoints) {
    Node* parent = Node::Create("P");
    parent->localScale = {2, 2, 1};
    parent->localRotation = 90;
    Node* child = Node::Create("C", parent);
    child->anchoredPosition = {10, 0};
    // The offset (10, 0) is doubled to (20, 0) and then turned by 90 degrees counter-clockwise to
    // (0, 20), starting from the screen centre.
    ExpectNear(child->WorldPosition(), Vec2{540, 960} + Vec2{0, 20}, "rotated and scaled");
    EXPECT_FLOAT_EQ(child->WorldRotation(), 90);
    ExpectNear(child->WorldScale(), {2, 2}, "world scale");

    // Setting a world position has to undo the parent's rotation and scale to find the local
    // offset. Reading it back shows that both directions agree.
    child->SetWorldPosition({500, 900});
    ExpectNear(child->WorldPosition(), {500, 900}, "world position round trip");
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4})), {3, 4}, "inverse");
}

TEST_F(NodeTest, SetParentKeepsWorldPlacementOrLocalFields) {
    Node* a = Node::Create("A");
    a->anchoredPosition = {100, 50};
    a->localScale = {2, 2, 1};
    a->localRotation = 30;
    Node* b = Node::Create("B");
    b->anchoredPosition = {-200, 300};
    const Vec2 before = b->WorldPosition();

    // Keeping the world placement means rewriting the local fields: under a parent turned by 30
    // degrees and scaled by 2, the local values must cancel both for the world to read 0 degrees
    // and scale 1.
    b->SetParent(a, true);
    ExpectNear(b->WorldPosition(), before, "kept world position");
    EXPECT_NEAR(b->WorldRotation(), 0, 1e-4f);
    ExpectNear(b->WorldScale(), {1, 1}, "kept world scale");

    Node* c = Node::Create("C");
    c->anchoredPosition = {7, 8};
    // With false the local numbers stay as they are, so the node may land somewhere else in the
    // world.
    c->SetParent(a, false);
    ExpectNear(c->anchoredPosition, {7, 8}, "local fields unchanged");
}

TEST_F(NodeTest, SiblingOrderAndFind) {
    Node* root = Node::Create("Root");
    Node* a = Node::Create("A", root);
    Node* b = Node::Create("B", root);
    Node* c = Node::Create("C", root);
    Node* deep = Node::Create("Deep", b);
    deep->SetActive(false);

    EXPECT_EQ(c->GetSiblingIndex(), 2);
    // The order goes from A, B, C to C, A, B. Moving A last gives C, B, A, and moving B to the
    // clamped end gives C, A, B.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(root->GetChild(2), b);

    EXPECT_EQ(root->FindChild("B/Deep"), deep);  // inactive children are found
    // A path with a missing part, or an empty one, yields null and not the nearest match or the
    // node itself.
    EXPECT_EQ(root->FindChild("B/Missing"), nullptr);
    EXPECT_EQ(root->FindChild(""), nullptr);
    EXPECT_TRUE(deep->IsChildOf(root));
    EXPECT_EQ(deep->Root(), root);
}

TEST_F(NodeTest, ReparentingIntoOwnDescendantIsRefused) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B", a);
    // Carrying this out would close a loop in the tree, and any walk up the parents would never
    // end. The refusal leaves both links as they were.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

// Components found by type and by interface.
class ITagged {
  public:
    virtual ~ITagged() = default;
    virtual int Tag() const = 0;
};
// A component without the interface, for lookups that must pass over it.
class Plain : public engine::Behaviour {};
// The interface is a second base unrelated to Behaviour, so finding it takes a check of the
// object's real type.
class Tagged : public engine::Behaviour, public ITagged {
  public:
    explicit Tagged(int tag) : tag_(tag) {}
    int Tag() const override { return tag_; }

  private:
    int tag_;
};

// The tree is Root (1) above Mid, which holds Hidden (3, inactive) and Leaf (2 and 4). The numbers
// tell which component a lookup returned.
TEST_F(NodeTest, ComponentQueries) {
    Node* root = Node::Create("Root");
    auto* rootTag = root->AddComponent<Tagged>(1);
    Node* mid = Node::Create("Mid", root);
    mid->AddComponent<Plain>();
    Node* hidden = Node::Create("Hidden", mid);
    hidden->SetActive(false);
    hidden->AddComponent<Tagged>(3);
    Node* leaf = Node::Create("Leaf", mid);
    leaf->AddComponent<Tagged>(2);
    leaf->AddComponent<Tagged>(4);

    // With two matches on one node, the one added first is returned.
    EXPECT_EQ(leaf->GetComponent<ITagged>()->Tag(), 2);
    EXPECT_EQ(leaf->GetComponents<ITagged>().size(), 2u);
    // The plain lookup stays on its own node; only the parent variant climbs to Root.
    EXPECT_EQ(mid->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(mid->GetComponentInParent<Tagged>(), rootTag);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), mid->GetComponent<Plain>());

    std::vector<int> tags;
    // The walk visits a node before its children and skips inactive ones unless told otherwise.
    // With true, 3 comes before 2 because Hidden is the earlier sibling.
    for (auto* t : root->GetComponentsInChildren<ITagged>()) tags.push_back(t->Tag());
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 4}));
    tags.clear();
    for (auto* t : root->GetComponentsInChildren<ITagged>(true)) tags.push_back(t->Tag());
    EXPECT_EQ(tags, (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(NodeTest, RefReadsNullOnceDestroyedAtFrameEnd) {
    Node* n = Node::Create("N");
    auto* tagged = n->AddComponent<Tagged>(5);
    engine::Ref<Node> node(n);
    engine::Ref<Tagged> comp(tagged);
    // The interface pointer refers to a different base part of the same object, and the Ref must
    // still notice when that object dies.
    engine::Ref<ITagged> iface(static_cast<ITagged*>(tagged));
    ASSERT_TRUE(node && comp && iface);

    engine::Destroy(n);
    EXPECT_TRUE(node);  // deferred: still there until the frame ends
    // Reading through the plain pointer is allowed only until the step below, which deletes the
    // node. From then on only the Refs are asked.
    EXPECT_TRUE(n->IsDestroying());
    engine::Engine::Step(0.1f);
    EXPECT_FALSE(node);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(iface);
    EXPECT_EQ(node.Get(), nullptr);
    EXPECT_TRUE(engine::SceneManager::GetRootNodes().empty());
}


// Cached rects and transforms: a leaf read before a change must read afterwards as a tree built
// with the change from the start.
struct Tree {
    Node* root;
    Node* mid;
    Node* leaf;
    Node* other;
};

// Gives the same tree each time, so two trees that undergo the same change can be compared number
// by number. The anchors, the rotation and the scaled second root make the leaf depend on its
// ancestors in several ways.
Tree MakeTree() {
    Tree t;
    t.root = Node::Create("Root");
    t.root->anchorMin = {0, 0};
    t.root->anchorMax = {1, 1};
    t.root->sizeDelta = {-100, -200};
    t.mid = Node::Create("Mid", t.root);
    t.mid->anchorMin = {0.2f, 0.1f};
    t.mid->anchorMax = {0.8f, 0.5f};
    t.mid->anchoredPosition = {30, 40};
    t.mid->localRotation = 15;
    t.leaf = Node::Create("Leaf", t.mid);
    t.leaf->anchorMin = {0, 0};
    t.leaf->anchorMax = {1, 0};
    t.leaf->pivot = {0, 0};
    t.leaf->sizeDelta = {-20, 60};
    t.other = Node::Create("Other");
    t.other->anchoredPosition = {-300, 250};
    t.other->localScale = {0.5f, 0.5f, 1};
    return t;
}

// The change is a plain function pointer, so the entries can capture nothing and act only on the
// tree they are given, or on the engine as a whole.
struct CacheCase {
    const char* name;
    void (*change)(Tree&);
};

// Each entry alters something the leaf's cached placement depends on: an ancestor, the parent
// link, the screen or its own fields. Even when Mid keeps its place under a new parent, its
// anchors then span another rect, so the leaf still moves.
const CacheCase kCacheCases[] = {
    {"ParentMoves", [](Tree& t) { t.mid->anchoredPosition = {-50, 10}; }},
    {"GrandparentResizes", [](Tree& t) { t.root->sizeDelta = {0, -600}; }},
    {"ParentScales", [](Tree& t) { t.mid->localScale = {1.5f, 0.75f, 1}; }},
    {"ParentRotates", [](Tree& t) { t.mid->localRotation = -40; }},
    {"Reparented", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
    {"ReparentedUnderAScaledParentKeepingPlace", [](Tree& t) { t.mid->SetParent(t.other, true); }},
    {"ScreenResizes", [](Tree&) { engine::Engine::SetScreenSize({720, 1600}); }},
    {"MovesWhileInactive",
     [](Tree& t) {
         // The root moves while the branch is switched off, so the change must not be lost on
         // nodes that are inactive at that moment.
         t.mid->SetActive(false);
         t.root->anchoredPosition = {25, -35};
         t.mid->SetActive(true);
     }},
    {"OwnFieldsChange",
     [](Tree& t) {
         t.leaf->pivot = {1, 1};
         t.leaf->anchorMax = {0.5f, 1};
     }},
};

class TransformCacheTest : public ::testing::TestWithParam<CacheCase> {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    engine::EngineInstance engine_;
};

// Fills the caches of one tree, changes it, and compares it with a second tree whose first read
// comes after the same change. A value that was not refreshed shows up as a difference between the
// two.
TEST_P(TransformCacheTest, ReadsFollowTheChange) {
    Tree warm = MakeTree();
    std::array<Vec2, 4> before;
    {
        // Read as the UI's walks read: checked once in the scope, trusted after.
        const Node::SettledTransforms settled;
        before = warm.leaf->GetWorldCorners();
        (void)warm.leaf->WorldScale();
        // The second read in the scope must return exactly the same numbers as the first.
        EXPECT_EQ(warm.leaf->GetWorldCorners(), before);
    }
    (void)warm.leaf->WorldRotation();
    // The change comes after the scope has closed, because reads inside it trust what was already
    // checked.
    GetParam().change(warm);
    // The twin is first read after the same change, so nothing of it was cached before.
    Tree cold = MakeTree();
    GetParam().change(cold);
    const auto after = warm.leaf->GetWorldCorners();
    const auto expected = cold.leaf->GetWorldCorners();
    // If a change left the leaf where it was, stale and fresh values would agree and the case
    // would prove nothing. One corner moving by more than the comparison tolerance is enough.
    bool moved = false;
    for (size_t i = 0; i < after.size(); ++i) {
        ExpectNear(after[i], expected[i], "corner");
        moved = moved || std::abs(after[i].x - before[i].x) > 1e-3f ||
                std::abs(after[i].y - before[i].y) > 1e-3f;
    }
    EXPECT_TRUE(moved) << "the change should move the leaf";
    ExpectNear(warm.leaf->WorldPosition(), cold.leaf->WorldPosition(), "world position");
    ExpectNear(warm.leaf->WorldScale(), cold.leaf->WorldScale(), "world scale");
    EXPECT_NEAR(warm.leaf->WorldRotation(), cold.leaf->WorldRotation(), 1e-4f);
    ExpectNear(warm.leaf->Size(), cold.leaf->Size(), "size");
    // Takes each tree's own top-right corner back into local space, which also covers the inverse
    // transform after a change.
    ExpectNear(warm.leaf->InverseTransformPoint(after[2]), cold.leaf->InverseTransformPoint(expected[2]),
               "inverse");
}

INSTANTIATE_TEST_SUITE_P(Table, TransformCacheTest, ::testing::ValuesIn(kCacheCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
