/*
 * Runs the file helpers against real files in a temporary folder, one folder per test. The write
 * tests check two things together: the content under the real name, and a directory listing that
 * would show a leftover temp file. Process-wide state that a test changes, such as the clock, the
 * log sinks and the file-size limit, is put back before its results are checked.
 */
#include "engine/storage/FileUtil.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Turns a failed read into a visible text, so a comparison with the expected content fails with a
// readable message instead of dereferencing an empty optional.
std::string ReadAll(const std::filesystem::path& file) {
    auto text = FileUtil::ReadTextFile(file);
    return text ? *text : "<missing>";
}

TEST(FileUtil, AtomicWriteReplacesWholeFileAndLeavesNoTemp) {
    TempFolder dir;
    auto file = dir / "save.json";
    ASSERT_TRUE(FileUtil::WriteFileAtomic(file, std::string_view("first version, long text")));
    ASSERT_TRUE(FileUtil::WriteFileAtomic(file, std::string_view("second")));
    EXPECT_EQ(ReadAll(file), "second");
    EXPECT_EQ(FileUtil::ListFiles(dir.Path()), std::vector<std::string>{"save.json"});

    std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0};
    ASSERT_TRUE(FileUtil::WriteFileAtomic(file, bytes));
    EXPECT_EQ(FileUtil::ReadFile(file), bytes);
}

// A write that fails half way (the file-size limit stops it, which holds for root too) must
// leave the old content under the real name and no temp file behind.
TEST(FileUtil, FailedAtomicWriteKeepsOldContent) {
    TempFolder dir;
    auto file = dir / "profile.json";
    ASSERT_TRUE(FileUtil::WriteFileAtomic(file, std::string_view("old content")));

    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it has to be removed before lines goes out of scope.
    int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ kills the process that writes past the limit. Ignored, it lets the write
    // call fail with an error, which is the path under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without privileges. The 65536 bytes
    // written below cannot fit in 4096, so the write stops part way.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = FileUtil::WriteFileAtomic(file, std::string(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    Log::RemoveSink(sink);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(file), "old content");
    EXPECT_EQ(FileUtil::ListFiles(dir.Path()), std::vector<std::string>{"profile.json"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos);
    EXPECT_EQ(lines[0].find("xxxx"), std::string::npos);  // contents are never logged
}

TEST(FileUtil, AtomicWriteIntoMissingFolderFails) {
    TempFolder dir;
    EXPECT_FALSE(FileUtil::WriteFileAtomic(dir / "no/such/file", std::string_view("x")));
    EXPECT_TRUE(FileUtil::ListDirectory(dir.Path()).empty());
}

TEST(FileUtil, ReadFileTellsMissingFromEmpty) {
    TempFolder dir;
    std::ofstream(dir / "empty").close();
    std::filesystem::create_directory(dir / "folder");
    // An empty file gives an engaged optional holding no bytes; a missing file and a folder both
    // give nullopt.
    EXPECT_EQ(FileUtil::ReadFile(dir / "empty"), std::vector<uint8_t>{});
    EXPECT_EQ(FileUtil::ReadFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(FileUtil::ReadFile(dir / "folder"), std::nullopt);
}

TEST(FileUtil, ListingIsSortedAndSeparatesFolders) {
    TempFolder dir;
    for (const char* name : {"b.txt", "a.txt", "C.png"}) std::ofstream(dir / name).close();
    std::filesystem::create_directory(dir / "sub");
    // The order is by byte value, not alphabetical: 'C' (0x43) sorts before 'a' (0x61).
    EXPECT_EQ(FileUtil::ListFiles(dir.Path()),
              (std::vector<std::string>{"C.png", "a.txt", "b.txt"}));
    auto entries = FileUtil::ListDirectory(dir.Path());
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].name, "sub");
    EXPECT_TRUE(entries[3].isDirectory);
    EXPECT_FALSE(entries[0].isDirectory);
    EXPECT_TRUE(FileUtil::ListDirectory(dir / "missing").empty());
}

TEST(FileUtil, RemoveCountsMissingAsDone) {
    TempFolder dir;
    std::ofstream(dir / "f").close();
    EXPECT_TRUE(FileUtil::Remove(dir / "f"));
    EXPECT_TRUE(FileUtil::Remove(dir / "f"));
    EXPECT_FALSE(std::filesystem::exists(dir / "f"));
}

TEST(FileUtil, MoveAsideNamesByTimeAndNeverOverwrites) {
    TempFolder dir;
    // The clock stands still, so both moves get the same time: 1767225600000 ms becomes 1767225600
    // s in the name. The second move finds that name taken and adds "-2".
    Clock::SetCurrent(std::make_shared<ManualClock>(1767225600000));
    auto file = dir / "prefs.db";
    ASSERT_TRUE(FileUtil::WriteFileAtomic(file, std::string_view("one")));
    auto first = FileUtil::MoveAside(file, "corrupt");
    ASSERT_TRUE(FileUtil::WriteFileAtomic(file, std::string_view("two")));
    auto second = FileUtil::MoveAside(file, "corrupt");
    Clock::SetCurrent(nullptr);

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "prefs.db.corrupt-1767225600");
    EXPECT_EQ(second->filename(), "prefs.db.corrupt-1767225600-2");
    EXPECT_EQ(ReadAll(*first), "one");
    EXPECT_EQ(ReadAll(*second), "two");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(FileUtil::MoveAside(dir / "missing", "corrupt"), std::nullopt);
}

}  // namespace
}  // namespace engine
