/*
 * Maps the client's stored values and event files to paths in the data folder, and reads and
 * writes them as JSON. Reads go through ReadToken, which hands back a value only if it has the
 * expected shape and otherwise gets the file out of the way. Event files are named by their id
 * alone, so EventIds can rebuild the list from the folder, and NextFreeEventId can pick an unused
 * name.
 */
#include "framework/online/vango/VangoFiles.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileUtil.h"
#include "json/JsonException.h"

namespace kitbase::vango {
namespace {

// Up to 18 digits, so every id fits an int64 with room to count upwards; no leading zero, so
// the name is exactly the id's text and the file can be found again by its id.
std::optional<int64_t> ParseEventId(std::string_view name) {
    if (name.empty() || name.size() > 18) return std::nullopt;
    if (name.size() > 1 && name[0] == '0') return std::nullopt;
    // This also skips the pending list, which lies in the same folder under a name that is not a
    // number.
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int64_t id = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

std::optional<json::JToken> ReadToken(const std::filesystem::path& file, bool wantObject) {
    std::optional<std::string> text = engine::FileUtil::ReadTextFile(file);
    // A file that can't be read, such as one not written yet, gives no value and no warning.
    if (!text) return std::nullopt;
    std::optional<json::JToken> token;
    try {
        token = json::JToken::Parse(*text);
    } catch (const json::JsonException&) {
        token.reset();
    }
    if (token && (wantObject ? token->IsObject() : token->IsArray())) return token;
    engine::Log::Warning("[VangoCenter] " + file.filename().string() + " is no JSON " +
                         (wantObject ? "object" : "array") + "; moved aside");
    // If the file can't be moved it is deleted; left in place, it would fail again on every read,
    // and NextBatch would meet it at each upload.
    if (!engine::FileUtil::MoveAside(file, "corrupt")) engine::FileUtil::Remove(file);
    return std::nullopt;
}

}  // namespace

std::filesystem::path VangoFiles::Folder() {
    return engine::DataFolder::Path() / "vango";
}
std::filesystem::path VangoFiles::EventFolder() {
    return Folder() / "event";
}
std::filesystem::path VangoFiles::Param() {
    return Folder() / "param";
}
std::filesystem::path VangoFiles::ConfigFile() {
    return Folder() / "config";
}
std::filesystem::path VangoFiles::Session() {
    return Folder() / "session";
}
std::filesystem::path VangoFiles::Pending() {
    return EventFolder() / "pending";
}
std::filesystem::path VangoFiles::Event(int64_t id) {
    // The counterpart of ParseEventId: an id of 1000 gives the name "1000", which parses back to
    // 1000.
    return EventFolder() / std::to_string(id);
}

bool VangoFiles::CreateFolders() {
    return engine::FileUtil::CreateDirectories(EventFolder());
}

std::optional<json::JObject> VangoFiles::ReadObject(const std::filesystem::path& file) {
    std::optional<json::JToken> token = ReadToken(file, true);
    if (!token) return std::nullopt;
    return token->AsObject();
}

std::optional<json::JArray> VangoFiles::ReadArray(const std::filesystem::path& file) {
    std::optional<json::JToken> token = ReadToken(file, false);
    if (!token) return std::nullopt;
    return token->AsArray();
}

bool VangoFiles::Write(const std::filesystem::path& file, const json::JToken& token) {
    return WriteText(file, token.ToString());
}

bool VangoFiles::WriteText(const std::filesystem::path& file, std::string_view text) {
    // The folder is made again on each write, so writing still works if it was removed while the
    // game runs.
    if (!engine::FileUtil::CreateDirectories(file.parent_path())) return false;
    return engine::FileUtil::WriteFileAtomic(file, text);
}

bool VangoFiles::Remove(const std::filesystem::path& file) {
    return engine::FileUtil::Remove(file);
}

std::vector<int64_t> VangoFiles::EventIds() {
    std::vector<int64_t> ids;
    for (const std::string& name : engine::FileUtil::ListFiles(EventFolder())) {
        if (auto id = ParseEventId(name)) ids.push_back(*id);
    }
    // Sorted as numbers, since as text "10" would come before "9". The event log relies on the
    // ascending order: it takes the last id as the newest file, uploads the first, and stops its
    // clean-up at the current one.
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool VangoFiles::EventExists(int64_t id) {
    std::error_code ec;
    // The error_code overload does not throw; a failed query reads as "does not exist".
    return std::filesystem::exists(Event(id), ec);
}

int64_t VangoFiles::NextFreeEventId(int64_t now) {
    // A negative time becomes 0, because a name with a minus sign would not parse back. If a file
    // for this second exists the id counts upwards: with 1000 and 1001 taken, the result is 1002.
    // The file itself is not created here, so the id is only reserved once something is written to
    // it.
    int64_t id = std::max<int64_t>(now, 0);
    while (EventExists(id)) ++id;
    return id;
}

}  // namespace kitbase::vango
