/*
 * Drives the whole update flow from the test's thread, one engine frame at a time, while a local
 * HTTP server answers beside it. A test tells the peer what to offer, makes a listener, starts the
 * flow and steps frames until the listener has heard an ending event. The listener keeps the flow
 * going by asking for the downloads from inside its own callback. The peer's state is shared with
 * its request handlers and guarded by one mutex. Afterwards the test compares the listener's
 * events, the requests the peer logged and the files in the download folder.
 */
#pragma once
// A fresh engine with its own data folder (and so download folder) on the real packaged keys,
// a listener component that records what the hot update tells it, and an update server on
// 127.0.0.1 that answers checks the way a real one decides (patches while the client's patch
// version is behind, else "no update") and serves patch files.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Platform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/storage/FileUtil.h"
#include "json/JObject.h"
#include "framework/online/ResManager.h"
#include "framework/online/update/UpdateManager.h"
#include "framework/security/DESUtil.h"
#include "framework/security/MD5Util.h"
#include "tests/engine/net/LocalPeers.h"
#include "tests/support/TempFolder.h"

namespace kitbase::update::testing {

using json::JObject;

// Records every call; like the game's start-up, it starts the downloads when patches are found.
class RecordingListener : public engine::Behaviour, public IUpdateListener {
  public:
    // One progress report as it arrived: value runs from 0 to 1 within a file, index counts files
    // from 1, and count is the number of files in the run.
    struct Progress {
        std::string name;
        float value = 0;
        int index = 0;
        int count = 0;
    };

    // Set to false to hold the flow after the find event, so that a test can start the run itself.
    bool downloadOnFind = true;
    std::vector<std::string> events;  // progress only when a file is complete
    std::vector<Progress> progress;   // every report

    // The listener lives on its own node; a test that wants it gone destroys that node rather than
    // the returned pointer.
    static RecordingListener* Make() {
        return engine::Node::Create("Listener")->AddComponent<RecordingListener>();
    }

    void OnPassUpdate() override { events.push_back("Pass"); }
    void OnFindMainUpdate(const std::string& info) override {
        events.push_back("FindMain " + info);
    }
    void OnFindPatchUpdate(const std::string& info, float size) override {
        // The cast drops any fraction, so a total of 40.0 reads "FindPatch new tiles 40".
        events.push_back("FindPatch " + info + " " + std::to_string(static_cast<int>(size)));
        // The event is recorded before the run is requested, so anything the run reports at once
        // lands after it.
        if (downloadOnFind) UpdateManager::GotoPatchUpdate();
    }
    void OnPatchDownloadProgress(const std::string& name, float value, int index,
                                 int count) override {
        progress.push_back({name, value, index, count});
        // A deletion reports a full value as well, so it gets its "Done" line like a download, for
        // example "Done old_!_Thing 2/3".
        if (value >= 1.0f) {
            events.push_back("Done " + name + " " + std::to_string(index) + "/" +
                             std::to_string(count));
        }
    }
    void OnPatchDownloadFail(const std::string& error) override {
        events.push_back("Fail " + error);
    }
    void OnPatchDownloadFinish() override { events.push_back("Finish"); }
    void OnVerifyStart() override { events.push_back("VerifyStart"); }
    void OnVerifyFail() override { events.push_back("VerifyFail"); }
    void OnVerifySuccess() override { events.push_back("VerifySuccess"); }
    void OnError(const std::string& error) override { events.push_back("Error " + error); }

    // True once an event is in the list after which the flow goes no further by itself. "Finish"
    // is not one of them, since a second check usually follows a run. rfind with position 0 tests
    // for a prefix, so "VerifyFail" does not count as "Fail".
    bool Ended() const {
        for (const std::string& e : events) {
            if (e == "Pass" || e.rfind("Fail", 0) == 0 || e.rfind("Error", 0) == 0 ||
                e.rfind("FindMain", 0) == 0)
                return true;
        }
        return false;
    }
};

// One patch file the server offers.
struct ServedPatch {
    ServedPatch() = default;
    // The size is what the index announces and has no tie to the byte count: {"a", 1, "first"}
    // serves 5 bytes and announces 10.
    ServedPatch(std::string name, int version, std::string bytes, bool deletion = false,
                std::string md5 = {}, float size = 10)
        : name(std::move(name)),
          version(version),
          bytes(std::move(bytes)),
          deletion(deletion),
          md5(std::move(md5)),
          size(size) {}

    std::string name;
    int version = 1;
    std::string bytes;  // empty with deletion: a deletion record
    bool deletion = false;
    std::string md5;  // the index's digest; empty: the bytes' own
    float size = 10;
};

// The update server. Its handlers run while the test thread calls the public methods, so both
// sides take mutex_ before they touch the shared members.
class UpdatePeer {
  public:
    // What a patch download gets instead of its bytes.
    enum class Fault { None, NotFound, Truncated, Stall };

    UpdatePeer() {
        server_.Http().Post(
            "/api/update/check",
            [this](const httplib::Request& req, httplib::Response& res) { OnCheck(req, res); });
        server_.Http().Get(
            R"(/PatchDownload/(.+))",
            [this](const httplib::Request& req, httplib::Response& res) { OnPatch(req, res); });
        // Started after both routes are registered, so no request can come in before its handler
        // exists.
        server_.Start();
    }
    // Releases a handler still held by a stalled download, which would otherwise go on waiting
    // with nobody left to open the gate.
    ~UpdatePeer() { gate_.Open(); }

    std::string Base() const { return server_.Url("/"); }
    std::string CheckUrl() const { return server_.Url("/api/update/check"); }
    // The form must agree with the "name-version" text that OnPatch compares, so a change here
    // needs one there.
    std::string PatchPattern() const { return server_.Url("/PatchDownload/{0}-{1}"); }

    // The index the server answers with from now on, at this patch version.
    void Offer(int patchVersion, const std::vector<ServedPatch>& patches, bool withUrl = true) {
        std::lock_guard lock(mutex_);
        patchVersion_ = patchVersion;
        withUrl_ = withUrl;
        patches_ = patches;
        for (ServedPatch& p : patches_) {
            // Works on the peer's own copy. A digest given by the test stays, which is how a
            // mismatch is staged, and a deletion keeps its empty one.
            if (!p.deletion && p.md5.empty()) p.md5 = security::MD5Util::GetMD5(p.bytes);
        }
    }
    // Bodies the next checks get, as they are, before the server decides for itself again.
    void ScriptCheck(std::vector<std::string> bodies) {
        std::lock_guard lock(mutex_);
        // Bodies are appended, so those of an earlier call that are still unsent go out first.
        for (auto& b : bodies) scripted_.push_back(std::move(b));
    }
    void SetFault(const std::string& name, Fault fault) {
        std::lock_guard lock(mutex_);
        // A fault belongs to a patch name and applies to each request for it; a later Offer does
        // not clear it.
        faults_[name] = fault;
    }

    // The "P" objects of the checks received, in order.
    std::vector<JObject> Checks() {
        // Hands out a copy made under the lock, because a handler may append to the list at the
        // same time.
        std::lock_guard lock(mutex_);
        return checks_;
    }
    // The "name-version" parts of the download requests in the order received, including those
    // answered with 404 or cut short.
    std::vector<std::string> Downloads() {
        std::lock_guard lock(mutex_);
        return downloads_;
    }

    // Lets a test build a local index that carries exactly the digests the server will report.
    JObject IndexJson() {
        std::lock_guard lock(mutex_);
        return IndexJsonLocked(0);
    }

  private:
    // The caller must hold mutex_. OnCheck already does when it calls this, and locking a
    // std::mutex twice on one thread is not allowed.
    JObject IndexJsonLocked(int type) const {
        JObject patches;
        for (const ServedPatch& p : patches_) {
            patches[p.name] = JObject{{"Version", p.version},
                                      {"Size", p.deletion ? 0.0f : p.size},
                                      {"MD5", p.deletion ? "" : p.md5}};
        }
        JObject index{{"Type", type}, {"PatchVersion", patchVersion_}, {"Info", "new tiles"}};
        // The member is left out altogether instead of being sent empty, which leaves the client
        // without a patch address.
        if (withUrl_) index["URL"] = PatchPattern();
        index["Patches"] = patches;
        return index;
    }

    void OnCheck(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const JObject p = JObject::OptParse(req.get_param_value("P"));
        // Logged before the answer is chosen, so scripted checks are counted too.
        checks_.push_back(p);
        // Each scripted body is used once; when the queue is empty the server compares versions
        // again.
        if (!scripted_.empty()) {
            res.set_content(scripted_.front(), "application/json");
            scripted_.pop_front();
            return;
        }
        // 2 announces patches and 0 means no update. With an offer at patch version 2, a client
        // that sends 1 gets type 2, and after its run it sends 2 and gets type 0. A missing number
        // counts as 0.
        const int type = p["patchVersion"].OptInt(0) < patchVersion_ ? 2 : 0;
        res.set_content(JObject{{"P", IndexJsonLocked(type)}}.ToString(), "application/json");
    }

    void OnPatch(const httplib::Request& req, httplib::Response& res) {
        const std::string tail = req.matches[1];
        Fault fault = Fault::None;
        std::string bytes;
        bool found = false;
        {
            // The lock covers just the log entry and the lookup, and the bytes are copied out. If
            // a stalled answer held it, further checks and the test's own calls would block.
            std::lock_guard lock(mutex_);
            downloads_.push_back(tail);
            for (const ServedPatch& p : patches_) {
                // Name and version must both fit, as in "UI_!_AlphaBg-3", so asking for an
                // outdated version ends in a 404. Deletions have no file to serve.
                if (!p.deletion && tail == p.name + "-" + std::to_string(p.version)) {
                    bytes = p.bytes;
                    found = true;
                    if (auto it = faults_.find(p.name); it != faults_.end()) fault = it->second;
                }
            }
        }
        if (!found || fault == Fault::NotFound) {
            res.status = 404;
            res.set_content("no such patch", "text/plain");
            return;
        }
        if (fault == Fault::None) {
            res.set_content(bytes, "application/octet-stream");
            return;
        }
        // Half the bytes, then either the connection drops or nothing more ever comes.
        res.set_content_provider(
            bytes.size(), "application/octet-stream",
            [this, bytes, fault](size_t offset, size_t, httplib::DataSink& sink) {
                // The full length was promised, so the client can notice the shortfall. For
                // "second" the first call sends "sec", and the next one comes with offset 3 and
                // ends the transfer. The bytes are captured by value because this runs after
                // OnPatch has returned.
                if (offset == 0) {
                    sink.write(bytes.data(), bytes.size() / 2);
                    return true;
                }
                // Holds the connection open until the peer is destroyed; the client has to give up
                // first by its own stall limit.
                if (fault == Fault::Stall) gate_.Wait();
                return false;
            });
    }

    testing_support::LocalServer server_;
    testing_support::Gate gate_;
    // Guards the members declared below it.
    std::mutex mutex_;
    // Without an Offer the server stays at 0, so a client at patch version 0 is told there is no
    // update.
    int patchVersion_ = 0;
    bool withUrl_ = true;
    std::vector<ServedPatch> patches_;
    std::deque<std::string> scripted_;
    std::map<std::string, Fault> faults_;
    std::vector<JObject> checks_;
    std::vector<std::string> downloads_;
};

class UpdateFixture : public ::testing::Test {
  protected:
    // The package version Init gets by default. Index files written as JSON text in the tests
    // repeat it as 7 and must change with it, or Init wipes the downloads.
    static constexpr int kVersionCode = 7;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Collects log lines for LinesWith. The sink refers to this fixture, so TearDown has to
        // remove it.
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
        engine::PlatformOptions options;
        options.dataDir = folder_.Path().string();
        options.assetsDir = TILESTACK_SOURCE_DIR "/assets";
        options.logFile = false;
        engine::Platform::Start(options);
        // The manager's state is static and would carry over from the previous test in the same
        // process, so it is cleared here and again in TearDown.
        UpdateManager::Reset();
        UpdateSettings settings;
        // Keeps the stalled download short: it fails after about a second, well inside the limit
        // of WaitFor.
        settings.stallSeconds = 1;
        // Records the address instead of opening a browser and reports success.
        settings.openUrl = [this](std::string_view url) {
            opened_.emplace_back(url);
            return true;
        };
        UpdateManager::SetSettings(settings);
    }
    void TearDown() override {
        // The engine goes first, while the platform it runs on is still up.
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        UpdateManager::Reset();
        // Removed last, so lines logged during the shutdown still reach a live fixture.
        engine::Log::RemoveSink(sink_);
    }

    std::filesystem::path Downloads() const { return ResManager::FullDownloadDir(); }
    void WriteDownload(const std::string& name, const std::string& bytes) {
        // A test may write files before Init, when the folder need not exist yet.
        std::filesystem::create_directories(Downloads());
        engine::FileUtil::WriteFileAtomic(Downloads() / name, bytes);
    }
    std::string ReadDownload(const std::string& name) const {
        // The marker tells a missing file from an empty one in a failed comparison.
        return engine::FileUtil::ReadTextFile(Downloads() / name).value_or("<missing>");
    }
    // Every file in the download folder, hidden ones (temp files) included.
    std::set<std::string> DownloadNames() const {
        const auto names = engine::FileUtil::ListFiles(Downloads());
        // A set, so the comparison does not depend on the order in which the folder is listed.
        return {names.begin(), names.end()};
    }
    // The local index file as the client wrote it, deciphered.
    JObject LocalFile() const {
        auto text = engine::FileUtil::ReadTextFile(UpdateManager::Full_Index_File_Path());
        if (!text) return JObject();
        return JObject::OptParse(security::DESUtil::DefaultDecrypt(*text));
    }
    // Enciphers the text the way LocalFile deciphers it. Call it before Init, which reads the
    // file.
    void WriteLocalFile(const JObject& index) {
        WriteDownload(std::string(UpdateManager::INDEX_FILE_NAME),
                      security::DESUtil::DefaultEncrypt(index.ToString()));
    }

    // Frames without moving time, with short real sleeps, until pred holds (bounded).
    bool WaitFor(const std::function<bool()>& pred) {
        // 4000 rounds of 2 ms are at least 8 seconds of real time, which the server and the stall
        // limit need even though engine time stands still. The condition is tested after a frame,
        // so at least one runs.
        for (int i = 0; i < 4000; ++i) {
            engine::Engine::Step(0.0f);
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Frames until the listener heard the flow end, then a few more for anything late.
    void RunFlow(RecordingListener* listener) {
        EXPECT_TRUE(WaitFor([&] { return listener->Ended(); })) << Joined(listener->events);
        // Ten more frames, so that an unwanted event after the end shows up in the comparison.
        for (int i = 0; i < 10; ++i) {
            engine::Engine::Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Init must come first, because it loads the local index whose patch version the check sends.
    // The answer arrives in later frames, so a test can still look at the state in between.
    void Start(UpdatePeer& peer, RecordingListener* listener, int versionCode = kVersionCode) {
        UpdateManager::Init(versionCode, true);
        UpdateManager::CheckUpdate(peer.CheckUrl(), JObject{{"appId", "APP"}}, listener);
    }

    static std::string Joined(const std::vector<std::string>& events) {
        std::string out;
        for (const std::string& e : events) out += e + "; ";
        return out;
    }
    int LinesWith(std::string_view part) const {
        int n = 0;
        // Adds one for each line that contains the text, however often it occurs in that line.
        for (const std::string& l : lines_) n += l.find(part) != std::string::npos;
        return n;
    }

    // Declared before the engine and so destroyed after it: the data folder outlives what uses it.
    testing_support::TempFolder folder_;
    engine::EngineInstance engine_;
    std::vector<std::string> lines_;
    std::vector<std::string> opened_;
    int sink_ = 0;
};

}  // namespace kitbase::update::testing
