// The tutorial on the real board and templates: the hole and the finger over the tiles of level
// 1 and the undo, hint and shuffle buttons of levels 2 to 4, what a click inside and outside
// the hole reaches, the stored guide keys, a guide that cannot initialise, and the hole staying
// on its target when the window changes size.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/screens/guide/GuideBoard.h"
#include "game/screens/guide/GuideTargets.h"
#include "game/screens/guide/SpotGeometry.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using ui::GuideBoard;
namespace sg = ui::spot_geometry;

// Starts a level on the real board, lets its guide open, then compares the hole held in the mask's
// material with the target's rect in world units and sends clicks through the event system. A
// click has two possible ends: the mask swallows it, or it passes through the hole, reaches the
// tile or button below and moves the guide on. Closing the guide makes Guide() null, so tests
// assert it before using the helpers that dereference it. The stored keys, the item counts and the
// page's group count serve as evidence of what a click or a failed start left behind.
class GuideFlowTest : public screens_test::ScreensFixture {
  protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that the choice is already in place for whatever the
        // base builds.
        realTables_ = true;  // the targets are laid over the packaged level 1
        ScreensFixture::SetUp();
    }
    void TearDown() override {
        // The window size test changes static screen state; without the reset its last size would
        // carry over into the next test.
        engine::Screen::Reset();
        ScreensFixture::TearDown();
    }

    // Fetched anew on each use instead of being kept in a local, because the guide closes in the
    // middle of several tests and a kept pointer would outlive it.
    static GuideBoard* Guide() { return GuideBoard::Ins(); }
    // The board on a level with its guide shown and its hole arrived.
    void PlayGuided(int level) {
        Play(level);
        // The hole has to come to rest in this time, as the rect checks allow a difference of just
        // 0.05. Tests that expect no guide, or want it closed early, call Play and a shorter Step
        // themselves.
        Step(0.4f);
    }
    Node* MaskNode() { return Guide()->_GuideController->node(); }
    ui::HoleMaterial* Material() { return Guide()->_GuideController->mask->material.Get(); }
    // The hole's centre and half sizes in world units.
    Rect HoleWorld() {
        // The centre is stored in the mask node's local space, so it is transformed before use,
        // while the half sizes are taken as they are. A world centre of (300, 400) with sliders 80
        // and 30 gives the rect {220, 370, 160, 60}.
        ui::HoleMaterial* m = Material();
        const Vec2 c = MaskNode()->TransformPoint(m->GetVector("_Center"));
        const float w = m->GetFloat("_SliderX"), h = m->GetFloat("_SliderY");
        return {c.x - w, c.y - h, 2 * w, 2 * h};
    }
    static void ExpectRectNear(const Rect& a, const Rect& b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 0.05f) << what;
        EXPECT_NEAR(a.y, b.y, 0.05f) << what;
        EXPECT_NEAR(a.width, b.width, 0.05f) << what;
        EXPECT_NEAR(a.height, b.height, 0.05f) << what;
    }
    // False says that the mask is not the node hit; it doesn't say that anything else was. Tests
    // that need a click to arrive therefore check its effect too, such as the tile leaving or an
    // item being spent.
    bool MaskTakes(Vec2 p) { return engine::EventSystem::Raycast(p) == MaskNode(); }
    std::string GuideText() {
        auto* t = Guide()->des_text.Get();
        // A text that is absent, hidden or really empty gives the same empty string, so a check
        // against "" means that the player reads nothing.
        return t && t->node()->ActiveInHierarchy() ? t->text : std::string();
    }
    bool FingerShown() {
        auto* f = Guide()->finger.Get();
        return f && f->node()->ActiveInHierarchy();
    }
    Node* PropTarget(ui::GuideStepType step) { return ui::GuideTargets::GetGuideTargetRect(step); }
};

TEST_F(GuideFlowTest, LevelOneWalksTheSpotlightOverItsThreeMatchingLitTiles) {
    PlayGuided(1);
    ASSERT_NE(Guide(), nullptr);
    ASSERT_EQ(Guide()->_targets.size(), 3u);
    // The lit tiles of level 1 by picture: the targets are the three of one picture.
    std::map<const void*, std::vector<game::SquareCell*>> byPicture;
    // Tiles are grouped by the address of their sprite object, so two tiles count as one picture
    // when they share that object.
    for (game::SquareCell* c : LitTiles()) byPicture[c->GetSprite().get()].push_back(c);
    std::vector<game::SquareCell*> triple;
    for (auto& [picture, tiles] : byPicture)
        if (tiles.size() == 3) triple = tiles;
    ASSERT_EQ(triple.size(), 3u) << "level 1 shows no three lit tiles of one picture";
    std::vector<game::SquareCell*> other;
    // A tile outside the triple is needed for the blocked click. It is not part of any step, so
    // the same one can be tried on all three passes.
    for (game::SquareCell* c : LitTiles())
        if (std::find(triple.begin(), triple.end(), c) == triple.end()) other.push_back(c);
    ASSERT_FALSE(other.empty());

    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_NE(Guide(), nullptr);
        // The index moves on when a tile is taken, so this also confirms that the blocked click of
        // the pass before advanced nothing further.
        EXPECT_EQ(Guide()->cur_step_index, step);
        Node* target = Guide()->_targets[static_cast<size_t>(step)].Get();
        const Rect want = sg::WorldRectOf(*target);
        // Targets are matched to tiles by where they lie, not by node, since a target is laid over
        // its tile. Position and width within 0.05 are enough to tell the lit tiles apart.
        auto tile = std::find_if(triple.begin(), triple.end(), [&](game::SquareCell* c) {
            const Rect r = sg::WorldRectOf(*c->node());
            return std::abs(r.x - want.x) < 0.05f && std::abs(r.y - want.y) < 0.05f &&
                   std::abs(r.width - want.width) < 0.05f;
        });
        ASSERT_NE(tile, triple.end()) << "target " << step << " lies over no tile of the triple";
        ExpectRectNear(HoleWorld(), want, "the hole covers the target");
        EXPECT_TRUE(FingerShown());
        EXPECT_EQ(GuideText(), T("GUIDECONTROLLERS_NOVICE"));
        const auto tip = Guide()->PointedAt();
        ASSERT_TRUE(tip.has_value());
        EXPECT_TRUE(want.Contains(*tip));

        // Outside the hole the mask takes the click: another lit tile stays on the board.
        const Vec2 elsewhere = sg::WorldRectOf(*other.front()->node()).Center();
        EXPECT_TRUE(MaskTakes(elsewhere));
        engine::EventSystem::ClickAt(elsewhere);
        // A click that slipped past the mask gets time to act here; checking straight away could
        // miss it.
        Step(0.1f);
        EXPECT_TRUE(other.front()->node()->ActiveSelf());
        // Inside it the click reaches the tile.
        EXPECT_FALSE(MaskTakes(want.Center()));
        engine::EventSystem::ClickAt(want.Center());
        // This wait covers both the tile leaving and the hole travelling to the next target, which
        // the next pass measures at once.
        Step(0.4f);
        EXPECT_FALSE((*tile)->node()->ActiveSelf()) << "the tile was taken";
    }
    EXPECT_EQ(Guide(), nullptr);  // the third tile closed it
    EXPECT_EQ(Top<game::GameBoard>(), Board());
}

TEST_F(GuideFlowTest, LevelTwoOpensEverythingThenPointsAtUndoAfterTheFirstTile) {
    PlayGuided(2);
    ASSERT_NE(Guide(), nullptr);
    // The first step of this level has no target: no finger, no text and no pointed position, and
    // the mask lets the click through to a tile of the player's choice.
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(GuideText(), "");
    EXPECT_FALSE(Guide()->PointedAt().has_value());
    game::SquareCell* first = LitTiles().front();
    const Vec2 at = sg::WorldRectOf(*first->node()).Center();
    EXPECT_FALSE(MaskTakes(at));  // the whole screen is open
    engine::EventSystem::ClickAt(at);
    Step(0.4f);
    // Undo needs a taken tile to put back, so the rest of the test makes no sense if this one is
    // still on the board.
    ASSERT_FALSE(first->node()->ActiveSelf());

    ASSERT_NE(Guide(), nullptr);
    Node* undo = PropTarget(ui::GuideStepType::Revert);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo, Board()->node()->FindChild("Props/Undo"));
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(GuideText(), T("GUIDECONTROLLERS_NOVICE_1"));
    ExpectRectNear(HoleWorld(), sg::WorldRectOf(*undo), "the hole covers undo");
    // The lit tiles are asked for again because the first one has just left the board.
    const Vec2 tile = sg::WorldRectOf(*LitTiles().front()->node()).Center();
    EXPECT_TRUE(MaskTakes(tile));  // the tiles wait for undo now
    const auto tip = Guide()->PointedAt();
    ASSERT_TRUE(tip.has_value());
    EXPECT_FALSE(MaskTakes(*tip));
    // One undo item is put in stock before the press, so the button has something to spend and the
    // tile can return.
    SetItems(game::ItemType::Revoke, 1);
    engine::EventSystem::ClickAt(*tip);
    Step(0.5f);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("guide_2"), "done");
    EXPECT_TRUE(first->node()->ActiveSelf()) << "undo put the tile back";
}

TEST_F(GuideFlowTest, LevelTwoWithItsKeyStoredClosesOnTheFirstTile) {
    // The key is stored before the level starts. The guide still opens, because its first step is
    // the free tile click, but then it closes where it would otherwise go on to undo.
    engine::Prefs::SetString("guide_2", "done");
    PlayGuided(2);
    ASSERT_NE(Guide(), nullptr);
    Node* hit = LitTiles().front()->node()->FindChild("Body/Icon");
    ASSERT_TRUE(engine::EventSystem::Click(hit));
    Step(0.1f);
    EXPECT_EQ(Guide(), nullptr);
}

TEST_F(GuideFlowTest, LevelsThreeAndFourPointAtHintAndShuffleUntilPressed) {
    struct Case {
        int level;
        ui::GuideStepType step;
        const char* button;
        const char* text;
        const char* key;
        game::ItemType item;
    };
    for (const Case& c : {Case{3, ui::GuideStepType::Tips, "Props/Tip", "GUIDECONTROLLERS_NOVICE_2",
                               "guide_3", game::ItemType::Tips},
                          Case{4, ui::GuideStepType::Refresh, "Props/Shuffle",
                               "GUIDECONTROLLERS_NOVICE_3", "guide_4", game::ItemType::Refresh}}) {
        SCOPED_TRACE(c.level);
        PlayGuided(c.level);
        ASSERT_NE(Guide(), nullptr);
        Node* target = PropTarget(c.step);
        ASSERT_EQ(target, Board()->node()->FindChild(c.button));
        EXPECT_EQ(GuideText(), T(c.text));
        ExpectRectNear(HoleWorld(), sg::WorldRectOf(*target), "the hole covers the button");
        EXPECT_TRUE(MaskTakes(sg::WorldRectOf(*LitTiles().front()->node()).Center()));
        const auto tip = Guide()->PointedAt();
        ASSERT_TRUE(tip.has_value());
        // Two in stock make the press countable: 1 left means that the click went through the hole
        // and used one item, 2 would mean that the mask kept it.
        SetItems(c.item, 2);
        engine::EventSystem::ClickAt(*tip);
        Step(0.1f);
        EXPECT_EQ(Guide(), nullptr);
        EXPECT_EQ(engine::Prefs::GetString(c.key), "done");
        EXPECT_EQ(Items(c.item), 1) << "the press reached the button";
        // Leaves the level so that the next case starts from home, without this board and its
        // guide.
        game::GameController::GoHome();
        Step(0.1f);
    }
}

TEST_F(GuideFlowTest, ASecondShowWhileOneIsShownOpensNoOther) {
    PlayGuided(1);
    ASSERT_NE(Guide(), nullptr);
    // A second guide would add a group to the page, so an unchanged count shows that the extra
    // call opened nothing.
    const size_t groups = Menu()->CurrentPage()->groups.size();
    Board()->GiodeShow();
    Step(0.1f);
    EXPECT_EQ(Menu()->CurrentPage()->groups.size(), groups);
}

TEST_F(GuideFlowTest, LevelThreeWithGuide3StoredClosesAtOnce) {
    engine::Prefs::SetString("guide_3", "done");
    // Plain Play with a short wait, as there is no hole whose arrival must be awaited.
    Play(3);
    Step(0.1f);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(Top<game::GameBoard>(), Board());
}

TEST_F(GuideFlowTest, AStepWithoutItsTargetOpensTheWholeScreenAndHidesTheFinger) {
    PlayGuided(3);
    ASSERT_NE(Guide(), nullptr);
    // The shown guide has to go first, since a Show while one is open adds no other. The targets
    // are cleared after that, so the new guide starts and finds none.
    Guide()->CloseSelf();
    Step(0.1f);
    ui::GuideTargets::Reset();  // as if the board had handed in nothing
    GuideBoard::Show();
    Step(0.1f);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(Guide()->PointedAt().has_value());
    for (Vec2 p : {Vec2{5, 5}, engine::Screen::CanvasSize() * 0.5f, engine::Screen::CanvasSize()})
        EXPECT_FALSE(MaskTakes(p)) << p.x << "," << p.y;
    engine::Mesh mesh;
    // The material is applied before the mesh is built, so that the mesh is cut with the hole's
    // present values.
    Guide()->_GuideController->mask->ApplyMaterial();
    Guide()->_GuideController->mask->BuildMesh(mesh);
    float area = 0;  // what the dim layer still covers
    // Adds up the triangles, three indices at a time, each as half the absolute cross product of
    // two edges, so winding order doesn't matter. Corners (0,0), (4,0) and (0,3) give |4*3 - 0*0|
    // / 2 = 6. An empty mesh sums to 0, and the tolerance leaves room for thin slivers.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 d = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) / 2;
    }
    EXPECT_NEAR(area, 0.0f, 1.0f);
}

TEST_F(GuideFlowTest, AGuideThatCannotInitialiseClosesItself) {
    Play(1);
    Step(0.1f);
    // Level 1 may have opened its own guide, which would be mistaken for the broken one below.
    if (Guide()) Guide()->CloseSelf();
    Step(0.1f);
    struct Case {
        const char* name;
        bool withMask;
    };
    for (const Case& c : {Case{"no mask", false}, Case{"no materials", true}}) {
        SCOPED_TRACE(c.name);
        auto broken = std::make_shared<engine::CodeTemplate>("GuideBoard", [&](Node* root) {
            root->anchorMin = {0, 0};
            root->anchorMax = {1, 1};
            Node* mask = Node::Create("Mask", root);
            // The first case stops at the mask check, which Init makes before it looks at the
            // materials. The second passes that check and stops at the materials, as neither is
            // assigned. The lambda captures the case by reference, so the template must be built
            // within this pass of the loop.
            if (c.withMask) {
                auto* m = mask->AddComponent<ui::SpotlightMask>();
                m->fillRect = true;
            }
            auto* controller = mask->AddComponent<ui::GuideController>();
            auto* guide = root->AddComponent<GuideBoard>();
            guide->_GuideController = engine::Ref<ui::GuideController>(controller);
        });
        // Counted before the overlay, so that an equal count afterwards proves that the guide's
        // whole group was removed, not just the guide.
        const size_t groups = Menu()->CurrentPage()->groups.size();
        Menu()->UIStack::Overlay(std::vector<kitbase::ui::Prefab>{broken});
        Step(0.1f);
        EXPECT_EQ(Guide(), nullptr);
        EXPECT_EQ(Menu()->CurrentPage()->groups.size(), groups) << "no mask is left behind";
        EXPECT_EQ(Top<game::GameBoard>(), Board());
    }
}

TEST_F(GuideFlowTest, TheHoleStaysOnItsTargetAtEveryWindowSize) {
    PlayGuided(3);
    ASSERT_NE(Guide(), nullptr);
    Node* target = PropTarget(ui::GuideStepType::Tips);
    // Portrait, landscape and a very tall window. The target node stays the same, but its rect is
    // read again after each Step because the layout moves it.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}, std::pair{400, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetWindowSize(w, h);
        Step(0.05f);
        const Rect want = sg::WorldRectOf(*target);
        ExpectRectNear(HoleWorld(), want, "the hole covers the button");
        // A press at the button's window pixel reaches it; one beside it is taken.
        const Vec2 pixel = engine::Screen::CanvasToScreen(want.Center());
        EXPECT_FALSE(MaskTakes(engine::Screen::ScreenToCanvas(pixel)));
        EXPECT_TRUE(MaskTakes({want.x - 20, want.Center().y}));
    }
}

}  // namespace
