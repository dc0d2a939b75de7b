#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Prefs, OpensTheDataFolderStoreOnFirstUseAndCloseSaves) {
    testing_support::TempFolder dir;
    DataFolder::SetPath(dir.Path());
    Prefs::Close();
    Prefs::SetInt("level", 4);
    EXPECT_EQ(Prefs::Store().File(), dir / "prefs.db");
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());

    Prefs::Open(dir / "prefs.db");
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    Prefs::SetInt("level", 5);
    Prefs::Open(dir / "other.db");  // switching stores saves the first
    EXPECT_FALSE(Prefs::HasKey("level"));
    Prefs::Open(dir / "prefs.db");
    EXPECT_EQ(Prefs::GetInt("level"), 5);
    Prefs::Close();
}

// The game hears once that changes do not reach the disk, also when it asks after the fact.
TEST(Prefs, ASaveProblemIsToldOncePerStore) {
    testing_support::TempFolder dir;
    std::filesystem::create_directory(dir / "taken.db");  // a folder where the file should be
    Log::SetQuiet(true);
    std::vector<std::string> told;
    auto listen = [&](const std::string& reason) { told.push_back(reason); };

    Prefs::Open(dir / "prefs.db");
    Prefs::SetSaveProblemListener(listen);
    Prefs::SetInt("level", 2);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Prefs::SaveProblem(), "");

    Prefs::Open(dir / "taken.db");
    EXPECT_NE(Prefs::SaveProblem(), "");
    Prefs::SetSaveProblemListener(listen);  // known already: told at once
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], Prefs::SaveProblem());
    Prefs::SetInt("level", 3);
    EXPECT_FALSE(Prefs::Save());
    Prefs::SetInt("level", 4);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(told.size(), 1u);
    Prefs::Close();  // forgets the listener with the store
    Prefs::Open(dir / "taken.db");
    Prefs::SetInt("level", 5);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(told.size(), 1u);
    Prefs::Close();
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
