#include "framework/util/Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kitbase {
namespace {

// Local 2020-01-01 00:00 in a zone 8 hours east of UTC, in Unix seconds.
constexpr int64_t kEpochUtc8 = 1577836800 - 8 * 3600;

class ClockScope {
  public:
    explicit ClockScope(int64_t unixSeconds, int utcOffset)
        : clock_(std::make_shared<engine::ManualClock>(unixSeconds * 1000, utcOffset)) {
        engine::Clock::SetCurrent(clock_);
    }
    ~ClockScope() { engine::Clock::SetCurrent(nullptr); }
    engine::ManualClock& operator*() { return *clock_; }

  private:
    std::shared_ptr<engine::ManualClock> clock_;
};

TEST(ToolsTimeTest, TimeFormat) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {{0, "00:00:00"},     {59, "00:00:59"},      {3599, "00:59:59"},
                          {3600, "01:00:00"},  {35999, "09:59:59"},   {36000, "10:00:00"},
                          {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(Tools::TimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(ToolsTimeTest, FloatTextIsTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{12.5f, "12.5"}, {7.0f, "7"},   {0.1f, "0.1"},
                          {0.0f, "0"},     {-3.25f, "-3.25"}, {59.99f, "59.99"}};
    for (const Case& c : cases) EXPECT_EQ(Tools::FloatText(c.value), c.text) << c.text;
}

TEST(ToolsTimeTest, DeadlinesCountWholeSecondsFromTheLocalEpoch) {
    ClockScope clock(kEpochUtc8 + 10, 8 * 3600);
    (*clock).AdvanceMs(900);  // fractions are dropped
    EXPECT_EQ(Tools::DeadLine(0), 10);
    EXPECT_EQ(Tools::DeadLine(-5), Tools::DeadLine(0));
    EXPECT_EQ(Tools::DeadLine(60), 70);
    const int64_t deadline = Tools::DeadLine(60);
    EXPECT_EQ(Tools::TimeLeft(deadline), 60);
    (*clock).AdvanceSeconds(58.5);  // 69.4 s after the epoch
    EXPECT_EQ(Tools::TimeLeft(deadline), 1);
    (*clock).AdvanceSeconds(3600);
    EXPECT_EQ(Tools::TimeLeft(deadline), 0);  // past: never negative
    // The same instant seen from another zone is another count: the epoch is local.
    ClockScope utc(kEpochUtc8 + 10, 0);
    EXPECT_EQ(Tools::DeadLine(0), 10 - 8 * 3600);
}

TEST(ToolsTest, ShuffleKeepsTheValuesAndRepeatsWithTheSeed) {
    std::vector<int> list = {5, 1, 1, 2, 9, 9, 9, 0, 3};
    engine::Random::Seed(7);
    std::vector<int> first = list;
    EXPECT_EQ(&Tools::Shuffle(first), &first);
    engine::Random::Seed(7);
    std::vector<int> second = list;
    Tools::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, list);
    std::sort(first.begin(), first.end());
    std::sort(list.begin(), list.end());
    EXPECT_EQ(first, list);
    std::vector<int> none, one = {4};
    EXPECT_TRUE(Tools::Shuffle(none).empty());
    EXPECT_EQ(Tools::Shuffle(one), std::vector<int>{4});
}

TEST(ToolsTest, SmallHelpers) {
    EXPECT_EQ(Tools::GetOffsetL(5).left, 1);
    EXPECT_EQ(Tools::GetOffsetL(5).right, 0);
    const int values[] = {3, 4, 5};
    EXPECT_TRUE(Tools::ArrayContain(values, 4));
    EXPECT_FALSE(Tools::ArrayContain(std::vector<std::string>{"a"}, std::string("b")));
}

class Host : public engine::Behaviour {};

TEST(ToolsFrameTest, LateCallRunsTheFirstAtOnceAndTheSecondWhenTheTimeIsUsed) {
    engine::EngineInstance engine;
    auto* host = engine::Node::Create("Host")->AddComponent<Host>();
    std::vector<std::string> calls;
    host->StartRoutine(Tools::LateCall([&] { calls.push_back("first"); },
                                       [&] { calls.push_back("second"); }, 0.25f));
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    engine::Engine::Step(0.1f);
    engine::Engine::Step(0.1f);
    EXPECT_EQ(calls.size(), 1u);
    engine::Engine::Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    host->StartRoutine(Tools::LateCall(
        {}, [&] { calls.push_back("now"); }, 0.0f));
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
}

TEST(ToolsFrameTest, ColoursReachTheGraphicsOfTheActiveSubtree) {
    engine::EngineInstance engine;
    engine::Node* root = engine::Node::Create("Root");
    engine::Node* shown = engine::Node::Create("Shown", root);
    engine::Node* hidden = engine::Node::Create("Hidden", root);
    engine::Node* underHidden = engine::Node::Create("UnderHidden", hidden);
    engine::Node* bare = engine::Node::Create("Bare", root);  // no graphic
    auto graphic = [](engine::Graphic* g, engine::Color c) {
        g->color = c;
        return g;
    };
    engine::Graphic* rootG = graphic(root->AddComponent<engine::Image>(), {1, 0, 0, 1});
    engine::Graphic* shownG = graphic(shown->AddComponent<engine::Text>(), {0, 1, 0, 0.5f});
    engine::Graphic* hiddenG = graphic(hidden->AddComponent<engine::Image>(), {0, 0, 1, 1});
    engine::Graphic* underG = graphic(underHidden->AddComponent<engine::Image>(), {0, 0, 0, 0});
    hidden->SetActive(false);

    Tools::SetAlphaLow(root, 0.25f);
    EXPECT_EQ(rootG->color, engine::Color(1, 0, 0, 0.25f));
    EXPECT_EQ(shownG->color, engine::Color(0, 1, 0, 0.25f));
    EXPECT_EQ(hiddenG->color, engine::Color(0, 0, 1, 1));
    Tools::SetColor(root, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(shownG->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(underG->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(bare->ComponentCount(), 0);
    EXPECT_NO_THROW(Tools::SetColor(nullptr, {}));
}

}  // namespace
}  // namespace kitbase
