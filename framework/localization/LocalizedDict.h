#pragma once
// The shared key-to-text dictionary, filled from the packaged (or downloaded) dictionary files
// "TarnText", "ScriptText" and "UIPrefabText" of the current language (see assets/README.md).
// Start-up loads them in that order, so a later file wins a duplicate key.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kitbase::localization {

class LocalizedDict {
  public:
    static LocalizedDict& Ins();

    // Merges the dictionary file of that name (found through LResources: language folder,
    // "en/", plain path): a JSON object of key to text. A duplicate key logs an error and the
    // new text wins. A missing file logs an error and changes nothing; so does a file that is
    // no JSON object, and a member that is no text is logged and skipped.
    void Load(std::string_view name);
    void UnLoad() { Dict.clear(); }
    // The text of key, formatted with args when there are any, "$$$" turned into CR LF; a
    // missing or empty text logs an error and gives the key.
    std::string Localized(std::string_view key, std::span<const std::string> args) const;

    std::unordered_map<std::string, std::string> Dict;
};

}  // namespace kitbase::localization
