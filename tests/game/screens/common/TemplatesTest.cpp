// Every template the game ships (assets/UI), instanced in each language: the words it shows
// come from the dictionaries, every key it names has a text in every language, and its buttons
// sound a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "desktop/host/QuitCover.h"
#include "engine/Platform.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/localization/TextHelper.h"
#include "framework/ui/stack/UIMod.h"
#include "game/audio/AutoAudioBtn.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/menu/LString.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using kitbase::localization::LanguageEnum;
using kitbase::localization::LanguageName;
using kitbase::localization::Localization;
using kitbase::localization::LocalizedDict;
using kitbase::localization::LocalizedUtil;
using kitbase::localization::TextHelper;

// Instances the shipped JSON templates on a headless platform that reads the source tree's assets
// and writes to a temporary folder. A language has to be loaded before a template is instanced,
// because the texts are compared with that language's dictionaries straight after instancing, with
// no frame in between. The dictionaries sit in a singleton shared by the tests, so they are
// cleared at each load and again in TearDown.
const fs::path kAssets = fs::path(TILESTACK_SOURCE_DIR) / "assets";

// Looks only at the top level of the folder and drops the extension, so AlphaBg.json becomes
// "UI/AlphaBg". Directory order is unspecified; sorting makes failures come in the same order on
// each run.
std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(kAssets / "UI")) {
        if (entry.path().extension() == ".json")
            paths.push_back("UI/" + entry.path().stem().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Digits, signs and spaces read the same in every language; a letter or a CJK character makes
// a text words.
bool HasWords(const std::string& text) {
    // Bytes are read as unsigned because isalpha is undefined for negative values. In UTF-8 a byte
    // from 0x80 up belongs to a non-ASCII character, so non-ASCII punctuation counts as words too:
    // "12/30" has none, "x3" has.
    for (unsigned char c : text) {
        if (std::isalpha(c) || c >= 0x80) return true;
    }
    return false;
}

// Walks up from the node and puts each parent's name in front, giving for example
// "Menu/Panel/Close" for a failure message. The node must not be null.
std::string PathOf(const engine::Node* n) {
    std::string path = n->Name();
    for (const engine::Node* p = n->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

class TemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::PlatformOptions options;
        options.dataDir = dir_.Path().string();
        options.assetsDir = kAssets.string();
        options.headless = true;
        options.logFile = false;
        engine::Platform::Start(options);
        // Both registrations come before the first instancing, so the component types are known
        // when the templates are built.
        game::RegisterGameComponents();
        desktop::QuitCover::Register();
    }
    void TearDown() override {
        // Clears the singleton, whose entries would otherwise carry over into the next test.
        LocalizedDict::Ins().UnLoad();
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        engine::Log::SetQuiet(false);
    }

    // The dictionaries of one language, loaded as start-up loads them; the texts they give.
    std::set<std::string> LoadLanguage(LanguageEnum language) {
        // Without this, entries of the previous language could stay behind and hide a key that the
        // new one lacks.
        LocalizedDict::Ins().UnLoad();
        Localization::Init(language);
        LString::Load_TarnText();
        LString::Load_ScriptText();
        LString::Load_UIPrefabText();
        std::set<std::string> texts;
        // Collects what a lookup of each key returns and not the raw stored value, as shown texts
        // are matched against it whole.
        for (const auto& [key, text] : LocalizedDict::Ins().Dict)
            texts.insert(LocalizedUtil::T(key));
        return texts;
    }
    // A key with an empty text counts as missing, since it would show nothing.
    static bool HasKey(const std::string& key) {
        const auto& dict = LocalizedDict::Ins().Dict;
        auto it = dict.find(key);
        return it != dict.end() && !it->second.empty();
    }
    // A throw is recorded as a failure and leaves root null, so the callers skip that template and
    // still check the rest.
    engine::Node* Instance(const std::string& path) {
        engine::Node* root = nullptr;
        EXPECT_NO_THROW(root = engine::Template::InstantiatePath(path)) << path;
        return root;
    }

    testing_support::TempFolder dir_;
};

TEST_F(TemplatesTest, EveryShownTextComesFromTheDictionariesOfEachLanguage) {
    const auto paths = TemplatePaths();
    // Keeps the loops below from passing without having checked anything if the folder is nearly
    // empty.
    ASSERT_GE(paths.size(), 10u);
    for (const LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht}) {
        const std::string lang = LanguageName(language);
        const std::set<std::string> texts = LoadLanguage(language);
        for (const std::string& path : paths) {
            engine::Node* root = Instance(path);
            if (!root) continue;
            // Inactive parts too: they show their template text once they appear.
            for (auto* text : root->GetComponentsInChildren<engine::Text>(true)) {
                if (!HasWords(text->text)) continue;
                EXPECT_TRUE(texts.count(text->text))
                    << lang << " " << path << ": " << PathOf(text->node()) << " shows \""
                    << text->text << "\", which no dictionary gave";
            }
            for (auto* helper : root->GetComponentsInChildren<TextHelper>(true)) {
                EXPECT_TRUE(HasKey(helper->Key))
                    << lang << " " << path << ": " << PathOf(helper->node()) << " names \""
                    << helper->Key << "\", which has no text";
            }
            // No frame runs in this loop to carry out a deferred Destroy, so the tree is removed
            // at once and does not pile up with the next ones.
            engine::DestroyImmediate(root);
        }
    }
}

TEST_F(TemplatesTest, EveryButtonSoundsAClick) {
    LoadLanguage(LanguageEnum::en);
    for (const std::string& path : TemplatePaths()) {
        engine::Node* root = Instance(path);
        if (!root) continue;
        for (auto* button : root->GetComponentsInChildren<engine::Button>(true)) {
            // The sound has to sit on the button's own node; one on a parent or child does not
            // count. A missing component fails the check below without being dereferenced.
            auto* sound = button->node()->GetComponent<game::AutoAudioBtn>();
            EXPECT_TRUE(sound && sound->audioClipPath == "Audio/click")
                << path << ": " << PathOf(button->node()) << " clicks silently";
        }
        engine::DestroyImmediate(root);
    }
}

}  // namespace

namespace {

TEST_F(TemplatesTest, TheDimLayerIsOneTemplateHoweverItsNameIsSpelt) {
    const auto dim = kitbase::ui::UIMod::GetPrefab("UI/AlphaBg");
    // Stops here on null, since three failed lookups would otherwise compare equal. The checks
    // after it compare pointers: the spellings must share one object, not equal copies.
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(kitbase::ui::UIMod::GetPrefab("UI/AlphaBG"), dim);
    EXPECT_EQ(kitbase::ui::UIMod::GetPrefab("ui/alphabg"), dim);
}

}  // namespace
