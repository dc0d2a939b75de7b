// Sprite lookup by name, the looping scale and alpha curves, the shake on click, the curtain
// reveal, the frame-by-frame animation and the slide-in of tabs.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/effects/Atlas.h"
#include "framework/ui/effects/AutoScale.h"
#include "framework/ui/effects/ClickToShake.h"
#include "framework/ui/effects/CurtainEffect.h"
#include "framework/ui/effects/CurveAlpha.h"
#include "framework/ui/effects/SpriteFrameAnim.h"
#include "framework/ui/effects/TabTween.h"
#include "tests/framework/ui/effects/EffectsFixture.h"

namespace kitbase::ui {
namespace {

using effects_test::EffectsFixture;
using engine::LogLevel;
using engine::Node;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// The sprites have no texture. The tests compare them by pointer, so two sprites with the same
// name can still be told apart.
SpritePtr MakeSprite(const std::string& name, int w = 10, int h = 10) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::PixelRect{0, 0, w, h});
}

// Lets the general tests share the engine, log capture and frame helpers under a suite name of
// their own.
class EffectsTest : public EffectsFixture {};

TEST_F(EffectsTest, TheSpriteMapKeepsTheFirstOfANameAndLogsMissingSprites) {
    const SpritePtr a = MakeSprite("a"), a2 = MakeSprite("a"), b = MakeSprite("b");
    struct Case {
        std::vector<SpritePtr> sprites;
        std::vector<std::string> names;
        std::vector<std::pair<std::string, SpritePtr>> expect;  // name -> sprite (null: absent)
        int errors;
    };
    // Sprites and names are paired by index. In the third case the null at index 0 belongs to
    // "gone", which is logged, while "b" at index 1 is still found.
    const std::vector<Case> cases = {
        {{a, b}, {"a", "b"}, {{"a", a}, {"b", b}, {"c", nullptr}}, 0},
        {{a, a2}, {"a", "a"}, {{"a", a}}, 0},                        // the first of a name wins
        {{nullptr, b}, {"gone", "b"}, {{"gone", nullptr}, {"b", b}}, 1},
        {{a}, {"a", "extra"}, {{"a", a}, {"extra", nullptr}}, 1},  // a name without a sprite
        {{}, {}, {{"a", nullptr}}, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case counts only its own errors, so the captured log starts empty every time.
        lines.clear();
        const SpriteMap map = BuildSpriteMap(cases[i].sprites, cases[i].names);
        for (const auto& [name, sprite] : cases[i].expect) {
            auto it = map.find(name);
            // An absent name and a name stored with a null sprite both read as null here, so the
            // check accepts either.
            EXPECT_EQ(it == map.end() ? nullptr : it->second, sprite) << i << " " << name;
        }
        EXPECT_EQ(Count(LogLevel::Error, "null sprite for "), cases[i].errors) << i;
    }
    EXPECT_EQ(Count(LogLevel::Error, "null sprite for gone"), 0);  // cleared per case
}

TEST_F(EffectsTest, AtlasBuildsItsMapOnTheFirstLookupAndAtlasProAtOnce) {
    const SpritePtr a = MakeSprite("a");
    // The fields are filled in after construction, which works because the map is not built until
    // GetSprite is first called. Changing them after that lookup is not covered here.
    Atlas atlas;
    atlas.Sprites = {a, nullptr};
    atlas.SpriteNames = {"a", "hole"};
    EXPECT_FALSE(atlas.HasMap());
    EXPECT_EQ(atlas.GetSprite("a"), a);
    EXPECT_TRUE(atlas.HasMap());
    EXPECT_EQ(atlas.GetSprite("hole"), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "null sprite for hole"), 1);  // built once, logged once

    // The constructor takes the sprites and names together, so there is no later moment at which
    // the map has to be built.
    AtlasPro pro("Atlas/Test", {a}, {"a"});
    EXPECT_EQ(pro.GetSprite("a"), a);
    EXPECT_EQ(pro.GetSprite("b"), nullptr);
    // An unknown sheet gives null and not an empty atlas, so callers have to check the result of
    // Load.
    EXPECT_EQ(Atlas::Load("Atlas/NoSuchSheet"), nullptr);
    EXPECT_EQ(AtlasPro::Load("Atlas/NoSuchSheet"), nullptr);
}

TEST_F(EffectsTest, ThePhaseWrapsIntoZeroToOne) {
    struct Case {
        float t, dt, speed, expect;
    };
    // The phase moves by dt times speed and keeps only the fraction: 0.75 + 0.5 is 1.25 and gives
    // 0.25. A long frame may pass several whole turns, as 2.25 also gives 0.25. Landing exactly on
    // 1 gives 0, which keeps the upper end excluded.
    const Case cases[] = {
        {0.0f, 0.5f, 1.0f, 0.5f},  {0.75f, 0.5f, 1.0f, 0.25f}, {0.5f, 1.0f, 0.5f, 0.0f},
        {0.25f, 0.0f, 3.0f, 0.25f}, {0.0f, 2.25f, 1.0f, 0.25f}, {0.5f, 0.25f, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        const float got = AdvancePhase(c.t, c.dt, c.speed);
        EXPECT_NEAR(got, c.expect, 1e-6f) << c.t << " " << c.dt << " " << c.speed;
        EXPECT_GE(got, 0.0f);
        EXPECT_LT(got, 1.0f);
    }
}

TEST_F(EffectsTest, AutoScaleAndCurveAlphaFollowTheirCurvesFrameByFrame) {
    Node* host = Node::Create("Pulse");
    Node* target = Node::Create("Target");
    auto* scale = host->AddComponent<AutoScale>();
    scale->from = {1, 1, 1};
    scale->to = {2, 3, 1};
    scale->target = engine::Ref<Node>(target);
    // The curve value blends from and to: at phase 0.25, x is 1 + 0.25 x 1 = 1.25 and y is 1 +
    // 0.25 x 2 = 1.5. The different ranges for x and y show that each axis is blended by itself.
    scale->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    scale->speed = 1.0f;
    auto* image = host->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* alpha = host->AddComponent<CurveAlpha>();  // speed 0.5 by default
    // This curve falls from 1 to 0. At half speed a 0.25 s frame moves the phase by 0.125, so the
    // first alpha is 0.875.
    alpha->curve = engine::AnimationCurve::Linear(0, 1, 1, 0);

    struct Expect {
        float scaleX, scaleY, alpha;
    };
    // The two components keep separate phases. In the fourth frame the scale has done a full turn
    // and is back at its start, while the alpha is only halfway down its curve.
    const Expect frames[] = {{1.25f, 1.5f, 0.875f}, {1.5f, 2.0f, 0.75f}, {1.75f, 2.5f, 0.625f},
                             {1.0f, 1.0f, 0.5f},  // the scale's phase wraps to 0
                             {1.25f, 1.5f, 0.375f}};
    for (size_t i = 0; i < std::size(frames); ++i) {
        engine::Engine::Step(0.25f);
        EXPECT_NEAR(target->localScale.x, frames[i].scaleX, 1e-4f) << i;
        EXPECT_NEAR(target->localScale.y, frames[i].scaleY, 1e-4f) << i;
        EXPECT_NEAR(image->color.a, frames[i].alpha, 1e-4f) << i;
        EXPECT_FLOAT_EQ(image->color.r, 0.2f);  // the colour is kept
    }
    scale->target.Reset();  // without a target nothing moves and nothing fails
    engine::Engine::Step(0.25f);
    // The target keeps the scale of the last frame that still had a reference to it.
    EXPECT_NEAR(target->localScale.x, 1.25f, 1e-4f);
}

TEST_F(EffectsTest, ASecondClickFinishesTheFirstShakeAndTheRectEndsAtZero) {
    // A fixed seed makes the random shake the same in every run, so the check for a non-zero
    // offset below cannot fail by chance.
    engine::Random::Seed(7);
    Node* host = Node::Create("Shaker");
    Node* target = Node::Create("Target");
    auto* shake = host->AddComponent<ClickToShake>();
    shake->tran = engine::Ref<Node>(target);
    shake->Click();
    Frames(5, 0.05f);
    EXPECT_TRUE(shake->IsShaking());
    // The squared length is non-zero if either axis has moved, whichever way the shake happens to
    // point.
    EXPECT_NE(target->anchoredPosition.x * target->anchoredPosition.x +
                  target->anchoredPosition.y * target->anchoredPosition.y,
              0.0f);
    shake->Click();
    // The count covers the tweens of the whole engine, so a first shake left running beside the
    // second would make it 2.
    EXPECT_EQ(engine::Tween::RunningCount(), 1);  // the first one is gone
    Frames(3, 0.05f);
    EXPECT_TRUE(shake->IsShaking());
    // After the second click the shake must still run at 0.15 s and be over at 0.65 s. Together
    // with the first check at 0.25 s, this allows a duration between 0.25 and 0.65 s without
    // fixing the exact value.
    Frames(10, 0.05f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(target->anchoredPosition.x, 0.0f);
    EXPECT_EQ(target->anchoredPosition.y, 0.0f);

    shake->Click();  // the component goes mid-shake: its shake goes with it, the rect at rest
    Frames(2, 0.05f);
    // The target is a separate node and outlives the host, so its position can still be read
    // afterwards.
    engine::DestroyImmediate(host);
    EXPECT_EQ(engine::Tween::RunningCount(), 0);
    EXPECT_EQ(target->anchoredPosition.x, 0.0f);
    EXPECT_EQ(target->anchoredPosition.y, 0.0f);
}

// Gives each test a curtain on a cell at (5, 5) with size 50 x 50. These values differ from the
// targets used below, so an untouched axis can be told from a moved one.
class CurtainEffectTest : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // The corner anchors make the size equal to sizeDelta, so Size() can be compared with the
        // curtain's heights and widths directly.
        rect = CornerNode("Cell");
        rect->anchoredPosition = {5, 5};
        rect->sizeDelta = {50, 50};
        curtain = rect->AddComponent<CurtainEffect>();
    }
    Node* rect = nullptr;
    CurtainEffect* curtain = nullptr;
};

TEST_F(CurtainEffectTest, AnUnsetTargetOrOriginSizeDoesNothing) {
    struct Case {
        EffectType type;
        float tarPos, originSize;
        bool runs;
    };
    // Zero means unset for both the target position and the origin size. Either one being zero
    // turns the call into a no-op, so only the rows with 100 and 40 run.
    const Case cases[] = {
        {EffectType::Vertical, 0, 40, false},   {EffectType::Vertical, 100, 0, false},
        {EffectType::Vertical, 100, 40, true},  {EffectType::Horizontal, 0, 40, false},
        {EffectType::Horizontal, 100, 0, false}, {EffectType::Horizontal, 100, 40, true},
    };
    for (const Case& c : cases) {
        // An earlier case may have moved the cell, so it goes back to its start before each call.
        rect->anchoredPosition = {5, 5};
        rect->sizeDelta = {50, 50};
        curtain->_EffectType = c.type;
        // With no tween time the reveal lands inside the call, so the results can be read without
        // stepping a frame.
        curtain->tweenTime = 0.0f;
        // Both axes get the same numbers, which leaves _EffectType alone to decide which one
        // moves.
        curtain->tar_pos_y = curtain->tar_pos_x = c.tarPos;
        curtain->origin_height = curtain->origin_width = c.originSize;
        curtain->tar_height = curtain->tar_width = 80.0f;
        curtain->DoCurtainEffect();
        const bool vertical = c.type == EffectType::Vertical;
        const float pos = vertical ? rect->anchoredPosition.y : rect->anchoredPosition.x;
        const float size = vertical ? rect->Size().y : rect->Size().x;
        EXPECT_EQ(pos, c.runs ? c.tarPos : 5.0f) << static_cast<int>(c.type) << c.tarPos;
        EXPECT_EQ(size, c.runs ? 80.0f : 50.0f) << static_cast<int>(c.type) << c.tarPos;
        // The other axis is never touched.
        EXPECT_EQ(vertical ? rect->anchoredPosition.x : rect->anchoredPosition.y, 5.0f);
    }
}

TEST_F(CurtainEffectTest, TheRevealSlowsTowardsTheTargetAndLandsOnItWhenTheTimeIsUp) {
    struct Case {
        float tweenTime;
        int framesToLand;  // frames after the call, at 0.25 s each
    };
    // At 0.25 s a frame, 1 s takes four frames and 0.5 s takes two. A zero or negative time lands
    // within the call itself, so the loop below does not run for it.
    const Case cases[] = {{1.0f, 4}, {0.5f, 2}, {0.0f, 0}, {-1.0f, 0}};
    for (const Case& c : cases) {
        engine::Engine::Step(0.25f);  // the call reads this frame's time
        curtain->tweenTime = c.tweenTime;
        curtain->origin_pos_y = 0;
        curtain->origin_height = 10;
        curtain->tar_pos_y = 100;
        curtain->tar_height = 200;
        curtain->DoCurtainEffect();
        float last = rect->anchoredPosition.y;
        for (int f = 0; f < c.framesToLand; ++f) {
            // The position must stay short of the target until the final frame. That last one is
            // exempt, because the cell may already have reached 100 by then.
            if (f < c.framesToLand - 1) EXPECT_LT(last, 100.0f) << c.tweenTime << " frame " << f;
            engine::Engine::Step(0.25f);
            // Standing still is allowed but moving back is not, as the final frame may have no
            // distance left to cover.
            EXPECT_GE(rect->anchoredPosition.y, last);
            last = rect->anchoredPosition.y;
        }
        EXPECT_EQ(rect->anchoredPosition.y, 100.0f) << c.tweenTime;
        EXPECT_EQ(rect->Size().y, 200.0f) << c.tweenTime;
    }
    // The first step eases from the origin by a quarter of the way.
    engine::Engine::Step(0.25f);
    curtain->tweenTime = 1.0f;
    curtain->DoCurtainEffect();
    // One frame of 0.25 s out of 1 s covers a quarter of the 100 units, so the cell is at 25 when
    // the call returns.
    EXPECT_NEAR(rect->anchoredPosition.y, 25.0f, 1e-4f);
    // The height covers the same quarter of its own distance: 10 + 190 x 0.25 = 57.5.
    EXPECT_NEAR(rect->Size().y, 10.0f + 190.0f * 0.25f, 1e-4f);
}

TEST_F(CurtainEffectTest, ANewCallRestartsTheRevealFromTheOrigin) {
    curtain->tweenTime = 1.0f;
    curtain->origin_pos_y = 0;
    curtain->origin_height = 10;
    curtain->tar_pos_y = 100;
    // The target height equals the origin height, so only the position changes in this test.
    curtain->tar_height = 10;
    engine::Engine::Step(0.25f);
    curtain->DoCurtainEffect();
    Frames(2, 0.25f);
    curtain->DoCurtainEffect();  // the old routine would land a frame from now
    // Being at 25 again shows that the call went back to the origin and took its first step from
    // there, not from where the cell was.
    EXPECT_NEAR(rect->anchoredPosition.y, 25.0f, 1e-4f);
    engine::Engine::Step(0.25f);
    EXPECT_LT(rect->anchoredPosition.y, 100.0f);
    // With the single step above this makes four frames after the second call, the full 1 s
    // counted from the restart.
    Frames(3, 0.25f);
    EXPECT_EQ(rect->anchoredPosition.y, 100.0f);

    curtain->DoCurtainEffect();
    curtain->SetEnabled(false);  // a disabled curtain stops where it is
    const float y = rect->anchoredPosition.y;
    // Four frames would be enough to land, so an unchanged position means that the routine has
    // really stopped.
    Frames(4, 0.25f);
    EXPECT_EQ(rect->anchoredPosition.y, y);
}

// Builds animations of three sprites with different sizes, so that the native size also tells
// which frame is shown.
class SpriteFrameAnimTest : public EffectsFixture {
  protected:
    // Sets every field before the first engine frame, because playOnLoad is acted on in Start.
    // Each call makes a new node and points image at the newest one, so check an animation before
    // making the next.
    SpriteFrameAnim* Make(bool playOnLoad, bool isLoop, float duration, float coldTime) {
        Node* n = Node::Create("Anim");
        image = n->AddComponent<engine::Image>();
        auto* anim = n->AddComponent<SpriteFrameAnim>();
        anim->sprites = frames;
        anim->playOnLoad = playOnLoad;
        anim->isLoop = isLoop;
        anim->duration = duration;
        anim->coldTime = coldTime;
        return anim;
    }
    std::vector<SpritePtr> frames{MakeSprite("f0", 10, 10), MakeSprite("f1", 20, 20),
                                  MakeSprite("f2", 30, 30)};
    engine::Image* image = nullptr;
};

TEST_F(SpriteFrameAnimTest, TheTimelineShowsEachFrameInTurnRestsBetweenLoopsAndStopsAOneShot) {
    struct Case {
        const char* name;
        bool isLoop;
        float coldTime;
        std::vector<int> indices;  // _lastIndex after each step of 0.125 s (frames of 0.25 s)
        bool playingAtEnd;
    };
    // Trace of the one-shot: 0.125 s shows frame 0, 0.25 s frame 1 and 0.5 s frame 2. At 0.75 s
    // the round is over and the last frame stays. The steps and durations are exact in binary, so
    // each boundary is met without rounding.
    const std::vector<Case> cases = {
        {"once", false, 0.0f, {0, 1, 1, 2, 2, 2, 2}, false},
        // The loop shows frame 0 as it wraps, then rests 0.25 s (two steps) on it.
        {"loop", true, 0.25f, {0, 1, 1, 2, 2, 0, 0, 0, 0, 1}, true},
        {"loop without rest", true, 0.0f, {0, 1, 1, 2, 2, 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SpriteFrameAnim* anim = Make(false, c.isLoop, 0.25f, c.coldTime);
        c.isLoop ? anim->PlayLoop() : anim->PlayOnce();
        ASSERT_TRUE(anim->IsPlaying()) << c.name;
        for (size_t i = 0; i < c.indices.size(); ++i) {
            // The animation is stepped by hand, so its clock moves by this amount only and no
            // engine frame takes part.
            anim->Step(0.125f);
            EXPECT_EQ(anim->LastIndex(), c.indices[i]) << c.name << " step " << i;
            EXPECT_EQ(image->GetSprite(), frames[static_cast<size_t>(anim->LastIndex())]);
        }
        EXPECT_EQ(anim->IsPlaying(), c.playingAtEnd) << c.name;
    }
}

TEST_F(SpriteFrameAnimTest, PlayOnLoadStartsAtStartAndIgnoresPlayCalls) {
    SpriteFrameAnim* anim = Make(true, false, 0.25f, 0.0f);
    engine::Engine::Step(0.125f);  // Start, then the first Update
    EXPECT_TRUE(anim->IsPlaying());
    // Eight frames make 1 s, more than the 0.75 s that three frames of 0.25 s need.
    Frames(8, 0.125f);
    EXPECT_FALSE(anim->IsPlaying());  // a one-shot, over
    // With playOnLoad set, both play calls are ignored, even after the animation has finished.
    anim->PlayOnce();
    anim->PlayLoop();
    EXPECT_FALSE(anim->IsPlaying());

    SpriteFrameAnim* empty = Make(false, true, 0.25f, 0.0f);
    // Without sprites there is nothing to show, so PlayLoop must not enter the playing state.
    empty->sprites.clear();
    empty->PlayLoop();
    EXPECT_FALSE(empty->IsPlaying());
}

TEST_F(SpriteFrameAnimTest, NativeSizeFollowsTheFrameWhenAsked) {
    SpriteFrameAnim* anim = Make(false, false, 0.25f, 0.0f);
    anim->setNativeSize = true;
    anim->PlayOnce();
    // One step of a full frame duration moves on to f1, whose width of 20 the node must take over.
    anim->Step(0.25f);
    EXPECT_EQ(anim->LastIndex(), 1);
    EXPECT_FLOAT_EQ(image->node()->Size().x, 20.0f);
}

TEST_F(SpriteFrameAnimTest, AZeroFrameDurationPlaysTheRoundAtOnceAndSaysSoOnce) {
    SpriteFrameAnim* once = Make(false, false, 0.0f, 0.0f);
    once->PlayOnce();
    // A single step uses up the whole round, so the one-shot stops on its last frame.
    once->Step(0.125f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->LastIndex(), 2);

    SpriteFrameAnim* loop = Make(false, true, 0.0f, 0.0f);
    loop->PlayLoop();
    // The loop goes through a whole round in every step and ends back on frame 0. It keeps
    // playing, so five steps would give five errors if the message were not limited to one per
    // component.
    for (int i = 0; i < 5; ++i) loop->Step(0.125f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->LastIndex(), 0);
    EXPECT_EQ(CountAt(LogLevel::Error), 2);  // one per component, not one per frame
}

TEST_F(EffectsTest, TabChildrenSlideInOneAfterAnotherAlsoWhileTheGameIsPaused) {
    Node* tabs = CornerNode("Tabs");
    Node* places[3];
    for (int i = 0; i < 3; ++i) {
        places[i] = CornerNode("Tab" + std::to_string(i), tabs);
        // Each child has a resting x of its own, so a child landing in another's place would be
        // noticed.
        places[i]->anchoredPosition = {100.0f * i, 50.0f};
    }
    tabs->AddComponent<TabTween>();
    // The game time stands still from here on, so the slides can move only by unscaled time.
    engine::Time::SetTimeScale(0.0f);
    // A frame of zero length runs Start without moving the tweens, so the full starting offset can
    // be checked.
    engine::Engine::Step(0.0f);  // Start: every child moved right
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(places[i]->anchoredPosition.x, 100.0f * i + TabTween::kSlideFrom, 1e-3f) << i;
    engine::Engine::Step(0.2f);  // the first has arrived; the second is under way
    EXPECT_NEAR(places[0]->anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_GT(places[1]->anchoredPosition.x, 100.0f);
    EXPECT_LT(places[1]->anchoredPosition.x, 100.0f + TabTween::kSlideFrom);
    // The third child has not moved at all yet, which shows that the slides are staggered and do
    // not start together.
    EXPECT_NEAR(places[2]->anchoredPosition.x, 200.0f + TabTween::kSlideFrom, 1e-3f);
    engine::Engine::Step(0.05f);
    // The component goes while slides are still under way, so the tweens must end with it and put
    // their nodes at rest. Otherwise a child would stay shifted for good.
    engine::DestroyImmediate(tabs->GetComponent<TabTween>());  // the rest land in place
    EXPECT_EQ(engine::Tween::RunningCount(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(places[i]->anchoredPosition.x, 100.0f * i, 1e-3f) << i;
        EXPECT_EQ(places[i]->anchoredPosition.y, 50.0f);
    }
}

}  // namespace
}  // namespace kitbase::ui
