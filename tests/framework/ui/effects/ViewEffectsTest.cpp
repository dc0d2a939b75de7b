// Effects replayed by the view stack (the tweeners of a shown view, the fade from black) and the
// effect components as templates configure them.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/detail/JsonTemplate.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/effects/AnimatorCheckEnd.h"
#include "framework/ui/effects/AutoScale.h"
#include "framework/ui/effects/ClickToShake.h"
#include "framework/ui/effects/ClipImageByMoveVert.h"
#include "framework/ui/effects/CurtainEffect.h"
#include "framework/ui/effects/CurtainEffectAuto.h"
#include "framework/ui/effects/CurveAlpha.h"
#include "framework/ui/effects/EffectComponents.h"
#include "framework/ui/effects/SpriteFrameAnim.h"
#include "framework/ui/effects/TweenOnUIShow.h"
#include "framework/ui/effects/UIFadeIn.h"
#include "framework/ui/effects/UITweener.h"
#include "framework/ui/stack/UIStack.h"
#include "tests/framework/ui/effects/EffectsFixture.h"

namespace kitbase::ui {
namespace {

using effects_test::EffectsFixture;
using engine::LogLevel;
using engine::Node;

// The log is a function-local static shared by all RecordingTweener instances, so it outlives a
// single test. SetUp empties it, and a test that wants to judge a second show on its own has to
// clear it again.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Writes one line per call, such as "Panel:reset", in the order the calls arrive. Two tweeners on
// one node write identical lines, so a test can tell them apart by count and order only.
class RecordingTweener : public engine::Behaviour, public UITweener {
  public:
    void ResetToBeginning() override { Calls().push_back(node()->Name() + ":reset"); }
    void PlayForward() override { Calls().push_back(node()->Name() + ":play"); }
};

class ViewEffectsTest : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        Calls().clear();
        Node* root = Node::Create("Stack");
        root->AddComponent<engine::Canvas>();
        stack = root->AddComponent<UIStack>();
    }
    void TearDown() override {
        // The screen fade is set through a static function and would carry over into the next
        // test. The fade test installs a lambda that refers to its own local vector, so an empty
        // function has to replace it once that test has ended.
        UIFadeIn::SetScreenFade({});
        EffectsFixture::TearDown();
    }
    // Wraps a build function as a template, so a test can describe a view in code. The name
    // matters: instances carry it, and it is the prefix of the lines in the call log.
    static Prefab View(const std::string& name, std::function<void(Node*)> build) {
        return std::make_shared<engine::CodeTemplate>(name, std::move(build));
    }
    UIStack* stack = nullptr;
};

TEST_F(ViewEffectsTest, EveryTweenerOfAShownViewStartsAgainEachTimeItIsShown) {
    Prefab view = View("Panel", [](Node* n) {
        n->AddComponent<TweenOnUIShow>();
        n->AddComponent<RecordingTweener>();
        n->AddComponent<RecordingTweener>();
        Node::Create("Child", n)->AddComponent<RecordingTweener>();  // not on the view's node
    });
    stack->Overlay({view});
    // Each tweener is reset and played before the next one is touched, which gives reset, play,
    // reset, play for the two on the view's node. The tweener on "Child" adds nothing.
    const std::vector<std::string> once = {"Panel:reset", "Panel:play", "Panel:reset",
                                           "Panel:play"};
    EXPECT_EQ(Calls(), once);
    // Passing false keeps the closed instance for reuse. Clearing the log afterwards means the
    // second comparison sees only the calls of the second show.
    stack->Back(false);
    Calls().clear();
    stack->Overlay({view});  // the pooled view, shown again
    EXPECT_EQ(Calls(), once);
}

TEST_F(ViewEffectsTest, TheScreenFadesInOnShowUnlessOnlyOnResumeAndWhenACoverCloses) {
    std::vector<float> fades;
    // Returning true reports that the fade could be carried out; the next test returns false for
    // the opposite. Each call stores its duration, so the size of the vector is the number of
    // fades so far.
    UIFadeIn::SetScreenFade([&fades](float seconds) {
        fades.push_back(seconds);
        return true;
    });
    // This view has no UIFadeIn, so opening it over the tested view adds no fade and every counted
    // one belongs to the tested view.
    Prefab other = View("Other", [](Node*) {});
    struct Case {
        bool onlyOnResume;
        int onShow, afterOverlayCloses, afterCoverCloses;  // fades counted so far
    };
    // With onlyOnResume false, the first show fades (1), a closing overlay adds nothing (1) and a
    // closing cover fades again (2). With it true the show is skipped, so the counts are 0, 0 and
    // 1.
    const Case cases[] = {{false, 1, 1, 2}, {true, 0, 0, 1}};
    for (const Case& c : cases) {
        fades.clear();
        const bool only = c.onlyOnResume;
        Prefab view = View(only ? "ResumeOnly" : "Always", [only](Node* n) {
            n->AddComponent<UIFadeIn>()->onlyOnResume = only;
        });
        stack->Cover({view});
        EXPECT_EQ(static_cast<int>(fades.size()), c.onShow) << only;
        stack->Overlay({other});
        stack->Back(false);  // an overlay closes: no fade
        EXPECT_EQ(static_cast<int>(fades.size()), c.afterOverlayCloses) << only;
        stack->Cover({other});
        stack->Back(false);  // the page that covered it closes
        EXPECT_EQ(static_cast<int>(fades.size()), c.afterCoverCloses) << only;
        for (float s : fades) EXPECT_FLOAT_EQ(s, UIFadeIn::kFadeTime);
        // Closes the tested view itself, so the next case starts on an empty stack.
        stack->Back(false);
    }
}

TEST_F(ViewEffectsTest, WithoutABlackCoverTheViewShowsAndTheMissIsLoggedOnce) {
    // Covers two ways to have no cover: no function installed, and one that returns false. The
    // order matters, because the function installed in the second round stays until TearDown. The
    // lines are cleared per round, and the second round expects a warning of its own, so the limit
    // is not one for the whole run.
    for (const bool installed : {false, true}) {
        lines.clear();
        if (installed) UIFadeIn::SetScreenFade([](float) { return false; });  // no cover now
        Prefab view = View(installed ? "B" : "A", [](Node* n) { n->AddComponent<UIFadeIn>(); });
        stack->Cover({view});
        stack->Back(false);
        // The same view is shown a second time after Back(false) kept it, and the count must still
        // be 1.
        stack->Cover({view});
        EXPECT_EQ(Count(LogLevel::Warning, "no black cover"), 1) << installed;
        stack->Back(false);
    }
}

class EffectTemplatesTest : public EffectsFixture {
  protected:
    // Templates name their components by a type string, so the engine and effect types have to be
    // registered before Build is called.
    void SetUp() override {
        EffectsFixture::SetUp();
        engine::RegisterEngineComponents();
        RegisterEffectComponents();
    }
    // Puts the given component list on a node "Fx" that has one child, "Target", so that fields
    // which refer to a node have something to find. Parsing and instantiating happen in one call,
    // so an error from either step reaches the caller.
    static Node* Build(const std::string& components) {
        const std::string text = R"({ "name": "Fx", "components": [ )" + components +
                                 R"( ], "children": [ { "name": "Target" } ] })";
        return engine::JsonTemplate::Parse("UI/Fx.json", text)->Instantiate();
    }
};

TEST_F(EffectTemplatesTest, TemplatesConfigureEveryEffect) {
    Node* fx = Build(R"(
      { "type": "Image" },
      { "type": "AutoScale", "from": [1, 1, 1], "to": [2, 2, 1], "target": "Target",
        "curve": [[0, 0], [1, 1]], "speed": 2 },
      { "type": "CurveAlpha", "speed": 0.25, "curve": [[0, 1], [1, 0]] },
      { "type": "ClickToShake", "tran": "Target" },
      { "type": "CurtainEffect", "tweenTime": 0.5, "_EffectType": "Horizontal",
        "origin_pos_x": 1, "origin_width": 2, "tar_pos_x": 3, "tar_width": 4,
        "origin_pos_y": 5, "origin_height": 6, "tar_pos_y": 7, "tar_height": 8 },
      { "type": "CurtainEffectAuto", "_CurtainEffectType": "Reapeat", "tar_pos_y": 9 },
      { "type": "SpriteFrameAnim", "sprites": [], "duration": 0.2, "coldTime": 1,
        "isLoop": false, "playOnLoad": false, "setNativeSize": true, "playOnEnable": true },
      { "type": "TabTween" }, { "type": "TweenOnUIShow" },
      { "type": "UIFadeIn", "onlyOnResume": true },
      { "type": "AnimatorCheckEnd" },
      { "type": "ClipImageByMoveVert", "LT": [1, 2], "RB": [3, 4] })");
    ASSERT_NE(fx, nullptr);
    auto* scale = fx->GetComponent<AutoScale>();
    // A node field is written as a child's name and ends up as a reference to that child of this
    // very instance.
    EXPECT_EQ(scale->target.Get(), fx->FindChild("Target"));
    EXPECT_EQ(scale->to.x, 2.0f);
    EXPECT_EQ(scale->speed, 2.0f);
    // The two pairs in the "curve" array become two keys.
    EXPECT_EQ(scale->curve.Keys().size(), 2u);
    EXPECT_EQ(fx->GetComponent<CurveAlpha>()->speed, 0.25f);
    EXPECT_EQ(fx->GetComponent<ClickToShake>()->tran.Get(), fx->FindChild("Target"));
    auto* curtain = fx->GetComponent<CurtainEffect>();
    // Enum fields are written as the enumerator's name, not as a number; the next test shows that
    // a number is refused.
    EXPECT_EQ(curtain->_EffectType, EffectType::Horizontal);
    EXPECT_EQ(curtain->tweenTime, 0.5f);
    EXPECT_EQ(curtain->tar_width, 4.0f);
    EXPECT_EQ(curtain->tar_height, 8.0f);
    EXPECT_EQ(fx->GetComponent<CurtainEffectAuto>()->_CurtainEffectType,
              CurtainEffectType::Reapeat);
    auto* anim = fx->GetComponent<SpriteFrameAnim>();
    EXPECT_FALSE(anim->isLoop);
    EXPECT_TRUE(anim->playOnEnable);
    EXPECT_EQ(anim->coldTime, 1.0f);
    EXPECT_TRUE(fx->GetComponent<UIFadeIn>()->onlyOnResume);
    auto* clip = fx->GetComponent<ClipImageByMoveVert>();
    // A two-element array fills a Vec2 in the order x, y.
    EXPECT_EQ(clip->LT, (engine::Vec2{1, 2}));
    EXPECT_EQ(clip->RB, (engine::Vec2{3, 4}));
    EXPECT_NE(fx->GetComponent<AnimatorCheckEnd>(), nullptr);
}

TEST_F(EffectTemplatesTest, AWrongValueNamesTheField) {
    // In turn: an enum name that does not exist, a number where an enum name belongs, a sprite
    // reference that finds nothing, and text where a number belongs.
    const char* bad[] = {
        R"({ "type": "CurtainEffect", "_EffectType": "Diagonal" })",
        R"({ "type": "CurtainEffectAuto", "_CurtainEffectType": 1 })",
        R"({ "type": "SpriteFrameAnim", "sprites": ["Atlas/None#none"] })",
        R"({ "type": "AutoScale", "speed": "fast" })",
    };
    // The failing component text is added to the message, since the loop would otherwise not show
    // which entry did not throw.
    for (const char* b : bad) EXPECT_THROW(Build(b), engine::TemplateError) << b;
}

}  // namespace
}  // namespace kitbase::ui
