// The hot update's rules without a server: which records a run fetches, what verification finds
// out of place, which names are refused, how addresses and indexes are read and written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/FileUtil.h"
#include "json/JObject.h"
#include "framework/online/update/Patch.h"
#include "framework/online/update/PatchIndex.h"
#include "framework/online/update/PatchName.h"
#include "framework/online/update/UpdateManager.h"
#include "framework/security/MD5Util.h"
#include "tests/support/TempFolder.h"

namespace kitbase::update {
namespace {

using json::JObject;

// Keeps the order in which the map yields its entries, so comparing the result checks order as
// well as content.
std::vector<std::string> Names(const PatchMap& map) {
    std::vector<std::string> out;
    for (const auto& [name, patch] : map) out.push_back(name);
    return out;
}

// The default digest is not empty, because an empty one makes the record a deletion; a plain
// Record(3) stands for an ordinary file.
Patch Record(int version, std::string md5 = "abc") {
    return Patch{version, 1.0f, std::move(md5)};
}

// Filter goes by version alone unless the server's digest is empty, which selects the record even
// at an equal version. The expected order fresh, older, gone is the server's; sorted names would
// put gone before older.
TEST(PatchRulesTest, FilterFetchesNewDeletedAndNewerInServerOrder) {
    PatchIndex local;
    local.UpdatePatch("same", Record(3));
    local.UpdatePatch("older", Record(2));
    local.UpdatePatch("newer", Record(5));
    local.UpdatePatch("gone", Record(1));
    local.UpdatePatch("changedDigest", Record(4, "old"));
    PatchIndex server;
    server.UpdatePatch("fresh", Record(1));          // not here yet
    server.UpdatePatch("same", Record(3));           // same version: skipped
    server.UpdatePatch("older", Record(3));          // the server's is newer
    server.UpdatePatch("newer", Record(4));          // ours is newer: skipped
    server.UpdatePatch("gone", Record(1, ""));       // a deletion, whatever the version
    server.UpdatePatch("changedDigest", Record(4));  // same version, new digest: skipped
    EXPECT_EQ(Names(UpdateManager::Filter(local, server)),
              (std::vector<std::string>{"fresh", "older", "gone"}));
    // Records known only locally are not selected: a file goes away through an explicit deletion
    // record, not by being absent from the server's index.
    EXPECT_TRUE(UpdateManager::Filter(local, PatchIndex()).empty());
}

// Misplaced compares the records with the disk and reports a digest that differs, a file that is
// not there, and a file still there although its record is a deletion.
TEST(PatchRulesTest, VerificationFindsMissingDamagedAndUndeletedFiles) {
    testing_support::TempFolder dir;
    dir.Write("ok", "tiles");
    dir.Write("upper", "tiles");
    dir.Write("damaged", "tiles, truncat");
    dir.Write("undeleted", "x");
    const std::string md5 = security::MD5Util::GetMD5(std::string_view("tiles"));
    std::string upper = md5;
    // toupper is undefined for negative values, hence the cast to unsigned char first. The
    // upper-case digest must still match the file, so the comparison has to ignore case.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    struct Case {
        const char* name;
        Patch record;
        bool misplaced;
    };
    const Case cases[] = {
        {"ok", Record(1, md5), false},        {"upper", Record(1, upper), false},
        {"damaged", Record(1, md5), true},    {"missing", Record(1, md5), true},
        {"undeleted", Record(1, ""), true},   {"deleted", Record(1, ""), false},
        {"../escape", Record(1, md5), false},  // never looked for outside the folder
    };
    PatchIndex local;
    for (const Case& c : cases) local.UpdatePatch(c.name, c.record);
    const PatchMap found = UpdateManager::Misplaced(local, dir.Path());
    for (const Case& c : cases) {
        EXPECT_EQ(found.Find(c.name) != nullptr, c.misplaced) << c.name;
    }
    // Four files are in the folder at this point and none is reported: a file without a record
    // does not count as misplaced.
    EXPECT_TRUE(UpdateManager::Misplaced(PatchIndex(), dir.Path()).empty());
}

TEST(PatchRulesTest, NamesThatCouldLeaveTheFolderOrHitTheIndexAreRefused) {
    // The last entry needs its length of 3, since a plain literal would end at the nul and test
    // "a" instead. "..hidden" holds no separator and is refused all the same.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "../x",
                                   "a/../b",
                                   "/abs",
                                   "a/b",
                                   "a\\b",
                                   "..hidden",
                                   ".patchIndex",
                                   "a\nb",
                                   "tab\t",
                                   std::string("a\0b", 3)};
    for (const std::string& name : refused) {
        EXPECT_TRUE(PatchName::Refusal(name).has_value()) << "'" << name << "'";
    }
    // Spaces, a single dot inside the name and non-ASCII letters must stay allowed, so a stricter
    // rule for the names above may not catch these.
    for (const char* name : {"UI_!_AlphaBg", "en_!_ScriptText", "language", "Level 2", "ä.bin"}) {
        EXPECT_FALSE(PatchName::Refusal(name).has_value()) << name;
    }
}

TEST(PatchRulesTest, DownloadAddressReplacesTokensOnly) {
    EXPECT_EQ(PatchName::DownloadUrl("https://h/PatchDownload/{0}-{1}", "UI_!_AlphaBg", 12),
              "https://h/PatchDownload/UI_!_AlphaBg-12");
    // The name is percent-encoded before it goes in: the space becomes %20, & becomes %26, ?
    // becomes %3F and # becomes %23. The unknown {2} and the lone brace stay as they are.
    EXPECT_EQ(PatchName::DownloadUrl("https://h/p?n={0}&v={1}&k={2}{", "a b&c?#", 3),
              "https://h/p?n=a%20b%26c%3F%23&v=3&k={2}{");
    // Tokens may come in either order and more than once, and a negative version is written as it
    // is.
    EXPECT_EQ(PatchName::DownloadUrl("{1}/{0}/{0}", "x", -1), "-1/x/x");
}

TEST(PatchRulesTest, IndexesReadTheirKeysWithDefaults) {
    const JObject answer = JObject::OptParse(R"({"PatchVersion": 4, "Info": "notice",
        "URL": "https://h/{0}", "Patches": {"a": {"Version": 2, "Size": 1.5, "MD5": "m"},
        "b": {"Version": 1, "Size": 9, "MD5": ""}, "c": null, "d": 5,
        "e": {"Size": 2, "MD5": 17}}})");
    const PatchIndex server = PatchIndex::Read(answer, 7);
    EXPECT_EQ(server.Version, 7);  // missing: the caller's version code
    EXPECT_EQ(server.PatchVersion, 4);
    EXPECT_EQ(server.PatchInfo, "notice");
    EXPECT_EQ(server.PatchBaseURL, "https://h/{0}");
    // "c" is null and "d" a number, so neither becomes a record; "e" is an object and does, even
    // without a version.
    EXPECT_EQ(Names(server.Patches()), (std::vector<std::string>{"a", "b", "e"}));
    EXPECT_TRUE(server.Patches().Find("b")->NeedDelete());
    EXPECT_EQ(server.Patches().Find("e")->Version, 0);
    EXPECT_FALSE(server.Patches().Find("e")->NeedDelete());  // a digest of the wrong kind
    // "a" gives 1.5 and "e" gives 2; the 9 of "b" is left out.
    EXPECT_FLOAT_EQ(server.TotalPatchSize(), 3.5f);          // the deletion does not count

    // With no members at all the two texts stay unset instead of becoming empty strings, so a
    // caller can tell missing from empty.
    const PatchIndex bare = PatchIndex::Read(JObject(), 3);
    EXPECT_EQ(bare.Version, 3);
    EXPECT_EQ(bare.PatchVersion, 0);
    EXPECT_FALSE(bare.PatchInfo.has_value());
    EXPECT_FALSE(bare.PatchBaseURL.has_value());
    EXPECT_TRUE(bare.Patches().empty());

    // An index built from a base address gets the patch path with both tokens appended, and has
    // version -1 until one is set.
    const PatchIndex fresh("https://placeholder.example");
    EXPECT_EQ(fresh.Version, -1);
    EXPECT_EQ(fresh.PatchBaseURL, "https://placeholder.example/PatchDownload/{0}-{1}");
    EXPECT_EQ(fresh.PatchInfo, std::string(PatchIndex::kDefaultPatchInfo));
}

TEST(PatchRulesTest, LocalFileFormHasItsFourKeysAndReadsBack) {
    PatchIndex local;
    local.Version = 7;
    local.PatchVersion = 2;
    local.UpdatePatch("a", Patch{3, 1.5f, "m"});
    local.UpdatePatch("gone", Patch{1, 0, ""});
    const JObject json = local.ToJson();
    // The info text is not part of the local form, so it does not survive a restart.
    EXPECT_EQ(json.Keys(),
              (std::vector<std::string>{"Version", "PatchVersion", "PatchBaseURL", "Patches"}));
    // Comparing the whole text fixes member order and number spelling too: a size of 0 is written
    // as 0.0.
    EXPECT_EQ(
        json["Patches"].ToString(),
        R"({"a":{"Version":3,"Size":1.5,"MD5":"m"},"gone":{"Version":1,"Size":0.0,"MD5":""}})");
    // The fallback 9 differs from the stored 7, so getting 7 back shows that the file's own
    // version was read.
    const PatchIndex back = PatchIndex::Read(JObject::OptParse(json.ToString()), 9);
    EXPECT_EQ(back.Version, 7);
    EXPECT_EQ(back.PatchVersion, 2);
    EXPECT_FALSE(back.PatchBaseURL.has_value());  // written as "PatchBaseURL", read from "URL"
    EXPECT_EQ(Names(back.Patches()), (std::vector<std::string>{"a", "gone"}));
}

}  // namespace
}  // namespace kitbase::update
