/*
 * Checks which file a localized load picks and how two components use the current language. Each
 * asset's content names the folder it lies in, so the text that comes back shows which candidate
 * path won. The language is process-wide state set through Localization::Init, and a load uses the
 * one in force when it is called. Asynchronous loads deliver only as frames pass, which Step
 * provides. The component tests build their nodes under an inactive parent and then activate it,
 * so that the components wake with their fields set.
 */
#include "framework/localization/LResources.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "framework/localization/ShowByLang.h"
#include "framework/localization/TextHelper.h"
#include "engine/ui/Text.h"
#include "tests/framework/localization/LocFixture.h"

namespace kitbase::localization {
namespace {

using L = LanguageEnum;

std::string TextOf(const std::shared_ptr<engine::Asset>& asset) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    return text ? std::string(text->Text()) : "<none>";
}

class LResourcesTest : public testing_support::LocFixture {
  protected:
    // Polls pending requests before each frame, so that a streaming load can finish and its
    // callback can run within the frames given.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::HttpRequest::PollUntilIdle(0.05);
            engine::Engine::Step(0.016f);
        }
    }
};

// Synchronous loads: the language folder, then "en/", then the plain path.
TEST_F(LResourcesTest, SynchronousLoadsFallBackToEnglishThenThePlainPath) {
    Asset("zh/Both.json", "zh");
    Asset("en/Both.json", "en");
    Asset("Both.json", "plain");
    Asset("en/EnglishOnly.json", "en");
    Asset("EnglishOnly.json", "plain");
    Asset("PlainOnly.json", "plain");
    Asset("en/EnOnly.json", "en");
    struct Case {
        L language;
        const char* path;
        const char* expected;
    };
    // zht has no folder here and gets the English file, not the zh one. For unkonwn the first
    // candidate is already the plain path, so Both gives "plain" although en/Both exists, while
    // EnOnly still reaches the English step.
    const Case cases[] = {
        {L::zh, "Both", "zh"},         {L::zh, "EnglishOnly", "en"},
        {L::zh, "PlainOnly", "plain"}, {L::zht, "Both", "en"},
        {L::en, "Both", "en"},         {L::unkonwn, "Both", "plain"},
        {L::unkonwn, "EnOnly", "en"},  {L::unkonwn, "PlainOnly", "plain"},
        {L::zh, "Nowhere", "<none>"},
    };
    for (const Case& c : cases) {
        Localization::Init(c.language);
        EXPECT_EQ(TextOf(LResources::Load(c.path, engine::AssetType::Text)), c.expected)
            << LanguageName(c.language) << " " << c.path;
        // The typed overload must pick the same file as the one that takes an AssetType.
        EXPECT_EQ(TextOf(LResources::Load<engine::TextAsset>(c.path)), c.expected);
    }
    Localization::Init(L::unkonwn);
    // The empty folder name makes the first and last candidates equal; the list keeps both.
    EXPECT_EQ(LResources::SyncCandidates("p"), (std::vector<std::string>{"p", "en/p", "p"}));
}

// Streaming and asynchronous loads skip the English step.
TEST_F(LResourcesTest, StreamingAndAsynchronousLoadsSkipEnglish) {
    Asset("StreamingAssets/zh/notes.txt", "zh");
    Asset("StreamingAssets/en/notes.txt", "en");
    Asset("StreamingAssets/notes.txt", "plain");
    Asset("en/Pic.json", "en");
    Asset("Pic.json", "plain");
    Asset("zh/Pic.json", "zh");

    Localization::Init(L::zh);
    EXPECT_EQ(LResources::LoadStreamingAsset("notes.txt")->Text(), "zh");
    Localization::Init(L::zht);
    // There is no zht folder, and the English file is there but passed over.
    EXPECT_EQ(LResources::LoadStreamingAsset("notes.txt")->Text(), "plain");
    // A missing file still gives a request object; the failure is in its Error.
    EXPECT_NE(LResources::LoadStreamingAsset("absent.txt")->Error(), "");

    std::vector<std::string> got;
    // This load and the next are asked for under zht, but the language changes to zh before a
    // frame runs. They still deliver "plain", so the path is settled at the call; settled later,
    // all three would be "zh".
    LResources::LoadStreamingAssetAsync("notes.txt", [&](auto r) { got.push_back(r->Text()); });
    LResources::LoadAsync(
        "Pic", [&](auto asset) { got.push_back(TextOf(asset)); }, engine::AssetType::Text);
    Localization::Init(L::zh);
    LResources::LoadAsync<engine::TextAsset>("Pic", [&](std::shared_ptr<engine::TextAsset> t) {
        got.push_back(std::string(t->Text()));
    });
    Step(8);
    // The three loads may finish in any order, so only the set of results is compared.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"plain", "plain", "zh"}));
}

TEST_F(LResourcesTest, ShowByLangSwitchesItsNodeOrItsTargets) {
    struct Case {
        std::vector<L> langs;
        bool show;
        bool expected;
    };
    // A node is shown when "the current language is in langs" equals show. With zh current, {zh}
    // and false gives hidden, and an empty list and false gives shown, since zh isn't in it.
    const Case cases[] = {
        {{L::zh, L::zht}, true, true},
        {{L::zh}, false, false},
        {{L::en}, true, false},
        {{}, false, true},
        {{}, true, false},
    };
    Localization::Init(L::zh);
    for (const Case& c : cases) {
        // AddComponent wakes at once, before the fields are set: build under an inactive parent.
        engine::Node* parent = engine::Node::Create("Parent");
        parent->SetActive(false);
        engine::Node* self = engine::Node::Create("Self", parent);
        // The target stands outside the inactive parent, so only ShowByLang changes its state, and
        // it has to be destroyed on its own below.
        engine::Node* target = engine::Node::Create("Target");
        auto* byLang = self->AddComponent<ShowByLang>();
        byLang->langs = c.langs;
        byLang->show = c.show;
        byLang->Targets = {engine::Ref<engine::Node>(target)};
        engine::Node* alone = engine::Node::Create("Alone", parent);
        // Without Targets the component switches the node it sits on.
        auto* byLangAlone = alone->AddComponent<ShowByLang>();
        byLangAlone->langs = c.langs;
        byLangAlone->show = c.show;
        // Activating the parent wakes both components, now that their fields are filled.
        parent->SetActive(true);
        EXPECT_EQ(target->ActiveSelf(), c.expected);
        EXPECT_TRUE(self->ActiveSelf());  // targets given: its own node is left alone
        EXPECT_EQ(alone->ActiveSelf(), c.expected);
        engine::DestroyImmediate(parent);
        engine::DestroyImmediate(target);
    }
}

TEST_F(LResourcesTest, TextHelperFillsTheTextOnItsNode) {
    Asset("ScriptText.json", R"({"HELLO": "hi$$$there"})");
    LocalizedDict::Ins().Load("ScriptText");
    engine::Node* parent = engine::Node::Create("Parent");
    // Inactive for the same reason as above: the helper must not wake before Key is set.
    parent->SetActive(false);
    engine::Node* label = engine::Node::Create("Label", parent);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "template text";
    auto* helper = label->AddComponent<TextHelper>();
    helper->Key = "HELLO";
    helper->OriginStringValue = "template text";
    parent->SetActive(true);
    EXPECT_EQ(text->text, "hi\r\nthere");
    helper->DebugClean();
    EXPECT_EQ(text->text, "");
    // Recovery puts back OriginStringValue, not the localized text that was shown before the
    // cleaning.
    helper->DebugRecover();
    EXPECT_EQ(text->text, "template text");
    // This node is active and has no Text, so the helper wakes at once with nothing to fill;
    // neither that nor the recovery may throw.
    EXPECT_NO_THROW(engine::Node::Create("Plain")->AddComponent<TextHelper>()->DebugRecover());
}

}  // namespace
}  // namespace kitbase::localization
