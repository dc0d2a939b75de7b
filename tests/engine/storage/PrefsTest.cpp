#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
