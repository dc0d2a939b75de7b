// The account password in a real Secret Service: gnome-keyring on a private session bus
// (dbus-run-session) in a temporary home. The outer test starts the session and runs this
// program again inside it for the inner one, which keeps, reads and removes the password and
// checks that no file holds it in clear.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "client/TNPassLogin.h"
#include "desktop/host/SecretServiceStore.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecretStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Proves that a password stored through the login code lives in the keyring service and in no
// readable file. Control passes between two tests of one program: the outer one sets the variable
// named here to the keyring's data folder and executes itself again, and the inner one skips
// unless it finds that variable. The verdict comes back as an exit code and captured output. Both
// tests search their folders for the same password, the outer one only after the session has
// ended.
constexpr const char* kInside = "TILESTACK_SECRET_SESSION";
constexpr const char* kPassword = "Kept+pw-7z@Q";

// Splits PATH at the colons: for "/usr/bin:/bin" the entries run from 0 to 8 and from 9 to 13.
// After the last entry start is one past the size, which ends the loop.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    for (size_t start = 0; start <= dirs.size();) {
        // find gives npos when no colon is left; the minimum turns that into the end of the
        // string.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Whether any file under folder holds text.
bool AnyFileHolds(const fs::path& folder, const std::string& text) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // Reads the file whole, so a match cannot be split between two reads.
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (bytes.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(SecretServiceTest, TheAccountPasswordLivesInGnomeKeyringOnly) {
    for (const char* program : {"dbus-run-session", "gnome-keyring-daemon", "timeout"}) {
        if (!OnPath(program))
            GTEST_SKIP() << program << " is not installed (scripts/install-deps installs it)";
    }
    testing_support::TempFolder home;
    fs::create_directories(home / "data");
    fs::create_directories(home / "run");
    // The XDG rules ask that the runtime folder be open to its owner alone.
    fs::permissions(home / "run", fs::perms::owner_all);
    char self[4096] = {};
    // readlink writes no terminator; the zeroed buffer and the byte held back supply it. The path
    // is read here because inside the shell /proc/self/exe would name the shell.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const std::string home_path = home.Path().string();
    // The path in self follows the script, so the shell sees it as $0. Its exec makes the inner
    // test's exit code the shell's own, while 97 means the keyring did not start and 98 that
    // timeout could not be executed.
    auto child = testing_support::Spawn([&](int out) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::setenv("HOME", home_path.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_path + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home_path + "/run").c_str(), 1);
        ::setenv(kInside, (home_path + "/data").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The keyring gets a non-empty unlock password: an empty one would keep it unciphered.
        const char* script =
            "printf 'unlock-secret' | gnome-keyring-daemon --unlock --components=secrets "
            ">/dev/null || exit 97; exec \"$0\" --gtest_filter='SecretServiceSession.*'";
        ::execlp("timeout", "timeout", "120", "dbus-run-session", "--", "sh", "-c", script, self,
                 static_cast<char*>(nullptr));
        ::_exit(98);
    });
    int code = -1;
    const std::string output = testing_support::ReadAllAndReap(child, &code);
    ASSERT_NE(code, 97) << "gnome-keyring-daemon did not start:\n" << output;
    EXPECT_EQ(code, 0) << output;
    // A skipped test also exits with 0, so the output must show that one test really passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_FALSE(AnyFileHolds(home.Path(), kPassword)) << "a file holds the password in clear";
}

TEST(SecretServiceSession, KeepsReadsAndRemovesThePassword) {
    const char* data = std::getenv(kInside);
    if (!data) GTEST_SKIP() << "runs inside the session SecretServiceTest starts";
    engine::Log::SetQuiet(true);
    testing_support::TempFolder dir;
    engine::Prefs::Open(dir / "prefs.db");
    auto store = desktop::SecretServiceStore::Connect();
    ASSERT_NE(store, nullptr) << "no Secret Service on the session bus";
    // From here SetPassword and Password work through this store, as the lookups below show.
    engine::SecretStore::Install(store);
    gameclient::TNPassLogin::SetPassword(kPassword);
    // Another connection finds it: the service holds it, not this process.
    auto other = desktop::SecretServiceStore::Connect();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Lookup(gameclient::TNPassLogin::TNPASS_PASSWORD), kPassword);
    EXPECT_EQ(gameclient::TNPassLogin::Password(), kPassword);
    // A second key must neither replace the password nor vanish when the password is removed.
    EXPECT_TRUE(store->Store("other-key", "other-secret"));
    EXPECT_EQ(store->Lookup(gameclient::TNPassLogin::TNPASS_PASSWORD), kPassword);
    // Writes the preferences out first, so the search below sees what would stay on disk.
    engine::Prefs::Save();
    EXPECT_FALSE(AnyFileHolds(dir.Path(), kPassword)) << "the preferences hold the password";
    EXPECT_FALSE(AnyFileHolds(data, kPassword)) << "the keyring holds it in clear";
    gameclient::TNPassLogin::SetPassword("");
    // An empty password removes the entry: the lookup gives no value, not an empty string.
    EXPECT_EQ(other->Lookup(gameclient::TNPassLogin::TNPASS_PASSWORD), std::nullopt);
    EXPECT_EQ(store->Lookup("other-key"), "other-secret");
    engine::SecretStore::Install(nullptr);
    engine::Prefs::Close();
}

}  // namespace
