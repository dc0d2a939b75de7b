/*
 * Checks that an explicit, non-empty flag wins over an absolute XDG_DATA_HOME, which wins over the
 * folder under HOME, and that Path() creates the folder that SetPath() only named. The environment
 * belongs to the whole process, so EnvVar restores what it found when its scope ends.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string because setenv may invalidate the pointer getenv returned; an empty
        // old_ means the variable was unset, so the destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, ResolveOrder) {
    struct Case {
        const char* flag;
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/game-data", "/xdg", "/srv/game-data"},
        {"", "/xdg", "/xdg/tilestack"},
        {nullptr, "/xdg", "/xdg/tilestack"},
        {nullptr, "relative/xdg", "/home/player/.local/share/tilestack"},  // XDG says ignore
        {nullptr, nullptr, "/home/player/.local/share/tilestack"},
    };
    EnvVar home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Built anew in each pass, so one case's value is undone before the next is set.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        auto flag = c.flag ? std::optional<std::string>(c.flag) : std::nullopt;
        EXPECT_EQ(DataFolder::Resolve(flag), c.expected)
            << "flag=" << (c.flag ? c.flag : "none") << " xdg=" << (c.xdg ? c.xdg : "none");
    }
}

TEST(DataFolder, PathIsCreatedOnFirstUse) {
    testing_support::TempFolder dir;
    auto folder = dir / "nested/data";
    DataFolder::SetPath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace engine
