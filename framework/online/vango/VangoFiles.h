#pragma once
// The platform client's files under "<data folder>/vango/". Every write replaces the file as a
// whole (temp file and rename); a file that does not parse as what it should hold is logged
// and moved aside ("<name>.corrupt-<unix seconds>"), so it is neither read again nor a crash.
// Event files are named by a Unix-seconds id; only all-digit names count as event files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "json/JArray.h"
#include "json/JObject.h"

namespace kitbase::vango {

class VangoFiles {
  public:
    static std::filesystem::path Folder();       // vango
    static std::filesystem::path EventFolder();  // vango/event
    static std::filesystem::path Param();        // vango/param
    static std::filesystem::path ConfigFile();   // vango/config
    static std::filesystem::path Session();      // vango/session
    static std::filesystem::path Pending();      // vango/event/pending
    static std::filesystem::path Event(int64_t id);

    static bool CreateFolders();

    // nullopt when the file is missing or had to be moved aside.
    static std::optional<json::JObject> ReadObject(const std::filesystem::path& file);
    static std::optional<json::JArray> ReadArray(const std::filesystem::path& file);

    static bool Write(const std::filesystem::path& file, const json::JToken& token);
    static bool WriteText(const std::filesystem::path& file, std::string_view text);
    static bool Remove(const std::filesystem::path& file);

    static std::vector<int64_t> EventIds();  // ascending
    static bool EventExists(int64_t id);
    // The first id from now upwards that names no event file.
    static int64_t NextFreeEventId(int64_t now);
};

}  // namespace kitbase::vango
