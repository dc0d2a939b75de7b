/*
 * Checks the side of the menu stack that works with template paths: opening and spawning views by
 * path, the error for a missing one, and the pointer that Ins returns. The fixture adds a second
 * menu beside the inherited one and swaps the assets root and template loader, which are global
 * and are put back in TearDown.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StackFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "framework/ui/stack/UIMod.h"
#include "tests/support/TempFolder.h"

namespace stack_test {
namespace {

using kitbase::ui::UIMod;

// Passes itself as the template argument, so Ins returns a ModMenu pointer.
class ModMenu : public kitbase::ui::UIModOf<ModMenu> {};

// Any "<path>.json" under a temporary assets folder loads as a recording view of that path.
class UIModTest : public StackFixture {
  public:
    void SetUp() override {
        StackFixture::SetUp();
        std::filesystem::create_directories(folder / "UI");
        for (const char* name : {"UI/AlphaBg", "UI/WinDialog"}) {
            // The file only has to exist, as the loader registered below ignores its bytes. The
            // temporary stream closes at the end of the statement, so the file is complete before
            // anything loads it.
            std::ofstream(folder / (std::string(name) + ".json")) << "{}";
        }
        engine::Assets::SetRoot(folder.Path());
        engine::Resources::RegisterLoader(
            engine::AssetType::Template, {".json"},
            [](std::string_view path, std::string_view, std::span<const uint8_t>) {
                return std::make_shared<engine::CodeTemplate>(
                    std::string(path), [](engine::Node* n) { n->AddComponent<Recorder>(); });
            });
        menuNode = engine::Node::Create("ModMenu");
        menuNode->AddComponent<engine::Canvas>();
        menuNode->AddComponent<ModMenu>();
    }
    void TearDown() override {
        engine::Resources::ResetLoaders();
        engine::Assets::SetRoot({});
        StackFixture::TearDown();
    }

    testing_support::TempFolder folder;
    engine::Node* menuNode = nullptr;
};

TEST_F(UIModTest, OverlayLoadsTemplatesByPathCaseInsensitively) {
    // The file on disk is "UI/AlphaBg.json", so the first path differs from it in case only.
    auto group = ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/WinDialog"});
    ASSERT_EQ(group->items.size(), 2u);
    EXPECT_EQ(group->items[1].instance->Name(), "UI/WinDialog");
    EXPECT_EQ(UIMod::GetPrefab("UI/WinDialog"), UIMod::GetPrefab("UI/WinDialog"));  // cached
}

TEST_F(UIModTest, AMissingTemplateRaisesAnErrorNamingItAndOpensNothing) {
    try {
        // The first path is valid and the second is not. The empty event list afterwards shows
        // that the missing path is found before the valid view is spawned.
        ModMenu::Ins()->Cover({"UI/AlphaBg", "UI/Nope"});
        ADD_FAILURE() << "no error";
    } catch (const kitbase::ui::UIStackError& e) {
        EXPECT_NE(std::string(e.what()).find("UI/Nope"), std::string::npos);
    }
    EXPECT_TRUE(ModMenu::Ins()->Pages().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_THROW(ModMenu::Ins()->Spawn("UI/Nope"), kitbase::ui::UIStackError);
}

TEST_F(UIModTest, SpawnHandsOutAViewOnNoPage) {
    engine::Node* tip = ModMenu::Ins()->Spawn("UI/AlphaBg");
    ASSERT_NE(tip, nullptr);
    // A spawned view hangs under the menu's node although no page lists it.
    EXPECT_EQ(tip->Parent(), menuNode);
    EXPECT_TRUE(ModMenu::Ins()->Pages().empty());
}

TEST_F(UIModTest, InsIsClearedOnlyByTheRegisteredModule) {
    ModMenu* first = ModMenu::Ins();
    engine::Node* reloaded = engine::Node::Create("ModMenu2");
    reloaded->AddComponent<engine::Canvas>();
    auto* second = reloaded->AddComponent<ModMenu>();
    EXPECT_NE(first, second);
    // The second menu has taken over Ins by now. Destroying the first must leave that pointer
    // alone; only destroying the second sets it back to null.
    engine::DestroyImmediate(menuNode);
    EXPECT_EQ(ModMenu::Ins(), second);
    engine::DestroyImmediate(reloaded);
    EXPECT_EQ(ModMenu::Ins(), nullptr);
}

}  // namespace
}  // namespace stack_test
