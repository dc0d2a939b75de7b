#include "framework/util/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycastSource.h"
#include "engine/ui/UISystem.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "framework/localization/Localization.h"
#include "framework/online/ResManager.h"
#include "framework/util/Tools.h"
#include "tests/framework/online/ResFixture.h"

namespace ui {
namespace {

using kitbase::BigInt;

TEST(UtilsTest, FormatBigInt) {
    struct Case {
        BigInt value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1.00a"},
        {1234, "1.23a"},    {12345, "12.34a"},      {123456, "123.45a"},
        {1234567, "1.23b"}, {999999999, "999.99b"}, {BigInt("1000000000000000000000"), "1.00g"},
        {-1234, "-1.23a"},  {-999, "-999"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::FormatBigInt(c.value), c.text) << c.value;
}

TEST(UtilsTest, ToBigIntDropsTheFraction) {
    EXPECT_EQ(Utils::ToBigInt(1.9), 1);
    EXPECT_EQ(Utils::ToBigInt(-1.9), -1);
    EXPECT_EQ(Utils::ToBigInt(1e20), BigInt("100000000000000000000"));
    EXPECT_EQ(Utils::ToBigInt(std::nan("")), 0);
    EXPECT_EQ(Utils::ToBigInt(std::numeric_limits<double>::infinity()), 0);
}

struct Prize : kitbase::IRandomItem {
    Prize(std::string n, int w) : name(std::move(n)), weight(w) {}
    int Weight() const override { return weight; }
    std::string name;
    int weight;
};

TEST(UtilsTest, RandomListDrawsByWeight) {
    engine::Random::Seed(11);
    const std::vector<Prize> prizes = {{"never", 0}, {"rare", 1}, {"often", 3}, {"bad", -4}};
    std::map<std::string, int> counts;
    for (const auto& place : Utils::RandomList(prizes, 4000)) {
        ASSERT_TRUE(place.has_value());
        ++counts[place->name];
    }
    EXPECT_EQ(counts.count("never"), 0u);
    EXPECT_EQ(counts.count("bad"), 0u);
    EXPECT_GT(counts["often"], 2 * counts["rare"]);
    EXPECT_GT(counts["rare"], 700);

    const std::vector<Prize> zero = {{"a", 0}, {"b", 0}};
    const auto empty = Utils::RandomList(zero, 3);
    ASSERT_EQ(empty.size(), 3u);
    for (const auto& place : empty) EXPECT_FALSE(place.has_value());
    EXPECT_TRUE(Utils::RandomList(zero, -1).empty());

    // Pointers to items work the same.
    auto only = std::make_shared<Prize>("only", 2);
    const std::vector<std::shared_ptr<Prize>> pointers = {nullptr, only};
    for (const auto& place : Utils::RandomList(pointers, 5)) EXPECT_EQ(*place, only);
}

TEST(UtilsTest, TextSplittingAndStacks) {
    const std::function<int(std::string_view)> toInt = [](std::string_view s) {
        return s.empty() ? -1 : std::stoi(std::string(s));
    };
    EXPECT_EQ(Utils::Str2Arr<int>("1,,3", toInt, ','), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(Utils::Str2Arr<int>("", toInt, ','), (std::vector<int>{-1}));
    EXPECT_EQ(Utils::Str2Arr<int>("7|", toInt, '|'), (std::vector<int>{7, -1}));

    std::stack<int> stack;
    for (int v : {1, 2, 3, 2, 4}) stack.push(v);
    EXPECT_TRUE(Utils::RemoveAny(stack, 2));  // the topmost 2
    std::vector<int> left;
    for (std::stack<int> copy = stack; !copy.empty(); copy.pop()) left.push_back(copy.top());
    EXPECT_EQ(left, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_FALSE(Utils::RemoveAny(stack, 9));
    EXPECT_EQ(stack.size(), 4u);
    std::stack<int> none;
    EXPECT_FALSE(Utils::RemoveAny(none, 1));

    EXPECT_EQ(Utils::GetA_Z(1), 'a');
    EXPECT_EQ(Utils::GetA_Z(26), 'z');
    engine::Random::Seed(3);
    EXPECT_FALSE(Utils::GetRandom(0.0f));
    EXPECT_TRUE(Utils::GetRandom(1.0f));
}

TEST(UtilsTest, PercentTextsFollowTheFormattingCulture) {
    using kitbase::localization::LanguageEnum;
    using kitbase::localization::Localization;
    engine::Log::SetQuiet(true);
    struct Case {
        LanguageEnum language;
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {LanguageEnum::en, 0.1234, "F2", "12.34"},      {LanguageEnum::en, 0.5, "F0", "50"},
        {LanguageEnum::en, 123.4567, "N1", "12,345.7"}, {LanguageEnum::en, 0.125, "0.##", "12.5"},
        {LanguageEnum::en, 0.1, "0.00", "10.00"},       {LanguageEnum::en, 0.015, "", "1.5"},
        {LanguageEnum::en, -0.000001, "F2", "0.00"},    {LanguageEnum::zh, 0.3, "F1", "30.0"},
        {LanguageEnum::de, 12.345, "N2", "1.234,50"},
    };
    for (const Case& c : cases) {
        Localization::Init(c.language);
        EXPECT_EQ(Utils::ToPercent(c.value, c.format), c.text) << c.format;
    }
    Localization::Init(LanguageEnum::unkonwn);
    engine::Log::SetQuiet(false);
}

// The touch test is the event system's: true over a graphic that takes raycasts only.
TEST(UtilsTest, TouchTestAsksTheEventSystem) {
    engine::EngineInstance engine;
    engine::HeadlessRenderer renderer;
    engine::Screen::Reset();
    engine::UISystem::Install(&renderer);
    engine::EventSystem::Start();
    engine::EventSystem::SetRaycastSource(std::make_shared<engine::UIRaycastSource>());
    EXPECT_FALSE(Utils::IfTouchUI());
    engine::Node* root = engine::Node::Create("Canvas");
    root->anchorMin = {0.0f, 0.0f};
    root->anchorMax = {1.0f, 1.0f};
    root->sizeDelta = {0.0f, 0.0f};
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Node* box = engine::Node::Create("Box", root);
    box->anchorMin = box->anchorMax = {0.0f, 0.0f};
    box->anchoredPosition = {100, 100};
    box->sizeDelta = {100, 100};
    auto* image = box->AddComponent<engine::Image>();
    struct Case {
        engine::Vec2 point;
        bool raycastTarget;
        bool over;
    } cases[] = {{{100, 100}, true, true}, {{400, 400}, true, false}, {{100, 100}, false, false}};
    for (const auto& c : cases) {
        image->raycastTarget = c.raycastTarget;
        engine::EventSystem::MoveTo({c.point.x + 1, c.point.y});  // a move, so hover is fresh
        engine::EventSystem::MoveTo(c.point);
        EXPECT_EQ(Utils::IfTouchUI(), c.over) << c.point.x << " " << c.raycastTarget;
    }
    engine::EventSystem::Stop();
    engine::UISystem::Install(nullptr);
}

class UtilsResourceTest : public testing_support::ResFixture {};

// Tools reads the packaged table only; Utils lets a downloaded bundle replace it.
TEST_F(UtilsResourceTest, TablesByNameWithAndWithoutDownloads) {
    WritePackaged("MiscConfig.json", R"({"from": "packaged"})");
    WriteDownloaded("MiscConfig",
                    testing_support::MakeZip({{"MiscConfig.json", R"({"from": "patch"})"}}));
    Manager().ReadDownloadDir();
    EXPECT_EQ(Utils::GetPatchedJson("MiscConfig")["from"].AsString(), "patch");
    EXPECT_EQ(kitbase::Tools::GetPackagedJson("MiscConfig")["from"].AsString(), "packaged");
    // The shared name reads from each class's own source.
    EXPECT_EQ(Utils::GetLocalJson("MiscConfig")["from"].AsString(), "patch");
    EXPECT_EQ(kitbase::Tools::GetLocalJson("MiscConfig")["from"].AsString(), "packaged");
    EXPECT_THROW(Utils::GetPatchedJson("Missing"), kitbase::json::JsonException);
    WritePackaged("Plain.json", "just text");
    EXPECT_THROW(Utils::GetPatchedJson("Plain"), kitbase::json::JsonException);
}

class Host : public engine::Behaviour {};

TEST(UtilsFrameTest, MoveToTargetFliesThereAndDestroysTheItem) {
    engine::EngineInstance engine;
    engine::Random::Seed(5);
    auto* host = engine::Node::Create("Host")->AddComponent<Host>();
    engine::Node* coin = engine::Node::Create("Coin");
    coin->SetWorldPosition({100, 200});
    engine::Ref<engine::Node> ref(coin);
    host->StartRoutine(Utils::MoveToTarget(ref, {300, 900, 0}, 1.0f));
    EXPECT_EQ(coin->WorldPosition(), engine::Vec2(100, 200));  // t = 0
    engine::Vec2 last;
    int frames = 0;
    while (ref && frames < 100) {
        last = ref->WorldPosition();
        engine::Engine::Step(0.05f);
        ++frames;
    }
    EXPECT_FALSE(ref);
    EXPECT_NEAR(last.x, 300, 1e-3);
    EXPECT_NEAR(last.y, 900, 1e-3);
    EXPECT_GE(frames, 8);  // 0.4 s at 0.05 s a frame
    EXPECT_LE(frames, 10);

    engine::Node* other = engine::Node::Create("Other");
    engine::Ref<engine::Node> otherRef(other);
    host->StartRoutine(Utils::MoveToTarget(otherRef, {5, 6, 0}, 0.0f));
    EXPECT_EQ(other->WorldPosition(), engine::Vec2(5, 6));
    engine::Engine::Step(0.016f);
    EXPECT_FALSE(otherRef);
}

TEST(UtilsFrameTest, GradientNumberRollsTheTextToTheEnd) {
    engine::EngineInstance engine;
    std::string shown = "12";
    std::vector<std::string> seen;
    kitbase::TextBinding text{[&] { return shown; },
                              [&](const std::string& t) {
                                  shown = t;
                                  seen.push_back(t);
                              }};
    Utils::GradientNumber(text, -1, 20, 0.5f, [](int v) { return "+" + std::to_string(v); });
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.05f);
    EXPECT_EQ(shown, "+20");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().substr(0, 2), "+1");  // started from the shown 12

    shown = "lots";
    Utils::GradientNumber(text, -1, 3, 0.2f);
    engine::Engine::Step(0.0f);
    EXPECT_EQ(shown, "0");  // no integer shown: from 0
    for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
    EXPECT_EQ(shown, "3");

    // Linked to a node, the tween ends with it.
    engine::Node* label = engine::Node::Create("Label");
    kitbase::TextBinding linked = text;
    linked.node = label;
    auto handle = Utils::GradientNumber(linked, 0, 100, 1.0f);
    engine::Engine::Step(0.1f);
    engine::Destroy(label);
    engine::Engine::Step(0.1f);  // destroyed at the end of this frame
    engine::Engine::Step(0.1f);
    EXPECT_FALSE(handle.IsPlaying());
}

}  // namespace
}  // namespace ui
