#include "framework/online/update/UpdateManager.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/net/OpenUrl.h"
#include "engine/storage/FileUtil.h"
#include "framework/online/ResManager.h"
#include "framework/online/http/HttpManager.h"
#include "framework/online/update/PatchName.h"
#include "framework/security/DESUtil.h"
#include "framework/security/MD5Util.h"

namespace kitbase::update {

namespace fs = std::filesystem;
using json::JObject;
using json::JToken;
using security::MD5Util;

namespace {

void Log(std::string_view line) {
    engine::Log::Info("[UpdateManager] " + std::string(line));
}

void Warn(std::string_view line) {
    engine::Log::Warning("[UpdateManager] " + std::string(line));
}

fs::path DownloadDir() {
    return fs::path(ResManager::FullDownloadDir());
}

}  // namespace

PatchMap UpdateManager::Filter(const PatchIndex& local, const PatchIndex& server) {
    PatchMap set;
    for (const auto& [name, patch] : server.Patches()) {
        const Patch* mine = local.Patches().Find(name);
        if (!mine || patch.NeedDelete() || mine->Version < patch.Version) set.Set(name, patch);
    }
    return set;
}

PatchMap UpdateManager::Misplaced(const PatchIndex& local, const fs::path& dir) {
    PatchMap collected;
    for (const auto& [name, patch] : local.Patches()) {
        if (auto refusal = PatchName::Refusal(name)) {
            Warn("local index entry skipped: " + *refusal);
            continue;
        }
        std::error_code ec;
        const fs::path file = dir / name;
        const bool exists = fs::is_regular_file(file, ec);
        if (patch.NeedDelete()) {
            if (exists) collected.Set(name, patch);
            continue;
        }
        if (!exists) {
            collected.Set(name, patch);
            continue;
        }
        std::string digest;
        try {
            digest = MD5Util::GetMD5ForFile(file);
        } catch (const std::exception&) {
            digest.clear();
        }
        if (!MD5Util::EqualIgnoreCase(digest, patch.MD5)) collected.Set(name, patch);
    }
    return collected;
}

// --- settings and switch ---

void UpdateManager::SetSettings(UpdateSettings settings) {
    settings_ = std::move(settings);
}

const UpdateSettings& UpdateManager::Settings() {
    return settings_;
}

UpdateManager& UpdateManager::GetOrCreate() {
    if (UpdateManager* live = ins_.Get(); live && !live->IsDestroying()) return *live;
    engine::Node* node = engine::Node::Create(std::string(kNodeName));
    engine::SceneManager::DontDestroyOnLoad(node);
    return *node->AddComponent<UpdateManager>();
}

void UpdateManager::Awake() {
    ins_ = this;
    if (enabled_) LoadLocalIndex();
}

void UpdateManager::OnDestroy() {
    if (ins_.Get() == this) ins_.Reset();
}

void UpdateManager::Init(int versionCode, bool enableUpdate) {
    enabled_ = enableUpdate;
    if (!enableUpdate) {
        if (UpdateManager* live = ins_.Get()) {
            live->local_.reset();
            live->server_.reset();
            live->mainPak_.reset();
            live->run_.reset();
        }
        return;
    }
    versionCode_ = versionCode;
    UpdateManager* live = ins_.Get();
    if (live && !live->IsDestroying()) {
        live->LoadLocalIndex();
    } else {
        GetOrCreate();  // wakes and reads the index
    }
}

int UpdateManager::PatchVersionCode() {
    UpdateManager* live = ins_.Get();
    return enabled_ && live && live->local_ ? live->local_->PatchVersion : -1;
}

std::string UpdateManager::Full_Index_File_Path() {
    return ResManager::FullDownloadDir() + std::string(INDEX_FILE_NAME);
}

void UpdateManager::Reset() {
    settings_ = UpdateSettings{};
    enabled_ = false;
    versionCode_ = 0;
    checkRequests_ = 0;
    if (UpdateManager* live = ins_.Get()) {
        live->checkUrl_.clear();
        live->customData_ = JObject();
        live->listener_ = {};
        live->local_.reset();
        live->server_.reset();
        live->mainPak_.reset();
        live->type_ = 0;
        live->run_.reset();
        live->recheckAllowed_ = false;
        ++live->checkId_;
        ++live->stepId_;
    }
}

// --- the local index ---

void UpdateManager::LoadLocalIndex() {
    ResManager& res = ResManager::GetOrCreate();
    const auto file = res.ReqFile(INDEX_FILE_NAME);
    if (!file) {
        local_.emplace(settings_.defaultHost);
        return;
    }
    std::optional<PatchIndex> read;
    try {
        const auto cipher = engine::FileUtil::ReadTextFile(file->fullPath);
        if (cipher) {
            if (auto json = JObject::Parse(security::DESUtil::DefaultDecrypt(*cipher))) {
                read = PatchIndex::Read(*json, versionCode_);
            }
        }
    } catch (const std::exception& e) {
        Warn(std::string("the local patch index cannot be read: ") + e.what());
    }
    if (read && read->Version == versionCode_) {
        local_ = std::move(read);
        return;
    }
    if (read) {
        Log("the local patch index is of version " + std::to_string(read->Version) +
            "; downloads wiped");
    } else {
        Warn("the local patch index is unreadable; taken as another version, downloads wiped");
    }
    WipeDownloads();
    local_.emplace(settings_.defaultHost);
}

void UpdateManager::WipeDownloads() {
    ResManager& res = ResManager::GetOrCreate();
    for (const auto& [name, file] : res.DownloadedFiles()) engine::FileUtil::Remove(file.fullPath);
    res.ReadDownloadDir();
}

bool UpdateManager::WriteLocalIndex() {
    if (!local_) return false;
    try {
        const std::string cipher = security::DESUtil::DefaultEncrypt(local_->ToJson().ToString());
        engine::FileUtil::CreateDirectories(DownloadDir());
        if (engine::FileUtil::WriteFileAtomic(Full_Index_File_Path(), cipher)) return true;
    } catch (const std::exception& e) {
        Warn(std::string("the local patch index cannot be enciphered: ") + e.what());
    }
    return false;
}

// --- listener ---

template <class Call>
void UpdateManager::Notify(std::string_view what, Call&& call) {
    IUpdateListener* listener = listener_.Get();
    if (!listener) return;
    try {
        call(*listener);
    } catch (const std::exception& e) {
        engine::Log::Error("[UpdateManager] listener " + std::string(what) +
                           " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("[UpdateManager] listener " + std::string(what) + " failed");
    }
}

// --- check ---

void UpdateManager::CheckUpdate(const std::string& url, const JObject& customData,
                                IUpdateListener* listener) {
    ++checkRequests_;
    if (!enabled_) return;
    UpdateManager& self = GetOrCreate();
    self.checkUrl_ = url;
    self.customData_ = customData.Copy();
    self.listener_ = {};
    self.listener_.raw = listener;
    if (listener && dynamic_cast<engine::Object*>(listener)) {
        self.listener_.ref = engine::Ref<IUpdateListener>(listener);
        self.listener_.weak = true;
    }
    self.recheckAllowed_ = true;
    self.SendCheck();
}

void UpdateManager::SendCheck() {
    const uint64_t id = ++checkId_;
    if (checkUrl_.empty()) {
        Warn("no update address; nothing checked");
        Notify("OnError", [](IUpdateListener& l) { l.OnError(std::string(kNoUpdateAddress)); });
        return;
    }
    JObject p{{"version", versionCode_}, {"patchVersion", local_ ? local_->PatchVersion : 0}};
    for (const JToken& member : customData_) p[member.Name()] = member;
    engine::HttpOptions options;
    options.stallSeconds = settings_.stallSeconds;
    engine::Ref<UpdateManager> self(this);
    http::HttpManager::Post(
        checkUrl_, {{"P", p.ToString()}},
        [self, id](const std::optional<std::string>& error, const engine::HttpRequest& www) {
            if (self && self->checkId_ == id) self->OnCheckAnswer(error, www);
        },
        nullptr, -1, options);
}

void UpdateManager::OnCheckAnswer(const std::optional<std::string>& error,
                                  const engine::HttpRequest& www) {
    if (error) {
        Warn("check failed: " + *error);
        Notify("OnError", [&](IUpdateListener& l) { l.OnError(*error); });
        return;
    }
    std::optional<JObject> body;
    try {
        body = JObject::Parse(www.Text());
    } catch (const std::exception&) {
        body.reset();
    }
    if (!body) {
        Warn("the check answer is not a JSON object");
        Notify("OnError", [](IUpdateListener& l) { l.OnError(std::string(kFormatError)); });
        return;
    }
    if (auto e = (*body)["E"].GetString()) {
        Warn("the update server answered: " + *e);
        Notify("OnError", [&](IUpdateListener& l) { l.OnError(*e); });
        return;
    }
    const JObject p = (*body)["P"].OptObject();
    type_ = p["Type"].OptInt(0);
    Log("check answered type " + std::to_string(type_));
    engine::Ref<UpdateManager> self(this);
    switch (static_cast<UpdateType>(type_)) {
        case UpdateType::Patch: {
            server_ = PatchIndex::Read(p, versionCode_);
            const std::string info = server_->PatchInfo.value_or("");
            const float size = server_->TotalPatchSize();
            Notify("OnFindPatchUpdate",
                   [&](IUpdateListener& l) { l.OnFindPatchUpdate(info, size); });
            break;
        }
        case UpdateType::MainPak: {
            mainPak_ = MainPakIndex::Read(p, versionCode_);
            const std::string info = mainPak_->Info;
            Notify("OnFindMainUpdate", [&](IUpdateListener& l) { l.OnFindMainUpdate(info); });
            break;
        }
        case UpdateType::NoUpdate: {
            server_ = PatchIndex::Read(p, versionCode_);
            Notify("OnVerifyStart", [](IUpdateListener& l) { l.OnVerifyStart(); });
            if (!self) return;
            const bool passed = Verify();
            if (!self) return;
            if (passed) {
                Log("everything in place");
                Notify("OnVerifySuccess", [](IUpdateListener& l) { l.OnVerifySuccess(); });
                if (!self) return;
                Notify("OnPassUpdate", [](IUpdateListener& l) { l.OnPassUpdate(); });
            } else {
                Notify("OnVerifyFail", [](IUpdateListener& l) { l.OnVerifyFail(); });
            }
            break;
        }
        default:
            break;
    }
}

bool UpdateManager::Verify() {
    if (!local_ || !server_) return true;
    PatchMap collected = Misplaced(*local_, DownloadDir());
    if (collected.empty()) return true;
    Log(std::to_string(collected.size()) + " patch file(s) missing or damaged");
    server_->SetNewPatches(std::move(collected));
    const std::string info = server_->PatchInfo.value_or("");
    const float size = server_->TotalPatchSize();
    Notify("OnFindPatchUpdate", [&](IUpdateListener& l) { l.OnFindPatchUpdate(info, size); });
    return false;
}

// --- download run ---

void UpdateManager::GotoPatchUpdate() {
    if (!enabled_) return;
    UpdateManager* live = ins_.Get();
    if (!live || !live->server_ || !live->local_) return;
    if (live->run_) {
        Log("a download run is under way; the new request is ignored");
        return;
    }
    live->StartRun();
}

void UpdateManager::StartRun() {
    Run run{type_ == static_cast<int>(UpdateType::NoUpdate) ? server_->Patches()
                                                            : Filter(*local_, *server_),
            *server_};
    run.total = static_cast<int>(run.set.size());
    bool needsAddress = false;
    for (const auto& [name, patch] : run.set) {
        if (auto refusal = PatchName::Refusal(name)) {
            Warn("refused patch: " + *refusal + "; nothing downloaded or deleted");
            Notify("OnPatchDownloadFail",
                   [&](IUpdateListener& l) { l.OnPatchDownloadFail("refused patch name"); });
            return;
        }
        needsAddress = needsAddress || !patch.NeedDelete();
    }
    if (needsAddress && run.server.PatchBaseURL.value_or("").empty()) {
        Warn("the answer names no patch address; nothing downloaded");
        Notify("OnPatchDownloadFail",
               [](IUpdateListener& l) { l.OnPatchDownloadFail(std::string(kNoPatchAddress)); });
        return;
    }
    Log("download run of " + std::to_string(run.total) + " patch file(s)");
    run_ = std::move(run);
    Step();
}

void UpdateManager::Step() {
    engine::Ref<UpdateManager> self(this);
    while (self && run_) {
        if (run_->next >= run_->set.size()) {
            FinishRun();
            return;
        }
        const auto& [name, patch] = *(run_->set.begin() + static_cast<std::ptrdiff_t>(run_->next));
        ++run_->next;
        const int counter = ++run_->counter;
        const int total = run_->total;
        if (patch.NeedDelete()) {
            const fs::path file = DownloadDir() / name;
            std::error_code ec;
            const bool existed = fs::exists(file, ec);
            if (existed && !engine::FileUtil::Remove(file)) {
                FailRun("cannot delete " + name);
                return;
            }
            if (existed) run_->changed = true;
            const std::string deleted = name;
            const Patch record = patch;
            Log("deleted " + deleted + " (" + std::to_string(counter) + "/" +
                std::to_string(total) + ")");
            Notify("OnPatchDownloadProgress", [&](IUpdateListener& l) {
                l.OnPatchDownloadProgress(deleted, 1.0f, counter, total);
            });
            if (!self || !run_) return;
            local_->UpdatePatch(deleted, record);
            if (!WriteLocalIndex()) {
                FailRun("cannot write the patch index");
                return;
            }
            continue;
        }
        const uint64_t step = ++stepId_;
        const std::string fileName = name;
        const Patch record = patch;
        const std::string url =
            PatchName::DownloadUrl(*run_->server.PatchBaseURL, name, patch.Version);
        engine::HttpOptions options;
        options.stallSeconds = settings_.stallSeconds;
        options.maxBodyBytes = settings_.maxPatchBytes;
        http::HttpManager::Get(
            url,
            [self, step, fileName, record](const std::optional<std::string>& error,
                                           const engine::HttpRequest& www) {
                if (self) self->OnPatchAnswer(step, fileName, record, error, www);
            },
            [self, step, fileName, counter, total](float progress) {
                if (!self || !self->run_ || self->stepId_ != step) return;
                self->Notify("OnPatchDownloadProgress", [&](IUpdateListener& l) {
                    l.OnPatchDownloadProgress(fileName, progress, counter, total);
                });
            },
            -1, options);
        return;
    }
}

void UpdateManager::OnPatchAnswer(uint64_t step, const std::string& name, const Patch& patch,
                                  const std::optional<std::string>& error,
                                  const engine::HttpRequest& www) {
    if (!run_ || step != stepId_) return;
    ++stepId_;  // the transfer's last progress report comes after this; it is not news
    if (error) {
        FailRun(*error);
        return;
    }
    const auto& bytes = www.Bytes();
    if (!MD5Util::EqualIgnoreCase(MD5Util::GetMD5(bytes), patch.MD5)) {
        Warn("MD5 mismatch of " + name + "; not written");
        FailRun("MD5 mismatch: " + name);
        return;
    }
    if (!engine::FileUtil::CreateDirectories(DownloadDir()) ||
        !engine::FileUtil::WriteFileAtomic(DownloadDir() / name,
                                           std::span<const uint8_t>(bytes.data(), bytes.size()))) {
        FailRun("cannot write " + name);
        return;
    }
    run_->changed = true;
    const int counter = run_->counter;
    const int total = run_->total;
    Log("downloaded " + name + " (" + std::to_string(counter) + "/" + std::to_string(total) + ")");
    engine::Ref<UpdateManager> self(this);
    Notify("OnPatchDownloadProgress",
           [&](IUpdateListener& l) { l.OnPatchDownloadProgress(name, 1.0f, counter, total); });
    if (!self || !run_) return;
    local_->UpdatePatch(name, patch);
    if (!WriteLocalIndex()) {
        FailRun("cannot write the patch index");
        return;
    }
    Step();
}

void UpdateManager::FailRun(const std::string& error) {
    run_.reset();
    Warn("download run failed: " + error);
    Notify("OnPatchDownloadFail", [&](IUpdateListener& l) { l.OnPatchDownloadFail(error); });
}

void UpdateManager::FinishRun() {
    Run run = std::move(*run_);
    run_.reset();
    local_->Version = versionCode_;
    local_->PatchVersion = run.server.PatchVersion;
    if (!WriteLocalIndex()) {
        FailRun("cannot write the patch index");
        return;
    }
    ResManager::GetOrCreate().ReadDownloadDir();
    Log("download run finished");
    engine::Ref<UpdateManager> self(this);
    Notify("OnPatchDownloadFinish", [](IUpdateListener& l) { l.OnPatchDownloadFinish(); });
    if (!self) return;
    if (!run.changed || !recheckAllowed_) {
        Log(run.changed ? "checked again once already; not again" : "nothing changed; no check");
        return;
    }
    recheckAllowed_ = false;
    SendCheck();
}

// --- whole package ---

void UpdateManager::GoToMainUpdate() {
    if (!enabled_) return;
    UpdateManager* live = ins_.Get();
    if (!live || !live->mainPak_) return;
    const std::string& url = live->mainPak_->URL;
    if (!engine::OpenUrl::IsAllowed(url)) {
        Warn("the package address is not an http(s) address; not opened");
        return;
    }
    const bool opened = settings_.openUrl ? settings_.openUrl(url) : engine::OpenUrl::Open(url);
    if (!opened) Warn("the package address could not be opened");
}

}  // namespace kitbase::update
