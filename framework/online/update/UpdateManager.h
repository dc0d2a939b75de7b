#pragma once
// UpdateManager: the hot update. It asks an update endpoint whether the installed game is
// current, tells a listener whether a whole package or patch files are new, downloads patch
// files one after another into the resource manager's download folder (where they take the
// place of packaged assets once the folder is re-read) and verifies what is in place against
// the MD5 digests of a local index. README.md in this folder has the protocol and the flow.
//
// Static entry points; the state lives on the component of the kept node "UpdateManager(AUTO)",
// made when updates are switched on (an engine reset drops it and any run with it). With
// updates off (Init with false, as the game ships) every operation but Init and
// PatchVersionCode does nothing. Main thread only; answers arrive through HttpManager's frame.
//
// Downloads are checked before they count: a name that could leave the download folder is
// refused before anything is written, a file goes live only when its bytes match its MD5 (by
// temp file and rename), and a run stops at the first failure with OnPatchDownloadFail. A run
// that changed files checks again once, so a server that keeps answering "patches" cannot keep
// the client downloading.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"
#include "json/JObject.h"
#include "framework/online/update/IUpdateListener.h"
#include "framework/online/update/MainPakIndex.h"
#include "framework/online/update/PatchIndex.h"
#include "framework/online/update/UpdateSettings.h"
#include "framework/online/update/UpdateType.h"

namespace kitbase::update {

class UpdateManager : public engine::Behaviour {
  public:
    static constexpr std::string_view kNodeName = "UpdateManager(AUTO)";
    static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";
    static constexpr std::string_view kFormatError = "Response format error!";
    static constexpr std::string_view kNoUpdateAddress = "no update address";
    static constexpr std::string_view kNoPatchAddress = "no patch address";

    // --- Settings (the program fills them at start-up) ---
    static void SetSettings(UpdateSettings settings);
    static const UpdateSettings& Settings();

    // --- Operations ---
    // Stores the switch; switched on, stores the version code and reads the local index. An
    // index of another package version, or one that cannot be deciphered or parsed (logged),
    // wipes the download folder and starts a fresh index.
    static void Init(int versionCode, bool enableUpdate);
    // Sends the check (switched on only). The listener is called back later, never after it was
    // destroyed when it is a component.
    static void CheckUpdate(const std::string& url, const json::JObject& customData,
                            IUpdateListener* listener);
    // Starts a download run of what the last answer asked for; ignored while one is under way.
    static void GotoPatchUpdate();
    // Opens the whole package's address of the last answer when it is http or https.
    static void GoToMainUpdate();

    // --- Read-outs ---
    static bool Enabled() { return enabled_; }
    static int VersionCode() { return versionCode_; }
    static int PatchVersionCode();  // the local index's PatchVersion; -1 without one
    static std::string Full_Index_File_Path();
    static int CheckRequests() { return checkRequests_; }  // CheckUpdate calls, ignored or not
    static UpdateManager* Ins() { return ins_.Get(); }
    const std::optional<PatchIndex>& LocalIndex() const { return local_; }
    const std::optional<PatchIndex>& ServerIndex() const { return server_; }
    const std::optional<MainPakIndex>& MainPak() const { return mainPak_; }
    UpdateType LastType() const { return static_cast<UpdateType>(type_); }
    bool IsRunning() const { return run_.has_value(); }

    // Switch, settings, counters and every index back to their start (tests).
    static void Reset();

    // --- The rules of a run ---
    // What a run after a patch answer fetches: server records the local index lacks, deletions,
    // and records the server has in a higher version, in the server's order.
    static PatchMap Filter(const PatchIndex& local, const PatchIndex& server);
    // What verification finds out of place in `dir`: records with an MD5 whose file is missing
    // or has another digest (letter case aside), and deletions whose file is still there.
    static PatchMap Misplaced(const PatchIndex& local, const std::filesystem::path& dir);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // A listener that is a component is held weakly; any other must outlive the flow.
    struct ListenerSlot {
        IUpdateListener* raw = nullptr;
        engine::Ref<IUpdateListener> ref;
        bool weak = false;
        IUpdateListener* Get() const { return weak ? ref.Get() : raw; }
    };
    struct Run {
        PatchMap set;
        PatchIndex server;
        size_t next = 0;
        int counter = 0;
        int total = 0;
        bool changed = false;  // a file was written or deleted
    };

    static UpdateManager& GetOrCreate();
    void LoadLocalIndex();
    void WipeDownloads();
    bool WriteLocalIndex();

    void SendCheck();
    void OnCheckAnswer(const std::optional<std::string>& error, const engine::HttpRequest& www);
    bool Verify();  // true when everything in the local index is in place
    void StartRun();
    void Step();
    void OnPatchAnswer(uint64_t step, const std::string& name, const Patch& patch,
                       const std::optional<std::string>& error, const engine::HttpRequest& www);
    void FailRun(const std::string& error);
    void FinishRun();

    template <class Call>
    void Notify(std::string_view what, Call&& call);

    inline static engine::Ref<UpdateManager> ins_;
    inline static UpdateSettings settings_;
    inline static bool enabled_ = false;
    inline static int versionCode_ = 0;
    inline static int checkRequests_ = 0;

    std::string checkUrl_;
    json::JObject customData_;
    ListenerSlot listener_;
    std::optional<PatchIndex> local_;
    std::optional<PatchIndex> server_;
    std::optional<MainPakIndex> mainPak_;
    int type_ = 0;
    std::optional<Run> run_;
    uint64_t stepId_ = 0;   // the download a late answer or progress report belongs to
    uint64_t checkId_ = 0;  // the check whose answer counts
    bool recheckAllowed_ = false;
};

}  // namespace kitbase::update
