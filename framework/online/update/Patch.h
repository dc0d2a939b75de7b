#pragma once
// Patch: one patch file of the hot update, named by its file name in the download folder. A
// record without an MD5 orders the deletion of that file instead. PatchMap keeps records in
// the order the index lists them, which is the order a download run walks them in.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/JObject.h"

namespace kitbase::update {

class PatchMap;

struct Patch {
    int Version = 0;
    float Size = 0;   // the server's unit; only summed and shown
    std::string MD5;  // empty: delete the file of this name

    bool NeedDelete() const { return MD5.empty(); }

    // {"Version", "Size", "MD5"}, each defaulted when missing or of another kind.
    static Patch FromJson(const json::JObject& record);
    json::JObject ToJson() const;  // all three keys

    // Members that are objects become records, in member order; other members (none, null,
    // numbers, ...) are skipped.
    static PatchMap CreateDicFromJObj(const json::JObject& patches);
    static json::JObject DicToJObj(const PatchMap& patches);
};

class PatchMap {
  public:
    using Entry = std::pair<std::string, Patch>;

    const Patch* Find(std::string_view name) const;
    void Set(std::string_view name, const Patch& patch);  // replaces in place, else appends
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};

inline const Patch* PatchMap::Find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.first == name) return &e.second;
    }
    return nullptr;
}

inline void PatchMap::Set(std::string_view name, const Patch& patch) {
    for (Entry& e : entries_) {
        if (e.first == name) {
            e.second = patch;
            return;
        }
    }
    entries_.emplace_back(std::string(name), patch);
}

}  // namespace kitbase::update
