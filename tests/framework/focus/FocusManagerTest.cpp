// Focus navigation in a scene: roots and their priorities, re-selection, moves by key, the
// Back shield, switching on twice, and items that come and go while registering.

#include "framework/focus/FocusManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/focus/FocusHandlers.h"
#include "framework/focus/FocusItem.h"
#include "framework/focus/FocusItemKinds.h"
#include "framework/focus/FocusRoot.h"

namespace kitbase::focus {
namespace {

using engine::Node;

// Counts clicks through the ordinary pointer click handler, so a press made by the focus code has
// to arrive the way a pointer's click does.
struct ClickCounter : engine::Behaviour, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

class FocusManagerTest : public ::testing::Test {
  protected:
    // engine_ is a member, so it already exists when this runs and outlives TearDown. Input is
    // reset here and again in TearDown because its state is global and a held key would carry over
    // into the next test.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        // The callback captures this, so TearDown has to remove it before the fixture is
        // destroyed. The line arrives as a view and is copied into a string of its own.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Error) errors_.emplace_back(line);
        });
        manager_ = FocusManager::Ins();
        manager_->SetEnable(true);
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Input::Reset();
    }

    void Steps(int n) {
        // Keys go down or up within the frame that follows, as the platform's events do.
        for (int i = 0; i < n; ++i) {
            // Step comes before BeginFrame so that a key injected between two calls is read by the
            // next Step before the input moves on to a new frame.
            engine::Engine::Step(1.0f / 60.0f);
            engine::Input::BeginFrame();
        }
    }
    // Makes a parentless root. With the default arguments two roots tie in both priority and
    // layer, and then the order in which they were opened decides.
    Node* Root(const char* name, int priority = 0, int layer = 0) {
        Node* n = Node::Create(name);
        auto* root = n->AddComponent<FocusRoot>();
        root->PriorityLevel = priority;
        root->RootLayer = layer;
        return n;
    }
    // Both anchors sit on one point, so sizeDelta is the real size, 10 by 10. The place is given
    // in world space, which lets a test lay items out by plain coordinates whatever root they hang
    // under.
    FocusItem* Item(Node* parent, const char* name, engine::Vec2 at) {
        Node* n = Node::Create(name, parent);
        n->anchorMin = n->anchorMax = {0, 0};
        n->sizeDelta = {10, 10};
        n->SetWorldPosition(at);
        n->AddComponent<ClickCounter>();
        return n->AddComponent<FocusItem>();
    }
    // The item's node must carry a ClickCounter, as those made by Item do, because the component
    // is used without a null check.
    static int Clicks(FocusItem* item) { return item->node()->GetComponent<ClickCounter>()->clicks; }

    engine::EngineInstance engine_;
    FocusManager* manager_ = nullptr;
    std::vector<std::string> errors_;
    int sink_ = 0;
};

TEST_F(FocusManagerTest, TheTopRootIsSelectedAndArrowsMoveWithinIt) {
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    FocusItem* b = Item(screen, "B", {300, 100});
    Steps(4);  // two frames to register, one to re-select
    EXPECT_EQ(manager_->CurrentFocusItem(), a);

    // B lies straight to the right of A, so one press moves there. The key is released in a frame
    // of its own, which ends the press before the next part begins.
    engine::Input::InjectKey(engine::KeyCode::RightArrow, true);
    Steps(1);
    engine::Input::InjectKey(engine::KeyCode::RightArrow, false);
    Steps(1);
    EXPECT_EQ(manager_->CurrentFocusItem(), b);

    // A dialog of equal priority opened later takes the focus.
    Node* dialog = Root("Dialog");
    FocusItem* ok = Item(dialog, "Ok", {200, 300});
    Steps(4);
    EXPECT_EQ(manager_->CurrentFocusItem(), ok);
    EXPECT_EQ(manager_->LastFocusContainer()->Root->node(), dialog);

    // OK clicks the focused item's node, once.
    engine::Input::InjectKey(engine::KeyCode::Return, true);
    Steps(1);
    engine::Input::InjectKey(engine::KeyCode::Return, false);
    Steps(1);
    EXPECT_EQ(Clicks(ok), 1);
    // The test does not set this flag itself. Having it set on the item in use lets a later
    // re-selection prefer that item over the first in the list.
    EXPECT_TRUE(ok->FirstFocus);

    // Its items destroyed, the dialog's container goes at the next query.
    engine::Destroy(dialog);
    // Destroy takes effect over the following frames, so the container is only checked after
    // stepping. Focus returns to A, although B held it when the dialog opened.
    Steps(3);
    EXPECT_EQ(manager_->LastFocusContainer()->Root->node(), screen);
    EXPECT_EQ(manager_->CurrentFocusItem(), a);
}

TEST_F(FocusManagerTest, RootsOfOneLayerShareTheirItemsUnlessTheTopOneHasPriority) {
    Node* screen = Root("Screen", 0, 2);
    Item(screen, "A", {100, 100});
    Node* dialog = Root("Dialog", 0, 2);
    Item(dialog, "B", {300, 100});
    Steps(4);
    // Equal layer and equal priority: the items of both roots can be reached together.
    EXPECT_EQ(manager_->LastFocusItems().size(), 2u);

    // No frame runs between this change and the check, so the priority has to be read again by the
    // query itself. With the dialog now on top, only B remains.
    dialog->GetComponent<FocusRoot>()->PriorityLevel = 1;
    EXPECT_EQ(manager_->LastFocusItems().size(), 1u);
}

TEST_F(FocusManagerTest, ADirectionWithNothingFocusedOnlySchedulesAReselection) {
    // There are no items here, so the key has nothing to move from. It marks an update as needed
    // and leaves the current item null.
    manager_->HandleKey(FocusKey::Left);
    EXPECT_TRUE(manager_->NeedsUpdate());
    EXPECT_EQ(manager_->CurrentFocusItem(), nullptr);
}

TEST_F(FocusManagerTest, SwitchingOnTwiceRoutesEachKeyOnceAndOffRoutesNone) {
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    Steps(4);
    // SetUp has already switched the manager on, so this is the second time. If that hooked the
    // keys up twice, the one PointerUp below would count two clicks.
    manager_->SetEnable(true);
    manager_->HandleKey(FocusKey::PointerUp);
    EXPECT_EQ(Clicks(a), 1);
    manager_->SetEnable(false);
    manager_->HandleKey(FocusKey::PointerUp);
    EXPECT_EQ(Clicks(a), 1);
    manager_->SetEnable(true);
    // Switching off must not be final: the count goes from 1 to 2, one click for this key and none
    // made up for the key sent while off.
    manager_->HandleKey(FocusKey::PointerUp);
    EXPECT_EQ(Clicks(a), 2);
}

TEST_F(FocusManagerTest, BackReachesTheTopRootsCancelItemOnlyWhenShielded) {
    Node* screen = Root("Screen");
    Item(screen, "A", {100, 100});
    // Priority 1 puts the dialog above the screen, so the cancel item created below belongs to the
    // root that is not on top.
    Node* dialog = Root("Dialog", 1);
    Item(dialog, "B", {300, 100});
    Node* back = Node::Create("Back", screen);  // under the lower root
    auto* counter = back->AddComponent<ClickCounter>();
    back->AddComponent<FocusCancelItem>();
    Steps(4);
    manager_->HandleKey(FocusKey::BackUp);
    EXPECT_EQ(counter->clicks, 1);  // no shield: the last cancel item takes it

    // No frame runs before the key is sent, so the shield has to count as soon as it is added.
    Node::Create("Shield", dialog)->AddComponent<FocusShieldCancelItem>();
    manager_->HandleKey(FocusKey::BackUp);
    EXPECT_EQ(counter->clicks, 1);  // the shield keeps Back away from the screen below
}

TEST_F(FocusManagerTest, AnItemGoneWhileRegisteringLeavesUpdatesPossible) {
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    // Registration takes two frames, so after one step the item is still pending and updates are
    // held back.
    Steps(1);
    EXPECT_FALSE(manager_->CanUpdate());
    // Deactivating the node has to withdraw the pending registration at once. If it stayed
    // pending, CanUpdate would remain false and no later re-selection could run.
    a->node()->SetActive(false);
    EXPECT_TRUE(manager_->CanUpdate());
    Steps(3);
    EXPECT_TRUE(manager_->Containers().empty());
}

TEST_F(FocusManagerTest, AnItemWithoutARootIsNotRegisteredAndSaysSo) {
    Node* loose = Node::Create("Loose");
    loose->AddComponent<FocusItem>();
    Steps(4);
    EXPECT_TRUE(manager_->Containers().empty());
    EXPECT_TRUE(manager_->CanUpdate());
    // One error after four frames shows that the message is not repeated each frame. ASSERT stops
    // the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Loose"), std::string::npos);
}

TEST_F(FocusManagerTest, OkPressesOnlyAControlAPointerCouldPress) {
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    auto* image = a->node()->AddComponent<engine::Image>();
    image->raycastTarget = false;  // takes no hits, as a covered tile
    Steps(4);
    manager_->Focus(a);  // a re-selection may rest on it
    const auto ok = [&] {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        Steps(1);
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        // Eight frames, about 0.13 s, separate one press from the next, because a release that
        // follows a click too soon is dropped and the second ok() has to count.
        Steps(8);
    };
    ok();
    EXPECT_EQ(Clicks(a), 0);
    // Only this flag changes between the two presses, so it alone decides whether OK clicks the
    // focused item.
    image->raycastTarget = true;
    ok();
    EXPECT_EQ(Clicks(a), 1);
}

TEST_F(FocusManagerTest, ReselectionPrefersForcedThenCurrentThenFirstFocus) {
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    FocusItem* b = Item(screen, "B", {300, 100});
    FocusItem* c = Item(screen, "C", {500, 100});
    c->FirstFocus = true;
    Steps(4);
    EXPECT_EQ(manager_->CurrentFocusItem(), c);  // first focus over the first item
    EXPECT_FALSE(c->UseLerpEffect);              // the pointer jumps there

    // C still has FirstFocus set, so keeping A shows that the current item ranks above it.
    manager_->Focus(a);
    manager_->OnUpdateList();
    Steps(1);
    EXPECT_EQ(manager_->CurrentFocusItem(), a);  // the current one stays

    // The forced flag outranks even the current item, A, and B has not been focused before.
    b->ForceFirstFocus = true;
    manager_->OnUpdateList();
    Steps(1);
    EXPECT_EQ(manager_->CurrentFocusItem(), b);
}

TEST_F(FocusManagerTest, AStickHeldOverTheThresholdMovesOnce) {
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    FocusItem* b = Item(screen, "B", {300, 100});
    Item(screen, "C", {500, 100});
    Steps(4);
    ASSERT_EQ(manager_->CurrentFocusItem(), a);
    // Held for five frames, the stick moves focus from A to B only. If each frame counted as a new
    // push, it would run on to C.
    engine::Input::InjectAxis("Horizontal", 0.8f);
    Steps(5);
    EXPECT_EQ(manager_->CurrentFocusItem(), b);
    // The stick has to come back below the threshold before it can move again. Without this frame
    // the second 0.8 would be part of the same hold.
    engine::Input::InjectAxis("Horizontal", 0.0f);
    Steps(1);
    engine::Input::InjectAxis("Horizontal", 0.8f);
    Steps(1);
    EXPECT_EQ(manager_->CurrentFocusItem()->node()->Name(), "C");
}

TEST_F(FocusManagerTest, APressItemRepeatsWhileOkIsHeldAndStopsWhenItIsNot) {
    Node* screen = Root("Screen");
    Node* n = Node::Create("Plus", screen);
    auto* counter = n->AddComponent<ClickCounter>();
    // This item kind takes the place of the plain FocusItem, so the node is built here and not by
    // Item.
    n->AddComponent<FocusItemPress>();
    Steps(4);
    const auto press = [&](int frames) {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        Steps(frames);
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        Steps(1);
    };
    press(3);
    EXPECT_EQ(counter->clicks, 1);  // a short press clicks once

    // Puts a gap after the last click, so the next press is not taken as too soon.
    Steps(10);
    // Of the 60 frames, 0.7 s remain after the first 0.3 s, about 10 repeats at 15 a second. The
    // limits of 9 and 12 leave room for frame rounding, and the extra 1 is the click of the short
    // press.
    press(60);  // a second: the first repeat after 0.3 s, then 15 a second
    EXPECT_GE(counter->clicks, 1 + 9);
    EXPECT_LE(counter->clicks, 1 + 12);

    // A release the listener drops (too soon after a click) still ends the repeat.
    press(1);
    engine::Input::InjectKey(engine::KeyCode::Return, true);
    Steps(1);
    engine::Input::InjectKey(engine::KeyCode::Return, false);
    Steps(1);
    const int after = counter->clicks;
    // A repeat still running would add about ten clicks in these 60 frames.
    Steps(60);
    EXPECT_EQ(counter->clicks, after);
}

// The platform's own events, as the window loop hands them over: the keyboard's arrows and
// Enter, a game controller's d-pad and A button.
TEST_F(FocusManagerTest, KeyboardAndControllerEventsMoveAndPress) {
    const auto key = [](SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        return e;
    };
    const auto pad = [](SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 7;
        e.cbutton.button = static_cast<uint8_t>(b);
        return e;
    };
    struct Case {
        const char* name;
        SDL_Event rightDown, rightUp, okDown, okUp;
    } cases[] = {
        {"keyboard", key(SDLK_RIGHT, true), key(SDLK_RIGHT, false), key(SDLK_RETURN, true),
         key(SDLK_RETURN, false)},
        {"controller", pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true),
         pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false), pad(SDL_CONTROLLER_BUTTON_A, true),
         pad(SDL_CONTROLLER_BUTTON_A, false)},
    };
    Node* screen = Root("Screen");
    FocusItem* a = Item(screen, "A", {100, 100});
    FocusItem* b = Item(screen, "B", {300, 100});
    Steps(4);
    for (const Case& c : cases) {
        // Both cases start from A; otherwise the second would begin on B with nothing to its
        // right.
        manager_->Focus(a);
        // Clicks add up over the cases, so each one compares with the count at its own start.
        const int before = Clicks(b);
        for (const SDL_Event& e : {c.rightDown, c.rightUp, c.okDown, c.okUp}) {
            engine::Input::HandleSdlEvent(e);
            // The wait after each event also keeps the controller's release clear of the
            // keyboard's click, so it is not dropped as too soon.
            Steps(8);
        }
        EXPECT_EQ(manager_->CurrentFocusItem(), b) << c.name;
        EXPECT_EQ(Clicks(b), before + 1) << c.name;
    }
}

TEST_F(FocusManagerTest, ThePathKeyJoinsRootAndAncestorNames) {
    Node* screen = Root("Screen");
    Node* list = Node::Create("List", screen);
    Node* row = Node::Create("Row", list);
    Node* cell = Node::Create("Cell", row);
    auto* item = cell->AddComponent<FocusItem>();
    // No frame runs in this test, so the root is looked up by hand before the key is built. The
    // names are joined from the root down, without a separator.
    item->FindRoot();
    EXPECT_EQ(item->EncodeString(), "ScreenListRowCell");

    Node* top = Node::Create("Top");
    auto* lone = top->AddComponent<FocusItem>();
    EXPECT_EQ(lone->EncodeString(), "Top");  // no root, no parents: empty names
}

}  // namespace
}  // namespace kitbase::focus
