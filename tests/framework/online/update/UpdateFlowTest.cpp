// The hot update against a real HTTP server on 127.0.0.1: checks, patch runs with their
// progress, verification, and every way a run or a check can fail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/ResManager.h"
#include "tests/framework/online/update/UpdateFixture.h"

namespace kitbase::update::testing {
namespace {

using Fault = UpdatePeer::Fault;

class UpdateFlowTest : public UpdateFixture {};

// An answer without a type counts as "no update". Verification runs even then, and with no records
// it succeeds at once.
TEST_F(UpdateFlowTest, EmptyAnswerWithNothingLocalPasses) {
    UpdatePeer peer;
    peer.ScriptCheck({R"({"P": {}})"});
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    RunFlow(listener);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"VerifyStart", "VerifySuccess", "Pass"}));
    ASSERT_EQ(peer.Checks().size(), 1u);
    // The request: version, patch version, then the caller's own members.
    EXPECT_EQ(peer.Checks()[0].ToString(), R"({"version":7,"patchVersion":0,"appId":"APP"})");
    EXPECT_EQ(UpdateManager::Ins()->LastType(), UpdateType::NoUpdate);
}

// The full round: the first check finds patches, the run handles them in the server's order, and
// the second check finds nothing more and leads through verification to "Pass".
TEST_F(UpdateFlowTest, PatchRunDownloadsDeletesRecordsAndPassesOnTheSecondCheck) {
    // The file is both on disk and in the local index, so the deletion record has something to
    // remove.
    WriteDownload("old_!_Thing", "stale");
    WriteLocalFile(JObject::OptParse(R"({"Version": 7, "PatchVersion": 1, "Patches":
        {"old_!_Thing": {"Version": 1, "Size": 5, "MD5": "x"}}})"));
    UpdatePeer peer;
    // The announced total is 10 + 0 + 30 = 40. The third patch announces 30 but serves 20000
    // bytes, so the total comes from the index and not from what is transferred.
    peer.Offer(2, {{"UI_!_AlphaBg", 3, "alpha bundle"},
                   {"old_!_Thing", 2, "", true},
                   {"en_!_ScriptText", 1, std::string(20000, 's'), false, "", 30}});
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    // No frame has run yet, so this is the value Init read from the local file.
    EXPECT_EQ(UpdateManager::PatchVersionCode(), 1);
    RunFlow(listener);

    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"FindPatch new tiles 40", "Done UI_!_AlphaBg 1/3",
                                        "Done old_!_Thing 2/3", "Done en_!_ScriptText 3/3",
                                        "Finish", "VerifyStart", "VerifySuccess", "Pass"}))
        << Joined(listener->events);
    for (const auto& p : listener->progress) {
        EXPECT_GE(p.value, 0.0f);
        EXPECT_LE(p.value, 1.0f);
        EXPECT_EQ(p.count, 3);
    }
    // The deletion causes no request; it is carried out on disk alone.
    EXPECT_EQ(peer.Downloads(), (std::vector<std::string>{"UI_!_AlphaBg-3", "en_!_ScriptText-1"}));
    EXPECT_EQ(ReadDownload("UI_!_AlphaBg"), "alpha bundle");
    EXPECT_EQ(ReadDownload("en_!_ScriptText"), std::string(20000, 's'));
    // The exact set also shows that no temp file is left behind and that the deleted file is gone.
    EXPECT_EQ(DownloadNames(),
              (std::set<std::string>{".patchIndex", "UI_!_AlphaBg", "en_!_ScriptText"}));

    // The local file: this package's version, the server's patch level, every record.
    const JObject file = LocalFile();
    EXPECT_EQ(file["Version"].OptInt(0), 7);
    EXPECT_EQ(file["PatchVersion"].OptInt(0), 2);
    // The fallback "?" would appear if the member were missing, so an empty text proves the
    // deletion was recorded.
    EXPECT_EQ(file["Patches"]["old_!_Thing"]["MD5"].OptString("?"), "");
    EXPECT_EQ(file["Patches"]["UI_!_AlphaBg"]["Version"].OptInt(0), 3);
    EXPECT_EQ(UpdateManager::PatchVersionCode(), 2);
    // The second check tells the new patch level; the resource manager sees the new files.
    ASSERT_EQ(peer.Checks().size(), 2u);
    EXPECT_EQ(peer.Checks()[1]["patchVersion"].OptInt(0), 2);
    // Files from the run are visible without a new Init, and the deleted one is no longer found.
    EXPECT_TRUE(ResManager::Ins()->ReqFile("en_!_ScriptText").has_value());
    EXPECT_FALSE(ResManager::Ins()->ReqFile("old_!_Thing").has_value());
}

// One way for the middle of three downloads to go wrong, with the text the failure must contain.
struct DownloadFault {
    const char* what;
    Fault fault;
    std::string servedMd5;  // empty: the right one
    uint64_t cap;           // 0: the default
    std::string error;      // part of the failure text
};

class FailedDownloadTest : public UpdateFixture,
                           public ::testing::WithParamInterface<DownloadFault> {};

// Patch "a" succeeds, "b" fails in the way the case says, and "c" must not be requested. What was
// finished before the failure stays on disk and in the index.
TEST_P(FailedDownloadTest, StopsTheRunAndNothingHalfWrittenIsLive) {
    const DownloadFault& c = GetParam();
    if (c.cap) {
        // Starts from the current settings, so the short stall limit and the recording openUrl set
        // up by the fixture stay in force.
        UpdateSettings settings = UpdateManager::Settings();
        settings.maxPatchBytes = c.cap;
        UpdateManager::SetSettings(settings);
    }
    UpdatePeer peer;
    // With a cap of 4 the first file is "1234", which just fits, while "second" with 6 bytes is
    // too large. The usual "first" has 5 bytes and would already fail here.
    peer.Offer(1, {{"a", 1, c.cap ? "1234" : "first"},
                   {"b", 1, "second", false, c.servedMd5},
                   {"c", 1, "third"}});
    peer.SetFault("b", c.fault);
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    RunFlow(listener);
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(listener->events.empty());
    const std::string last = listener->events.back();
    EXPECT_EQ(last.rfind("Fail ", 0), 0u) << Joined(listener->events);
    // An empty expected text is found in any string, so for the truncated case only the "Fail "
    // prefix is checked.
    EXPECT_NE(last.find(c.error), std::string::npos) << last;
    // The first file is in place and recorded; the failed one is nowhere, not even as a temp
    // file; the run stopped before the third.
    EXPECT_EQ(DownloadNames(), (std::set<std::string>{".patchIndex", "a"}));
    EXPECT_EQ(peer.Downloads(), (std::vector<std::string>{"a-1", "b-1"}));
    const JObject file = LocalFile();
    EXPECT_TRUE(file["Patches"]["a"].IsObject());
    // Without a record "b" still counts as new to Filter, while "a" at the same version is
    // skipped.
    EXPECT_FALSE(file["Patches"]["b"].IsValid());
    EXPECT_EQ(file["Version"].OptInt(0), -1);  // not this version until a run completes
    // The fallback -5 tells a stored 0 from a missing member.
    EXPECT_EQ(file["PatchVersion"].OptInt(-5), 0);
    EXPECT_EQ(peer.Checks().size(), 1u);
    EXPECT_FALSE(UpdateManager::Ins()->IsRunning());
    EXPECT_FALSE(ResManager::Ins()->ReqFile("a").has_value());  // live only after a whole run
}

// The wrong digest is well formed, so the case fails in the comparison and not in reading it. The
// truncated case leaves its text open because the wording comes from the transport. The label
// becomes part of the test name and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedDownloadTest,
    ::testing::Values(DownloadFault{"missing", Fault::NotFound, "", 0, "HTTP 404"},
                      DownloadFault{"wrongDigest", Fault::None, "0123456789abcdef0123456789abcdef",
                                    0, "MD5 mismatch"},
                      DownloadFault{"truncated", Fault::Truncated, "", 0, ""},
                      DownloadFault{"stalled", Fault::Stall, "", 0, "too slow"},
                      DownloadFault{"tooLarge", Fault::None, "", 4, "larger than 4 bytes"}),
    [](const auto& info) { return std::string(info.param.what); });

// The label stands in for the name in the test's title, where slashes, dots and nul bytes are not
// allowed.
struct HostileName {
    const char* label;
    std::string name;
};

class RefusedNameTest : public UpdateFixture,
                        public ::testing::WithParamInterface<std::tuple<HostileName, bool>> {};

// The name is tried both as a download and as a deletion, since either one could reach a file it
// must not touch.
TEST_P(RefusedNameTest, WritesAndDeletesNothing) {
    const auto& [hostile, deletion] = GetParam();
    // Two files that must survive, one outside the download folder and one inside it.
    folder_.Write("outside", "keep");
    WriteDownload("kept", "keep");
    UpdatePeer peer;
    // The harmless patch comes first in the list, yet it is not fetched either: names are checked
    // for the whole run before the first request goes out.
    peer.Offer(1, {{"first", 1, "fine"}, {hostile.name, 1, "evil", deletion}});
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    RunFlow(listener);
    EXPECT_EQ(listener->events.back(), "Fail refused patch name") << Joined(listener->events);
    EXPECT_TRUE(peer.Downloads().empty());
    // No index file appears, so a refused run leaves no record behind.
    EXPECT_EQ(DownloadNames(), (std::set<std::string>{"kept"}));
    EXPECT_EQ(folder_.Read("outside"), "keep");
    EXPECT_GE(LinesWith("refused patch"), 1);
}

// Combines 8 names with both kinds of record into 16 tests, titled for example parentDeletion. The
// nul entry passes its length of 4, or the text would end after "nu".
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    ::testing::Combine(::testing::Values(HostileName{"empty", ""},
                                         HostileName{"parent", "../outside"},
                                         HostileName{"absolute", "/etc/passwd"},
                                         HostileName{"subfolder", "sub/file"},
                                         HostileName{"backslash", "back\\slash"},
                                         HostileName{"dots", ".."},
                                         HostileName{"index", ".patchIndex"},
                                         HostileName{"nul", std::string("nu\0l", 4)}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).label) +
               (std::get<1>(info.param) ? "Deletion" : "Download");
    });

// The content of a local index file that Init cannot use.
struct UnreadableIndex {
    std::string text;
    bool enciphered;  // the text goes through the packaged key first
};

class UnreadableIndexTest : public UpdateFixture,
                            public ::testing::WithParamInterface<UnreadableIndex> {};

// Without a usable index nobody knows which version the downloaded files have, so Init clears the
// folder and starts from a fresh index instead of raising an error.
TEST_P(UnreadableIndexTest, WipesDownloadsInsteadOfFailing) {
    const UnreadableIndex& c = GetParam();
    // Written raw, the text fails while it is being deciphered; enciphered first, it gets past
    // that step and fails on its content.
    WriteDownload(".patchIndex", c.enciphered ? security::DESUtil::DefaultEncrypt(c.text) : c.text);
    WriteDownload("UI_!_AlphaBg", "old bundle");
    EXPECT_NO_THROW(UpdateManager::Init(kVersionCode, true));
    EXPECT_TRUE(DownloadNames().empty());
    EXPECT_TRUE(ResManager::Ins()->DownloadedFiles().empty());
    // Checked with ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(UpdateManager::Ins()->LocalIndex().has_value());
    // -1 is the version of a fresh index, which shows that nothing was taken over from the file,
    // not even the 6 of the last case.
    EXPECT_EQ(UpdateManager::Ins()->LocalIndex()->Version, -1);
    EXPECT_EQ(UpdateManager::PatchVersionCode(), 0);
    EXPECT_EQ(LinesWith("downloads wiped"), 1);
}

// The cases fail at successive stages: decoding, deciphering, JSON that breaks off, and JSON that
// is no object. The last one reads well but belongs to package version 6 while Init gets 7.
INSTANTIATE_TEST_SUITE_P(
    Bodies, UnreadableIndexTest,
    ::testing::Values(UnreadableIndex{"not base64 at all !!!", false},
                      UnreadableIndex{"QUJDREVGR0g=", false},  // blocks the key never enciphered
                      UnreadableIndex{"{\"Version\": 7, \"Patches\": ", true},
                      UnreadableIndex{"[1, 2]", true},
                      UnreadableIndex{R"({"Version": 6, "PatchVersion": 3})", true}));

// The counterpart of the wipe: the stored version equals the one given to Init. The bundle has no
// record in the index and is kept all the same.
TEST_F(UpdateFlowTest, LocalIndexOfThisVersionIsKeptWithItsFiles) {
    WriteLocalFile(JObject::OptParse(R"({"Version": 7, "PatchVersion": 3, "Patches": {}})"));
    WriteDownload("UI_!_AlphaBg", "bundle");
    UpdateManager::Init(kVersionCode, true);
    EXPECT_EQ(UpdateManager::PatchVersionCode(), 3);
    EXPECT_EQ(ReadDownload("UI_!_AlphaBg"), "bundle");
    EXPECT_EQ(LinesWith("downloads wiped"), 0);
}

// A check that fails ends in one "Error" event, with no verification and no run after it.
TEST_F(UpdateFlowTest, CheckFailuresReachOnError) {
    // Lives for the whole test, so its address stays reserved while the last case tries to reach
    // it.
    testing_support::RawSocket refused(false);
    struct Case {
        std::string body;   // scripted answer; empty: the refused address
        std::string event;  // exact, or "Error *" for any transport text
    };
    const Case cases[] = {
        {"<html>proxy login</html>", "Error Response format error!"},
        {"[1, 2, 3]", "Error Response format error!"},
        {R"({"E": "server busy"})", "Error server busy"},
        {"", "Error *"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        UpdatePeer peer;
        if (!c.body.empty()) peer.ScriptCheck({c.body});
        RecordingListener* listener = RecordingListener::Make();
        // The cases share one fixture, so Init is called anew for each of them.
        UpdateManager::Init(kVersionCode, true);
        UpdateManager::CheckUpdate(c.body.empty() ? refused.Url("/check") : peer.CheckUrl(),
                                   JObject(), listener);
        RunFlow(listener);
        ASSERT_EQ(listener->events.size(), 1u) << Joined(listener->events);
        if (c.event == "Error *") {
            EXPECT_EQ(listener->events[0].rfind("Error ", 0), 0u);
            // "Error " has 6 characters, so some transport text must follow.
            EXPECT_GT(listener->events[0].size(), 6u);
        } else {
            EXPECT_EQ(listener->events[0], c.event);
        }
    }
    RecordingListener* listener = RecordingListener::Make();
    UpdateManager::CheckUpdate("", JObject(), listener);
    // No frame was stepped since the call, so an empty address is reported before CheckUpdate
    // returns.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"Error no update address"}));
}

// The find event still comes, because the answer itself is valid; the missing address is noticed
// when the run starts, before any request.
TEST_F(UpdateFlowTest, ARunWithoutAPatchAddressFailsClearly) {
    UpdatePeer peer;
    peer.Offer(1, {{"a", 1, "bytes"}}, /*withUrl=*/false);
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    RunFlow(listener);
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"FindPatch new tiles 10", "Fail no patch address"}));
    EXPECT_TRUE(peer.Downloads().empty());
}

// A run in progress takes no second request: the extra calls are logged and dropped, so no file is
// fetched twice.
TEST_F(UpdateFlowTest, ASecondRunRequestDuringARunIsIgnored) {
    UpdatePeer peer;
    peer.Offer(1, {{"a", 1, "first"}, {"b", 1, "second"}});
    RecordingListener* listener = RecordingListener::Make();
    // Keeps the listener from starting the run, so that the test controls each request itself.
    listener->downloadOnFind = false;
    Start(peer, listener);
    ASSERT_TRUE(WaitFor([&] { return !listener->events.empty(); }));
    UpdateManager::GotoPatchUpdate();
    // Holds without a frame in between, so the very next call already meets a running run.
    EXPECT_TRUE(UpdateManager::Ins()->IsRunning());
    UpdateManager::GotoPatchUpdate();
    UpdateManager::GotoPatchUpdate();
    listener->downloadOnFind = true;
    RunFlow(listener);
    EXPECT_EQ(peer.Downloads(), (std::vector<std::string>{"a-1", "b-1"}));
    EXPECT_EQ(listener->events.back(), "Pass") << Joined(listener->events);
    // Three requests were made; the first started the run and the other two were turned down.
    EXPECT_EQ(LinesWith("the new request is ignored"), 2);
}

// Two limits end the exchange: a run that changed nothing does not check again, and a run that
// followed such a second check does not ask for a third.
TEST_F(UpdateFlowTest, AServerThatKeepsAnsweringPatchesCannotLoopTheClient) {
    // Nothing new: the run changes nothing and does not ask again.
    {
        // The local record has the same version as the server's, so Filter selects nothing
        // although the answer announces patches.
        WriteLocalFile(JObject::OptParse(R"({"Version": 7, "PatchVersion": 0,
            "Patches": {"a": {"Version": 1, "Size": 1, "MD5": "x"}}})"));
        UpdatePeer peer;
        // More answers are queued than should be used, so a client that went on asking would keep
        // getting patches and show up in the count.
        for (int i = 0; i < 5; ++i) {
            peer.ScriptCheck({R"({"P": {"Type": 2, "PatchVersion": 9, "URL": "http://x/{0}",
                "Patches": {"a": {"Version": 1, "Size": 1, "MD5": "x"}}}})"});
        }
        RecordingListener* listener = RecordingListener::Make();
        Start(peer, listener);
        ASSERT_TRUE(WaitFor([&] { return !listener->events.empty(); }));
        for (int i = 0; i < 30; ++i) engine::Engine::Step(0.0f);
        EXPECT_EQ(peer.Checks().size(), 1u);
        // The two spaces surround an empty info text, as the answer has no "Info". No "Done" comes
        // between the events because no file was handled.
        EXPECT_EQ(listener->events, (std::vector<std::string>{"FindPatch  1", "Finish"}));
    }
    // Something new every time: the first run checks again, the second does not.
    UpdatePeer peer;
    // Each answer asks for the deletion of another file, so each run has real work to do. The
    // first check removes a1 and the second a2; a3 to a5 would go only if the client asked again.
    for (int v = 1; v <= 5; ++v) {
        const std::string name = "a" + std::to_string(v);
        WriteDownload(name, "x");
        peer.ScriptCheck(
            {JObject{{"P", JObject{{"Type", 2},
                                   {"URL", peer.PatchPattern()},
                                   {"Patches", JObject{{name, JObject{{"MD5", ""}}}}}}}}
                 .ToString()});
    }
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    // A fixed number of frames, about 400 ms, because this flow stops without any event that Ended
    // recognises.
    for (int i = 0; i < 200; ++i) {
        engine::Engine::Step(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(peer.Checks().size(), 2u) << Joined(listener->events);
    EXPECT_EQ(DownloadNames(), (std::set<std::string>{".patchIndex", "a3", "a4", "a5"}));
    EXPECT_EQ(LinesWith("checked again once already"), 1);
}

// A "no update" answer still carries the server's records and address, so the client can fetch
// damaged files again without a new patch version.
TEST_F(UpdateFlowTest, VerificationAfterANoUpdateAnswerRepairsDamagedFiles) {
    UpdatePeer peer;
    peer.Offer(1, {{"a", 1, "first"}, {"b", 1, "second"}});
    // The local index lists both at the server's digests; "b" was damaged on disk.
    PatchIndex local;
    // Must equal the version given to Init, or the files would be wiped before verification.
    local.Version = 7;
    // Equal to the offer, so the server answers type 0 and the repair starts from verification
    // alone.
    local.PatchVersion = 1;
    local.SetNewPatches(Patch::CreateDicFromJObj(peer.IndexJson()["Patches"].OptObject()));
    WriteLocalFile(local.ToJson());
    WriteDownload("a", "first");
    // The first three bytes of "second", so the file exists but its digest differs.
    WriteDownload("b", "sec");
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    RunFlow(listener);
    // The find event comes before "VerifyFail" and counts just the damaged file, hence 10 and not
    // 20. After the repair the flow checks again, and this time verification succeeds.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"VerifyStart", "FindPatch new tiles 10",
                                                          "VerifyFail", "Done b 1/1", "Finish",
                                                          "VerifyStart", "VerifySuccess", "Pass"}))
        << Joined(listener->events);
    EXPECT_EQ(ReadDownload("b"), "second");
    // The intact "a" is not fetched again.
    EXPECT_EQ(peer.Downloads(), (std::vector<std::string>{"b-1"}));
}

// The address comes from the server's answer and goes to the system's opener, so other schemes and
// an empty address must not get through.
TEST_F(UpdateFlowTest, WholePackageAddressOpensOnlyWhenHttp) {
    const std::pair<std::string, bool> cases[] = {
        {"https://store.example/app-8.apk", true},
        {"http://store.example/app.apk", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        SCOPED_TRACE(url);
        // The cases share the fixture, so addresses opened by an earlier one are cleared first.
        opened_.clear();
        UpdatePeer peer;
        // Type 1 announces a new whole package; the flow ends with the find event and leaves the
        // next step to GoToMainUpdate.
        peer.ScriptCheck(
            {JObject{{"P", JObject{{"Type", 1}, {"Version", 8}, {"Info", "big one"}, {"URL", url}}}}
                 .ToString()});
        RecordingListener* listener = RecordingListener::Make();
        Start(peer, listener);
        RunFlow(listener);
        EXPECT_EQ(listener->events, (std::vector<std::string>{"FindMain big one"}));
        UpdateManager::GoToMainUpdate();
        EXPECT_EQ(opened_.size(), opens ? 1u : 0u);
        if (opens) {
            EXPECT_EQ(opened_[0], url);
        }
    }
}

// With the switch off no manager exists, and each static call must cope with that: nothing is sent
// and the listener hears nothing.
TEST_F(UpdateFlowTest, SwitchedOffNothingIsSentAndNoIndexExists) {
    // -1 means there is no index at all, unlike the 0 of an index without patches. It holds before
    // Init and, as checked below, after a switched-off one.
    EXPECT_EQ(UpdateManager::PatchVersionCode(), -1);
    UpdatePeer peer;
    peer.Offer(1, {{"a", 1, "bytes"}});
    RecordingListener* listener = RecordingListener::Make();
    UpdateManager::Init(kVersionCode, false);
    UpdateManager::CheckUpdate(peer.CheckUrl(), JObject(), listener);
    UpdateManager::GotoPatchUpdate();
    UpdateManager::GoToMainUpdate();
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.0f);
    EXPECT_TRUE(peer.Checks().empty());
    EXPECT_TRUE(listener->events.empty());
    // The call is counted even though no request leaves the client.
    EXPECT_EQ(UpdateManager::CheckRequests(), 1);
    EXPECT_EQ(UpdateManager::PatchVersionCode(), -1);
    EXPECT_EQ(UpdateManager::Ins(), nullptr);
}

// The run belongs to the manager and not to the listener, so it goes on after the listener is gone
// and must not call into the destroyed object.
TEST_F(UpdateFlowTest, AListenerDestroyedMidRunIsNotCalled) {
    UpdatePeer peer;
    peer.Offer(1, {{"a", 1, "first"}});
    RecordingListener* listener = RecordingListener::Make();
    Start(peer, listener);
    // The listener is still needed up to here, because its find callback is what starts the run.
    ASSERT_TRUE(WaitFor([&] { return UpdateManager::Ins()->IsRunning(); }));
    // From here on the pointer is invalid, so the rest of the test looks at the manager, the disk
    // and the peer instead of the events.
    engine::DestroyImmediate(listener->node());
    ASSERT_TRUE(WaitFor([&] { return !UpdateManager::Ins()->IsRunning(); }));
    // No listener is left to signal the end, so a fixed number of frames gives the second check
    // time to reach the server.
    for (int i = 0; i < 30; ++i) {
        engine::Engine::Step(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(ReadDownload("a"), "first");
    EXPECT_EQ(peer.Checks().size(), 2u);  // the run still completes and checks again
}

}  // namespace
}  // namespace kitbase::update::testing
