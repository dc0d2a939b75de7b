#pragma once
// TableData: the wallpapers (skins) and tile-picture sets (themes) a player may pick. One row of
// the packaged "SkinUnlock" table gives one id to a skin and a theme; both unlock when the row's
// level is won (0: from the start) or after a rewarded video. The unlock maps are stored as plain
// JSON text under "skin_key" and "theme_key" and written the moment they change; the ids in use
// are enciphered ints. Statistics go out only when an entry turns from locked to unlocked.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "json/JObject.h"
#include "json/JToken.h"
#include "game/services/TableFaults.h"

namespace game {

struct SkinAndThemeData {
    int unlock_level = 0;
    std::string skin_name;
    std::string theme_name;
};

struct SkinInfo {
    int SkinId = 0;
    int unlockLevel = 0;
    std::string SkinName;
    bool isUnlock = false;
    bool isCurrentSelect = false;
};

struct ThemeInfo {
    int TemeId = 0;
    int unlockLevel = 0;
    std::string TemeName;
    bool isUnlock = false;
    bool isCurrentUse = false;
};

enum class GuideStepType { Revert = 0, Tips = 1, Refresh = 2 };

class TableData {
  public:
    static constexpr const char* kTable = "SkinUnlock";
    static constexpr const char* kSkinKey = "skin_key";
    static constexpr const char* kThemeKey = "theme_key";
    static constexpr const char* kCurSkinKey = "CurUseSkinId";
    static constexpr const char* kCurThemeKey = "CurUseThemeId";
    static constexpr int kPageSize = 9;  // cells on one picker page

    struct Row {
        int id = 0;
        SkinAndThemeData data;
    };
    using StatSink = std::function<void(const std::string& id, kitbase::json::JObject parameters)>;

    // Checks the whole table; with no fault fills rows (table order) and answers true.
    static bool Parse(const kitbase::json::JToken& table, std::vector<Row>& rows,
                      TableFaults& faults);
    // The rows used when the packaged table is missing or faulty: set 0, open from the start.
    static std::vector<Row> DefaultRows();

    // Reads "SkinUnlock" and the stored maps; levels below nextLevel count as won. Replaces
    // the current instance.
    static TableData& Load(int nextLevel, StatSink stat = {});
    // As Load, with the given rows in place of the packaged table. No sink: the game's statistics.
    static TableData& Use(std::vector<Row> rows, int nextLevel, StatSink stat = {});
    static TableData* Ins() { return ins_.get(); }
    static void Reset() { ins_.reset(); }

    TableData(std::vector<Row> rows, int nextLevel, StatSink stat);

    const std::vector<Row>& Rows() const { return rows_; }
    const std::map<int, SkinAndThemeData>& skin_And_theme_data() const { return data_; }
    bool IsSkinUnlock(int id) const;
    bool IsThemeUnlock(int id) const;

    int CurUseSkinId() const;
    void SetCurUseSkinId(int id);
    int CurUseThemeId() const;
    void SetCurUseThemeId(int id);

    void UnlockSkinByLevel(int levelId);
    void UnlockThemeByLevel(int levelId);
    void SetSkinUnlock(int id);   // after a video; an unknown id is ignored
    void SetThemeUnlock(int id);

    void RefreshSkinData(int curUseId);
    void RefreshThemeData(int curUseId);
    const std::vector<SkinInfo>& SkinInfos() const { return _SkinInfos; }
    const std::vector<ThemeInfo>& ThemeInfos() const { return _ThemeInfos; }
    const std::vector<std::vector<SkinInfo>>& SkinGridDatas() const { return _SkinGridDatas; }
    const std::vector<std::vector<ThemeInfo>>& ThemeGridDatas() const { return _ThemeGridDatas; }

    // Pages of kPageSize entries; there is always at least one page, empty for no entries.
    template <class T>
    static std::vector<std::vector<T>> SplitPages(const std::vector<T>& list) {
        std::vector<std::vector<T>> pages;
        for (size_t at = 0; at < list.size(); at += kPageSize)
            pages.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(at),
                               list.begin() + static_cast<std::ptrdiff_t>(
                                                  std::min(list.size(), at + kPageSize)));
        if (pages.empty()) pages.emplace_back();
        return pages;
    }

    void InjectGuidePosRect(const std::vector<engine::Rect>& targets);
    std::optional<engine::Rect> GetGuideTargetRect(GuideStepType step) const;

  private:
    using StateMap = std::map<int, bool>;
    StateMap ReadState(const char* key, int nextLevel) const;
    StateMap Defaults(int nextLevel) const;
    static void Write(const char* key, const StateMap& map);
    // Unlocks one entry; raises the statistic and stores the map only when it was locked.
    void Unlock(StateMap& map, const char* key, int id, const char* stat, const char* how);

    std::vector<Row> rows_;
    std::map<int, SkinAndThemeData> data_;
    StateMap _skin_state;
    StateMap _theme_state;
    StatSink stat_;
    std::vector<SkinInfo> _SkinInfos;
    std::vector<ThemeInfo> _ThemeInfos;
    std::vector<std::vector<SkinInfo>> _SkinGridDatas;
    std::vector<std::vector<ThemeInfo>> _ThemeGridDatas;
    std::map<GuideStepType, engine::Rect> _guide_target;

    static inline std::unique_ptr<TableData> ins_;
};

}  // namespace game
