// The self-driven curtain, the animation end watcher, the corner-moving image, the test dialog
// of the view stack and the curtain tried by mouse.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/effects/ActivePanelDialog.h"
#include "framework/ui/effects/AnimatorCheckEnd.h"
#include "framework/ui/effects/ClipImageByMoveVert.h"
#include "framework/ui/effects/CurtainEffectAuto.h"
#include "framework/ui/effects/CurtainEffectTest.h"
#include "framework/ui/effects/UIStackTest.h"
#include "tests/framework/ui/effects/EffectsFixture.h"

namespace kitbase::ui {
namespace {

using effects_test::EffectsFixture;
using engine::LogLevel;
using engine::Node;

// Sets up a curtain that travels 100 units in position and 200 in height, so one step of the same
// fraction moves the height twice as far.
class CurtainAutoTest : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        rect = CornerNode("Curtain");
        curtain = rect->AddComponent<CurtainEffectAuto>();
        curtain->origin_pos_y = 0;
        curtain->origin_height = 20;
        curtain->tar_pos_y = 100;
        curtain->tar_height = 220;
    }
    Node* rect = nullptr;
    CurtainEffectAuto* curtain = nullptr;
};

TEST_F(CurtainAutoTest, NormalClosesATenthOfTheDistanceEachFrameAndLandsWithinATenth) {
    // A tenth of the way gives 0 + 100 x 0.1 = 10 for the position and 20 + 200 x 0.1 = 40 for the
    // height. The next frame covers a tenth of the 90 left and gives 19.
    curtain->DoCurtainEffect();
    EXPECT_NEAR(rect->anchoredPosition.y, 10.0f, 1e-4f);  // the first step is in the call
    EXPECT_NEAR(rect->Size().y, 40.0f, 1e-4f);
    engine::Engine::Step(0.016f);
    EXPECT_NEAR(rect->anchoredPosition.y, 19.0f, 1e-4f);
    int frames = 1;
    // The exact comparison works because landing sets the target value itself. The limit of 200
    // frames ends the loop if the curtain never lands.
    while (rect->anchoredPosition.y != 100.0f && frames < 200) {
        const float before = rect->anchoredPosition.y;
        engine::Engine::Step(0.016f);
        ++frames;
        if (rect->anchoredPosition.y != 100.0f) {
            // The step is a fraction per frame and does not use the frame time, so the reveal
            // takes less time at a higher frame rate.
            EXPECT_NEAR(rect->anchoredPosition.y, before + (100.0f - before) * 0.1f, 1e-3f);
        } else {
            EXPECT_LE(100.0f - before, CurtainEffectAuto::kLand);  // landed from within 0.1
        }
    }
    EXPECT_EQ(rect->anchoredPosition.y, 100.0f);
    EXPECT_EQ(rect->Size().y, 220.0f);
    EXPECT_NEAR(frames, 66, 1);  // 100 x 0.9^66 < 0.1: the frame after the 66th step lands
}

TEST_F(CurtainAutoTest, ASecondCallRunsBesideTheFirst) {
    // Each call starts a routine of its own and leaves earlier ones running, unlike CurtainEffect,
    // which restarts.
    curtain->DoCurtainEffect();
    curtain->DoCurtainEffect();  // back to the origin, one step: 10
    EXPECT_NEAR(rect->anchoredPosition.y, 10.0f, 1e-4f);
    engine::Engine::Step(0.016f);  // both step: 10 -> 19 -> 27.1
    EXPECT_NEAR(rect->anchoredPosition.y, 27.1f, 1e-3f);
}

TEST_F(CurtainAutoTest, ReapeatWaitsAFrameAtRestAndDriftsWhenMoved) {
    engine::Log::SetVerbose(true);
    // With the clock at its end value, the verbose log holds only the lines of the routine.
    curtain->lerp_ = 10.0f;  // the clock is silent
    curtain->_CurtainEffectType = CurtainEffectType::Reapeat;
    curtain->DoCurtainEffect();  // at the target: nothing to do, and the call returns
    EXPECT_EQ(rect->anchoredPosition.y, 100.0f);
    Frames(3, 0.016f);
    // At rest the routine neither moves the curtain nor logs, though it stays alive and reacts to
    // the moves made below.
    EXPECT_EQ(Count(LogLevel::Verbose, "111") + Count(LogLevel::Verbose, "222"), 0);

    struct Case {
        float y;
        float expect;  // after one frame
        const char* line;
    };
    // From below, 50 closes a tenth of the 50 units left and gives 55. From above the step is
    // larger than a tenth of the gap: 150 drops by 15 to 135. A distance of 0.005 counts as being
    // at rest, so nothing moves and neither marker is logged.
    const Case cases[] = {{50.0f, 55.0f, "111"}, {150.0f, 135.0f, "222"}, {100.005f, 100.005f, ""}};
    for (const Case& c : cases) {
        lines.clear();
        rect->anchoredPosition.y = c.y;
        engine::Engine::Step(0.016f);
        EXPECT_NEAR(rect->anchoredPosition.y, c.expect, 1e-3f) << c.y;
        // Each direction logs its own marker exactly once, and the other one must be absent. The
        // empty expected line matches neither.
        for (const char* l : {"111", "222"})
            EXPECT_EQ(Count(LogLevel::Verbose, l), std::string(l) == c.line ? 1 : 0) << c.y << l;
        EXPECT_EQ(CountAt(LogLevel::Info) + CountAt(LogLevel::Warning), 0);
    }

    curtain->SetEnabled(false);  // the routine ends with the component's run
    rect->anchoredPosition.y = 50.0f;
    // The curtain is well off its target, so a routine still alive would have moved it in these
    // two frames.
    Frames(2, 0.016f);
    EXPECT_EQ(rect->anchoredPosition.y, 50.0f);
}

TEST_F(CurtainAutoTest, TheClockStopsAtTenAndWritesOnlyToTheVerboseLog) {
    struct Case {
        float dt;
        int maxLines;  // one per frame until 10
    };
    // The limits all come to about 2 s of frames: 126 x 0.016, 20 x 0.1 and 4 x 0.5. So the
    // clock's run depends on time and not on the number of frames.
    const Case cases[] = {{0.016f, 126}, {0.1f, 20}, {0.5f, 4}};
    for (const Case& c : cases) {
        engine::Log::SetVerbose(true);
        // Both clock fields are set back, since the case before left the clock stopped at its end.
        curtain->lerp_ = 0;
        curtain->timer = 0;
        lines.clear();
        Frames(300, c.dt);
        // The clock may stop slightly short of 10, by kSettle at most.
        EXPECT_GE(curtain->lerp_, 10.0f - CurtainEffectAuto::kSettle) << c.dt;
        EXPECT_LE(CountAt(LogLevel::Verbose), c.maxLines) << c.dt;
        EXPECT_EQ(CountAt(LogLevel::Info), 0);
        // The number of lines is kept so that the next 50 frames can be shown to add none, at any
        // level.
        const size_t after = lines.size();
        Frames(50, c.dt);
        EXPECT_EQ(lines.size(), after) << c.dt;  // silent once it has stopped
    }
}

TEST_F(CurtainAutoTest, TheTestComponentPlaysTheCurtainOnAPress) {
    Node* cell = CornerNode("Cell");
    auto* reveal = cell->AddComponent<CurtainEffect>();
    // A zero time makes the reveal land within the call, so one frame with a press is enough to
    // see the result.
    reveal->tweenTime = 0;
    // The origin height must not be zero, as CurtainEffect takes that as unset and does nothing.
    reveal->origin_height = 10;
    reveal->tar_pos_y = 40;
    reveal->tar_height = 30;
    auto* tester = rect->AddComponent<CurtainEffectTest>();
    tester->_CurtainEffect = engine::Ref<CurtainEffect>(reveal);
    // A frame without a press comes first, to show that the component does not play the curtain by
    // itself.
    engine::Engine::Step(0.016f);
    EXPECT_EQ(cell->anchoredPosition.y, 0.0f);
    // The press is injected in the input phase of the frame, so the component meets it within the
    // same Step. The hook is removed after that one frame.
    const int hook = engine::Engine::AddFrameHook(engine::FramePhase::Input, [] {
        engine::Input::InjectPointer({10, 10}, true);
    });
    engine::Engine::Step(0.016f);
    engine::Engine::RemoveFrameHook(hook);
    EXPECT_EQ(cell->anchoredPosition.y, 40.0f);
    // The input state is shared by the whole process, so a button left down would reach the next
    // test.
    engine::Input::Reset();
}

// An animator whose layer-0 state time the test sets.
class FakeAnimator : public engine::Behaviour, public AnimationController {
  public:
    // Read as normalized time: the whole part counts finished loops, so 1.4 is 40 percent into the
    // second one.
    float time = 0.0f;
    bool hasClip = true;
    AnimatorStateInfo CurrentState(int) const override { return {"Spin", time, 1.0f}; }
    std::vector<AnimationClipInfo> CurrentClips(int) const override {
        // An empty list stands for a state without a clip, which the watcher passes on as a null
        // clip pointer.
        if (!hasClip) return {};
        return {{"spin", 1.0f}};
    }
};

// Records every end that the watcher reports, as the time of the sample and the clip name, so a
// test can compare the whole history at once.
class AnimatorCheckEndTest : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        Fresh();
    }
    // A new watcher on a new animator.
    void Fresh() {
        // Both records start empty for the new watcher. Spinner nodes from earlier calls are not
        // destroyed here and their callbacks write to the same vectors, so leave their time alone
        // once a new one is made.
        fired.clear();
        clips.clear();
        Node* n = Node::Create("Spinner");
        animator = n->AddComponent<FakeAnimator>();
        check = n->AddComponent<AnimatorCheckEnd>();
        check->OnAnimatorStateEnd = [this](const AnimatorStateInfo& s,
                                           const AnimationClipInfo* clip) {
            fired.push_back(s.normalizedTime);
            // The clip may be null, so it is checked before its name is read.
            clips.push_back(clip ? clip->name : "none");
        };
    }
    FakeAnimator* animator = nullptr;
    AnimatorCheckEnd* check = nullptr;
    std::vector<float> fired;
    std::vector<std::string> clips;
};

TEST_F(AnimatorCheckEndTest, TheEndIsReportedOncePerLoop) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        std::vector<float> fires;
    };
    // In the first case 0.92 is the first sample past 0.9 and is reported. 0.97 and 1.02 belong to
    // the same end and stay silent. In the third case no sample falls in the last tenth, so
    // passing 1.0 counts instead. In the last case the time jumps back to 0.1, which lets 0.9
    // report again.
    const std::vector<Case> cases = {
        {"a loop sampled around its end", {0.85f, 0.92f, 0.97f, 1.02f, 1.07f}, {0.92f}},
        {"and again at the next end", {0.85f, 0.92f, 0.97f, 1.02f, 1.07f, 1.5f, 1.89f, 1.91f, 1.95f},
         {0.92f, 1.91f}},
        {"a short clip crosses a boundary in one frame", {0.3f, 0.5f, 1.4f, 1.6f}, {1.4f}},
        {"a state that never reaches its end", {0.1f, 0.4f, 0.8f, 0.89f}, {}},
        {"an end at the very first frame", {0.95f, 0.1f, 0.9f}, {0.95f, 0.9f}},
    };
    for (const Case& c : cases) {
        // The watcher remembers what it has reported, so every case needs a new one.
        Fresh();
        for (float t : c.samples) {
            animator->time = t;
            engine::Engine::Step(0.016f);  // Start takes the animator on its node
        }
        // The floats are compared exactly, which holds because the samples are passed on
        // unchanged.
        EXPECT_EQ(fired, c.fires) << c.name;
    }
}

TEST_F(AnimatorCheckEndTest, TheRuleTable) {
    struct Case {
        float t, last;
        bool end;
    };
    // A time is at its end when its fraction is 0.9 or more, or when a whole number was passed
    // since the last sample. Going backwards, as from 2.95 to 2.5, does not count. The rule does
    // not know what was reported before: 3.0 after 2.99 is an end here, while the watcher stays
    // silent for 1.02 after 0.97.
    const Case cases[] = {{0.89f, 0.5f, false}, {0.9f, 0.5f, true},   {1.4f, 0.5f, true},
                          {1.4f, 1.2f, false},  {2.3f, 0.95f, true},  {0.0f, 0.0f, false},
                          {3.0f, 2.99f, true},  {2.5f, 2.95f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AnimatorCheckEnd::IsAtEnd(c.t, c.last), c.end) << c.t << " after " << c.last;
}

TEST_F(AnimatorCheckEndTest, AStateWithoutAClipIsReportedWithNoneAndNotRetried) {
    animator->hasClip = false;
    // The end at 0.95 is used up even though there was no clip, so 0.97 does not report it again.
    for (float t : {0.5f, 0.95f, 0.97f}) {
        animator->time = t;
        engine::Engine::Step(0.016f);
    }
    EXPECT_EQ(clips, std::vector<std::string>{"none"});
    animator->hasClip = true;
    for (float t : {1.2f, 1.5f, 1.93f}) {  // the boundary at 1.2 is the same end
        animator->time = t;
        engine::Engine::Step(0.016f);
    }
    // The clip returns in the second loop, but it is named only at that loop's own end, at 1.93.
    EXPECT_EQ(clips, (std::vector<std::string>{"none", "spin"}));
}

// Puts the corner modifier on a plain 100 x 50 image and compares meshes built with and without
// it.
class ClipImageTest : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        Node* n = CornerNode("Picture");
        n->sizeDelta = {100, 50};
        image = n->AddComponent<engine::Image>();
        clip = n->AddComponent<ClipImageByMoveVert>();
    }
    // Builds straight into a new, empty mesh, so a changed offset is seen at once without running
    // a frame.
    engine::Mesh Built() const {
        engine::Mesh m;
        image->BuildMesh(m);
        return m;
    }
    engine::Image* image = nullptr;
    ClipImageByMoveVert* clip = nullptr;
};

TEST_F(ClipImageTest, EachCornerMovesByItsOwnOffset) {
    clip->SetEnabled(false);
    // The same image with the modifier switched off is the baseline, so the test does not depend
    // on absolute vertex positions.
    const engine::Mesh plain = Built();
    clip->SetEnabled(true);
    const engine::Mesh same = Built();  // all offsets (0, 0): exactly as drawn
    ASSERT_EQ(same.vertices.size(), plain.vertices.size());
    for (size_t i = 0; i < plain.vertices.size(); ++i) {
        EXPECT_EQ(same.vertices[i].position, plain.vertices[i].position);
        EXPECT_EQ(same.vertices[i].uv, plain.vertices[i].uv);
    }
    EXPECT_EQ(same.indices, plain.indices);

    struct Case {
        // A pointer to member lets the table name the field to change, so one loop covers all four
        // corners.
        engine::Vec2 ClipImageByMoveVert::*corner;
        size_t vertex;  // bottom-left, top-left, top-right, bottom-right
    };
    const Case cases[] = {{&ClipImageByMoveVert::LB, 0},
                          {&ClipImageByMoveVert::LT, 1},
                          {&ClipImageByMoveVert::RT, 2},
                          {&ClipImageByMoveVert::RB, 3}};
    for (const Case& c : cases) {
        // The corner of the case before is set back, so exactly one vertex may differ from the
        // baseline.
        clip->LB = clip->LT = clip->RT = clip->RB = {0, 0};
        clip->*c.corner = {7, -3};
        const engine::Mesh moved = Built();
        for (size_t v = 0; v < 4; ++v) {
            const engine::Vec2 expect =
                plain.vertices[v].position + (v == c.vertex ? engine::Vec2{7, -3} : engine::Vec2{});
            EXPECT_EQ(moved.vertices[v].position, expect) << c.vertex << " " << v;
            // The texture coordinates stay as they were, so moving a corner distorts the picture
            // and does not crop it.
            EXPECT_EQ(moved.vertices[v].uv, plain.vertices[v].uv);
        }
    }
    EXPECT_EQ(CountAt(LogLevel::Error), 0);
    clip->SetEnabled(false);  // gone from the image: drawn as it is
    EXPECT_EQ(Built().vertices[3].position, plain.vertices[3].position);
}

TEST_F(ClipImageTest, AnImageThatIsNotOneQuadIsLeftAsDrawnAndLogged) {
    // A 30 x 30 sprite with borders of 10 is drawn as several quads, so there is no single set of
    // four corners to move.
    image->type = engine::Image::Type::Sliced;
    image->SetSprite(std::make_shared<engine::Sprite>("panel", nullptr, engine::PixelRect{0, 0, 30, 30},
                                                      engine::SpriteBorder{10, 10, 10, 10}));
    // The offset is not zero, so a vertex moved by mistake would show up in the comparison.
    clip->LT = {5, 5};
    clip->SetEnabled(false);
    const engine::Mesh plain = Built();
    clip->SetEnabled(true);
    const engine::Mesh kept = Built();
    ASSERT_EQ(kept.vertices.size(), plain.vertices.size());
    for (size_t i = 0; i < plain.vertices.size(); ++i)
        EXPECT_EQ(kept.vertices[i].position, plain.vertices[i].position);
    // The baseline was built with the modifier disabled, so the one error comes from the second
    // build.
    EXPECT_EQ(Count(LogLevel::Error, "simple"), 1);
}

// Builds a view stack from templates made in code, so no asset files are needed. The backdrop is
// an empty node, and the dialog has the label that the first test reads.
class PanelDialogTest : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        Node* root = Node::Create("TestStack");
        root->AddComponent<engine::Canvas>();
        stack = root->AddComponent<UIStackTest>();
        stack->Black = std::make_shared<engine::CodeTemplate>("Black", [](Node*) {});
        stack->Dialog = std::make_shared<engine::CodeTemplate>("Dialog", [](Node* n) {
            // The label is made before the dialog component is added, so the component's node
            // already has its child by then.
            Node::Create("Label", n)->AddComponent<engine::Text>();
            n->AddComponent<ActivePanelDialog>();
        });
        other = std::make_shared<engine::CodeTemplate>("Other", [](Node*) {});
    }
    UIStackTest* stack = nullptr;
    Prefab other;
};

TEST_F(PanelDialogTest, ShowOpensBackdropAndDialogAndTheDialogLogsWhatTheStackTellsIt) {
    Node* go = Node::Create("Hero");
    // Show is static and finds the stack by itself, so the stack made in SetUp must exist before
    // the call.
    UIGroupPtr group = ActivePanelDialog::Show(42, "ann", go);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->items.size(), 2u);
    EXPECT_EQ(group->items[0].instance->Name(), "Black");
    Node* dialog = group->items[1].instance.Get();
    const std::string id = dialog->FindChild("Label")->GetComponent<engine::Text>()->text;
    // Stops the test before substr and stoi, which would throw on a text without the expected
    // form.
    ASSERT_EQ(id.rfind("id:", 0), 0u);
    // Only the range of the number is checked, from 0 to 99, and not a particular value.
    const int n = std::stoi(id.substr(3));
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 99);
    EXPECT_EQ(Count(LogLevel::Info, "对话款出现了,得分是42"), 1);
    // The score, the text and the node's name are joined without separators, which gives
    // 42annHero.
    EXPECT_EQ(Count(LogLevel::Warning, " 活动对话框显示了 参数是 42annHero"), 1);

    stack->Overlay({other});
    EXPECT_EQ(Count(LogLevel::Warning, "活动界面被叠加了"), 1);
    // Takes the other view off again, so that Cover meets the dialog on top as Overlay did.
    stack->Back(true);
    stack->Cover({other});
    EXPECT_EQ(Count(LogLevel::Warning, "活动界面被覆盖了"), 1);
}

TEST_F(PanelDialogTest, ArgumentsOfTheWrongKindAreRefusedAndAMissingStackIsLogged) {
    struct Case {
        const char* name;
        UIArgs args;
    };
    // The dialog expects a number, a text and a node, in this order. The second case has a text
    // where the number belongs, and the third leaves out the node.
    const std::vector<Case> cases = {
        {"no arguments", UIArgs()},
        {"a text score", UIArgs(std::string("42"), std::string("ann"), engine::Ref<Node>())},
        {"a missing node", UIArgs(42, std::string("ann"))},
    };
    for (const Case& c : cases)
        EXPECT_ANY_THROW(stack->Overlay({stack->Dialog}, c.args)) << c.name;
    // The component goes with its node, so stack must not be used after this. The last checks go
    // through the static Show, which returns null and logs once when it finds no stack.
    engine::DestroyImmediate(stack->node());
    EXPECT_EQ(ActivePanelDialog::Show(1, "x", nullptr), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "no test view stack"), 1);
}

}  // namespace
}  // namespace kitbase::ui
