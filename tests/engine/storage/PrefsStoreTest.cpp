/*
 * Exercises the store through its file: values are set, saved, and read back by a second
 * PrefsStore on the same path, so that what is checked comes from disk and not from the first
 * object's memory. Set and delete calls change memory, and Save() carries them to the file. Later
 * tests make the folder read-only, cap the file size or plant unusable files, using child
 * processes where a change of user or limit must not reach the test process itself. The log and
 * clock are global, so the tests that alter them set them back.
 */
#include "engine/storage/detail/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
namespace fs = std::filesystem;

// Keys and values that would break SQL built from text, and bytes that are not text at all.
using namespace std::string_literals;
// The s suffix builds the string with its full length. From a plain char pointer it would end at
// the first \0, leaving just "it's".
const std::string kOddKey = "it's\0key\xff\"; DROP TABLE prefs; --"s;
// The bytes c3 28 are not valid UTF-8: c3 announces a continuation byte in the range 80 to bf, and
// 28 is not one.
const std::string kOddValue = "\0\x01 value ' \xc3\x28"s;

TEST(PrefsStore, EachKindRoundTripsThroughTheFile) {
    TempFolder dir;
    {
        PrefsStore store(dir / "prefs.db");
        ASSERT_TRUE(store.IsOpen());
        store.SetString("name", "Ada");
        store.SetString("empty", "");
        store.SetString(kOddKey, kOddValue);
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetFloat("volume", 0.3f);
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a floating-point value into NULL, so this value shows that
        // the store keeps it apart from a missing one.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store(dir / "prefs.db");
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_TRUE(store.HasKey("empty"));
    // The non-empty default separates a stored empty string from a missing key, which would give
    // "default".
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString(kOddKey), kOddValue);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, hence isnan. The default 1.0f would show up if the key had
    // been lost or read as another kind.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
}

TEST(PrefsStore, GettersOfAnotherKindOrMissingKeysGiveTheDefault) {
    TempFolder dir;
    PrefsStore store(dir / "prefs.db");
    store.SetString("s", "12");
    store.SetInt("i", 12);
    store.SetFloat("f", 12.0f);

    // Kinds are not converted: the string "12" is not parsed, and below the int 12 is not widened
    // to a float.
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetString("missing", "x"), "x");
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(store.HasKey("missing"));

    store.SetInt("s", 3);  // a new value of another kind replaces the kind too
    EXPECT_EQ(store.GetInt("s"), 3);
    EXPECT_EQ(store.GetString("s", "d"), "d");
}

TEST(PrefsStore, DeletionsAreSavedLikeWrites) {
    TempFolder dir;
    auto file = dir / "prefs.db";
    {
        PrefsStore store(file);
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
        // Deleted after a save, so the next save has to remove a row that is already in the file,
        // not just drop a pending write.
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        PrefsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        // DeleteAll and a later write go into the same save. Their order matters: the old keys
        // must go while "after", set later, survives.
        store.DeleteAll();
        store.SetString("after", "kept");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store(file);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetString("after"), "kept");
}

TEST(PrefsStore, ChangesWithoutSaveStayInMemoryOnly) {
    TempFolder dir;
    {
        PrefsStore store(dir / "prefs.db");
        store.SetInt("saved", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("saved", 2);
        store.SetInt("unsaved", 3);
        EXPECT_TRUE(store.HasUnsavedChanges());
        // Reads see the pending value at once, although the file still holds 1. Leaving the scope
        // does not save, as the second store shows.
        EXPECT_EQ(store.GetInt("saved"), 2);
    }
    PrefsStore store(dir / "prefs.db");
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST(PrefsStore, SettingWhatIsStoredAlreadyIsNoChange) {
    TempFolder dir;
    PrefsStore store(dir / "prefs.db");
    store.SetString("name", "Ada");
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Save());
    store.SetString("name", "Ada");
    store.SetInt("level", 3);
    // Compared with the saved values, both calls changed nothing, so there is nothing to write.
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetFloat("level", 3.0f);  // another kind is another value
    EXPECT_TRUE(store.HasUnsavedChanges());
}

// What a store opened by a user who cannot write its folder saw, as one line of text.
std::string OpenAsReader(const fs::path& file) {
    using namespace testing_support;
    // A child does this because the change of user applies to a whole process and would otherwise
    // affect the remaining tests.
    Child child = Spawn([&](int out) {
        // Exit code 4 makes a failure to switch users show up in the exitCode check instead of
        // passing as a result of the store.
        if (!BecomeUserWithoutWriteAccess()) ::_exit(4);
        PrefsStore store(file);
        std::ostringstream seen;
        seen << "readOnly=" << store.IsReadOnly() << " level=" << store.GetInt("level")
             << " name=" << store.GetString("name");
        store.SetInt("level", 99);
        // Operands of << are evaluated left to right since C++17, so Save() has run by the time
        // SaveProblem() is asked. Bools print as 0 or 1.
        seen << " saved=" << store.Save() << " problem=" << !store.SaveProblem().empty();
        ReportText(out, seen.str());
    });
    int exitCode = -1;
    std::string seen = ReadAllAndReap(child, &exitCode);
    EXPECT_EQ(exitCode, 0);
    return seen;
}

// A store that can be read but not written shows its values, never writes, and says why.
TEST(PrefsStore, AFileThatCannotBeWrittenIsReadAndLeftAsItIs) {
    struct Case {
        const char* name;
        bool killed;        // the last writer was killed: its log (-wal) holds the newest save
        bool fileReadOnly;  // the file is write-protected too
    };
    const Case cases[] = {
        {"read-only folder", false, false},
        {"read-only folder and file", false, true},
        {"killed writer, then everything read-only", true, true},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        testing_support::LetOthersRead(dir.Path());
        const auto file = dir / "prefs.db";
        {
            // The scope closes the store before the next step. A clean last close lets SQLite fold
            // a write-ahead log into the main file.
            PrefsStore store(file);
            store.SetInt("level", 6);
            store.SetString("name", "saved");
            ASSERT_TRUE(store.Save());
        }
        if (c.killed) {
            using namespace testing_support;
            // This writer must die with the store open: a normal close would fold the log into the
            // file and delete it. The saved 7 then sits in -wal over the older 6, so reading 7
            // later proves that the log was consulted.
            Child child = Spawn([&](int out) {
                PrefsStore store(file);
                store.SetInt("level", 7);
                if (!store.Save()) ::_exit(2);
                Report(out, 1);
                for (;;) ::pause();
            });
            int saved = 0;
            ASSERT_TRUE(ReadInt(child.reports, &saved));
            KillAndReap(child);
            ::close(child.reports);
            ASSERT_TRUE(fs::exists(dir / "prefs.db-wal"));
        }
        std::vector<fs::path> files;
        // Lists whatever files exist at this point, including a -wal left by the killed writer, so
        // those are write-protected and compared as well.
        for (const std::string& name : FileUtil::ListFiles(dir.Path())) {
            files.push_back(dir / name);
            if (c.fileReadOnly) fs::permissions(dir / name, fs::perms(0444));
        }
        std::vector<std::optional<std::vector<uint8_t>>> before;
        for (const auto& f : files) before.push_back(FileUtil::ReadFile(f));
        {
            testing_support::ReadOnlyFolder readOnly(dir.Path());
            EXPECT_EQ(OpenAsReader(file), std::string("readOnly=1 level=") +
                                              (c.killed ? "7" : "6") +
                                              " name=saved saved=0 problem=1");
        }
        // An equal count shows that the reader left no extra file behind, and the loop below shows
        // that the existing ones kept their bytes.
        EXPECT_EQ(FileUtil::ListFiles(dir.Path()).size(), files.size());
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(FileUtil::ReadFile(files[i]), before[i]) << files[i];
    }
    Log::SetQuiet(false);
}

TEST(PrefsStore, AReadOnlyFolderWithoutAStoreStartsEmptyAndCannotSave) {
    TempFolder dir;
    testing_support::LetOthersRead(dir.Path());
    testing_support::ReadOnlyFolder readOnly(dir.Path());
    Log::SetQuiet(true);
    // With no file to open, the store does not count as read-only. It answers with the defaults 0
    // and "", and the failed save still gives a reason.
    EXPECT_EQ(OpenAsReader(dir / "prefs.db"), "readOnly=0 level=0 name= saved=0 problem=1");
    Log::SetQuiet(false);
    EXPECT_TRUE(FileUtil::ListFiles(dir.Path()).empty());
}

// A disk that takes no more bytes: the save fails and says why, the changes stay, and the next
// save once there is room writes them all.
TEST(PrefsStore, AFullDiskKeepsTheChangesForTheNextSave) {
    using namespace testing_support;
    TempFolder dir;
    const auto file = dir / "prefs.db";
    {
        PrefsStore store(file);
        store.SetInt("level", 1);
        ASSERT_TRUE(store.Save());
    }
    // The ignored signal, the quiet log and the size limit all end with this child.
    Child child = Spawn([&](int out) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        Log::SetQuiet(true);
        PrefsStore store(file);
        rlimit normal{};
        ::getrlimit(RLIMIT_FSIZE, &normal);
        rlimit tight = normal;
        // The hard limit stays as it was, which allows the child to raise the soft limit again
        // later.
        tight.rlim_cur = 64 * 1024;  // files cannot grow past 64 KiB
        ::setrlimit(RLIMIT_FSIZE, &tight);
        store.SetInt("level", 2);
        // At 256 KiB this value alone exceeds the 64 KiB limit, whichever file it is written to.
        store.SetString("big", std::string(256 * 1024, 'b'));
        std::ostringstream seen;
        // HasUnsavedChanges() is asked after the failed Save(), so kept=1 means the failure did
        // not drop the pending values.
        seen << "full: saved=" << store.Save() << " problem=" << !store.SaveProblem().empty()
             << " kept=" << store.HasUnsavedChanges();
        ::setrlimit(RLIMIT_FSIZE, &normal);
        // Nothing is set again before this save; it has to write the changes kept from the failed
        // one.
        seen << "; room: saved=" << store.Save() << " problem=" << !store.SaveProblem().empty();
        ReportText(out, seen.str());
    });
    int exitCode = -1;
    EXPECT_EQ(ReadAllAndReap(child, &exitCode),
              "full: saved=0 problem=1 kept=1; room: saved=1 problem=0");
    EXPECT_EQ(exitCode, 0);
    // Opened in the parent, which shares no memory with the child, so both values must come from
    // the file.
    PrefsStore store(file);
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(store.GetString("big").size(), 256u * 1024u);
}

// A file that is not ours is moved aside and a fresh store starts; files we cannot open for
// other reasons are left alone.
TEST(PrefsStore, UnreadableFilesAreMovedAsideOthersLeftAlone) {
    // Three outcomes occur: moved aside and started afresh, opened in place (the empty file), or
    // left alone with the store closed (the newer version and the folder). A closed store must
    // also fail to save.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool movedAside;
        bool opens;
    };
    auto rawSql = [](const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const Case cases[] = {
        {"garbage",
         [](const fs::path& f) {
             // Each pass adds 31 characters, so 265 passes give 8215 bytes. They lack the header
             // SQLite expects at the start of a database.
             std::string junk;
             while (junk.size() < 8192) junk += "this is not a database at all. ";
             FileUtil::WriteFileAtomic(f, junk);
         },
         true, true},
        {"foreign sqlite",
         [&](const fs::path& f) {
             rawSql(f, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1);");
         },
         true, true},
        {"our id, other table",
         [&](const fs::path& f) {
             // A matching application id does not make the file ours; without the expected table
             // it is still moved aside.
             rawSql(f, "PRAGMA application_id=1414746182; CREATE TABLE t (x);");
         },
         true, true},
        {"damaged pages",
         [](const fs::path& f) {
             {
                 // The inner scope closes the store first, so the damage below hits a finished
                 // main file and not one still in use.
                 PrefsStore store(f);
                 // 300 values of 100 bytes make about 30 KB, enough to spread over many pages.
                 for (int i = 0; i < 300; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 store.Save();
             }
             // Opening with both in and out keeps the existing content; out alone would truncate
             // the file.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's default 4096-byte pages this is 8 bytes into the second page. The
             // noise covers bytes 4104 to 6103, so the file header stays intact and the damage
             // shows only when later pages are looked at.
             io.seekp(4096 + 8);
             std::string noise(2000, '\xee');
             io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
         },
         true, true},
        {"empty file", [](const fs::path& f) { std::ofstream(f).close(); }, false, true},
        {"newer version",
         [&](const fs::path& f) {
             {
                 PrefsStore store(f);
                 store.SetInt("x", 1);
                 store.Save();
             }
             // The file is sound but marked with a version the store does not accept. It is
             // neither opened nor moved aside, so its data stays where it was.
             rawSql(f, "PRAGMA user_version=2;");
         },
         false, false},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false, false},
    };
    // A fixed time makes the name predictable: 1767225600000 ms gives the suffix 1767225600 used
    // below.
    Clock::SetCurrent(std::make_shared<ManualClock>(1767225600000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        auto file = dir / "prefs.db";
        c.make(file);
        // Taken before the store touches the path. For the folder case this is nullopt, and the
        // later comparison expects nullopt again.
        auto before = FileUtil::ReadFile(file);
        std::vector<std::string> errors;
        int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
            // Keeps only error lines, since the check below expects exactly one of them per file
            // moved aside.
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        {
            PrefsStore store(file);
            EXPECT_EQ(store.IsOpen(), c.opens);
            // The damaged file was written with a key1, so this shows that nothing of it leaks
            // into the fresh store.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetString("fresh", "value");
            EXPECT_EQ(store.Save(), c.opens);
        }
        Log::RemoveSink(sink);

        auto aside = dir / "prefs.db.corrupt-1767225600";
        EXPECT_EQ(fs::exists(aside), c.movedAside);
        if (c.movedAside) {
            EXPECT_EQ(FileUtil::ReadFile(aside), before);  // kept byte for byte
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("moved aside to " + aside.string()), std::string::npos);
            // A new store on the original path shows that the replacement was really written
            // there, beside the file moved aside.
            PrefsStore reopened(file);
            EXPECT_EQ(reopened.GetString("fresh"), "value");
        } else if (!c.opens) {
            EXPECT_EQ(FileUtil::ReadFile(file), before);  // untouched
        }
    }
    Clock::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
