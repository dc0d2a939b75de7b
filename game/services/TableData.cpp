/*
 * Loads the skin and theme table, keeps which ids are unlocked and prepares the pages the pickers
 * show. Load falls back to the default rows on a faulty table and passes on to Use, which builds
 * the single current instance; its constructor merges the stored unlock maps with the table.
 * Unlocks by level and by video all go through Unlock, which stores and reports the change. The
 * picker lists are snapshots, rebuilt only by the Refresh methods.
 */
#include "game/services/TableData.h"

#include <exception>
#include <set>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "json/ExtensionMethods.h"
#include "client/StatEvent.h"
#include "game/services/TableRow.h"

namespace game {

using kitbase::security::PlayerPrefsAES;

// Collects the rows locally and moves them out only when no fault was added. Checks on the values
// do not end a row's reading, so one row can report several faults.
bool TableData::Parse(const kitbase::json::JToken& table, std::vector<Row>& rows,
                      TableFaults& faults) {
    const size_t before = faults.Messages().size();
    std::vector<Row> read;
    std::set<int> ids;
    for (const TableRow& row : TableRows::Of(table, kTable, faults)) {
        auto id = row.Int(0, "id");
        auto level = row.Int(1, "unlock_level");
        auto skin = row.Text(2, "skin_name");
        auto theme = row.Text(3, "theme_name");
        if (!id || !level || !skin || !theme) continue;
        if (*id < 0) row.Fault("the id must not be negative");
        if (*level < 0) row.Fault("unlock_level must not be negative");
        if (!ids.insert(*id).second) row.Fault("id " + std::to_string(*id) + " occurs twice");
        read.push_back(Row{*id, SkinAndThemeData{*level, *skin, *theme}});
    }
    // Reported only when nothing else was, so a table whose rows all failed is not also called
    // empty.
    if (read.empty() && faults.Messages().size() == before) faults.Add("the table has no row");
    if (faults.Messages().size() != before) return false;
    rows = std::move(read);
    return true;
}

std::vector<TableData::Row> TableData::DefaultRows() {
    return {Row{0, SkinAndThemeData{0, "skin_0", "theme_0"}}};
}

TableData& TableData::Load(int nextLevel, StatSink stat) {
    std::vector<Row> rows;
    TableFaults faults(kTable);
    std::optional<std::string> text = engine::Assets::ReadText(kTable);
    std::optional<kitbase::json::JToken> table;
    if (!text) {
        faults.Add("the table is missing");
    } else if (!(table = kitbase::json::JToken::Parse(*text))) {
        faults.Add("the table is no JSON");
    }
    // Without a parsed table the reason is already in faults and Parse is not called; otherwise
    // Parse adds its own.
    if (!table || !Parse(*table, rows, faults)) {
        for (const std::string& m : faults.Messages()) engine::Log::Error("[Skins] " + m);
        engine::Log::Error("[Skins] the skin and theme table is refused; only set 0 is offered");
        rows = DefaultRows();
    }
    return Use(std::move(rows), nextLevel, std::move(stat));
}

TableData& TableData::Use(std::vector<Row> rows, int nextLevel, StatSink stat) {
    if (!stat) {
        stat = [](const std::string& id, kitbase::json::JObject parameters) {
            gameclient::StatEvent(id).Trigger(std::move(parameters));
        };
    }
    // Destroys the previous instance, so references and pointers from earlier Load, Use or Ins
    // calls end here.
    ins_ = std::make_unique<TableData>(std::move(rows), nextLevel, std::move(stat));
    return *ins_;
}

TableData::TableData(std::vector<Row> rows, int nextLevel, StatSink stat)
    : rows_(std::move(rows)), stat_(std::move(stat)) {
    // ReadState builds its defaults from rows_, which the initializer list has already filled.
    for (const Row& r : rows_) data_[r.id] = r.data;
    _skin_state = ReadState(kSkinKey, nextLevel);
    _theme_state = ReadState(kThemeKey, nextLevel);
}

// The entries a player at nextLevel has earned by level alone. With nextLevel 5, rows of level 0
// and 4 are open and a row of level 5 is locked, as that level is not won yet.
TableData::StateMap TableData::Defaults(int nextLevel) const {
    StateMap map;
    for (const Row& r : rows_)
        map[r.id] = r.data.unlock_level == 0 || r.data.unlock_level < nextLevel;
    return map;
}

// Gives the stored map, completed with the ids it lacks. Without a stored map, or with an
// unreadable one, the defaults take its place and are written back at once.
TableData::StateMap TableData::ReadState(const char* key, int nextLevel) const {
    const StateMap defaults = Defaults(nextLevel);
    StateMap map;
    bool changed = false;
    if (!engine::Prefs::HasKey(key)) {
        map = defaults;
        changed = true;
    } else {
        try {
            map = kitbase::json::ExtensionMethods::DictFromJson_Int_Bool(engine::Prefs::GetString(key));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[Skins] stored \"") + key + "\" cannot be read (" +
                               e.what() + "); the won levels' entries are unlocked again");
            map = defaults;
            changed = true;
        }
    }
    // emplace never overwrites, so a stored entry wins over its default: an id opened by video
    // stays open although its level is not won. Only ids new to the table are added, and stored
    // ids that left the table are kept.
    for (const auto& [id, open] : defaults) {
        if (map.emplace(id, open).second) changed = true;
    }
    if (changed) Write(key, map);
    return map;
}

// Replaces the whole map under the key and commits the store; a failed commit is logged, and the
// map in memory stays as it is.
void TableData::Write(const char* key, const StateMap& map) {
    engine::Prefs::SetString(key,
                             kitbase::json::JToken(kitbase::json::ExtensionMethods::DictToJson_Int_Bool(map))
                                 .ToString());
    if (!engine::Prefs::Save()) engine::Log::Error(std::string("[Skins] \"") + key + "\" was not saved");
}

bool TableData::IsSkinUnlock(int id) const {
    auto it = _skin_state.find(id);
    return it != _skin_state.end() && it->second;
}

bool TableData::IsThemeUnlock(int id) const {
    auto it = _theme_state.find(id);
    return it != _theme_state.end() && it->second;
}

int TableData::CurUseSkinId() const { return PlayerPrefsAES::GetIntOrDefault(kCurSkinKey, 0); }
// The id is stored as given, without a check that it exists or is unlocked.
void TableData::SetCurUseSkinId(int id) {
    PlayerPrefsAES::SetInt(kCurSkinKey, id);
    engine::Prefs::Save();
}
int TableData::CurUseThemeId() const { return PlayerPrefsAES::GetIntOrDefault(kCurThemeKey, 0); }
void TableData::SetCurUseThemeId(int id) {
    PlayerPrefsAES::SetInt(kCurThemeKey, id);
    engine::Prefs::Save();
}

// An unknown or already open id changes nothing, so repeated calls send no second statistic. The
// map is stored before the statistic goes out, whose one parameter is named by how and holds the
// id, such as {"AD": 3}.
void TableData::Unlock(StateMap& map, const char* key, int id, const char* stat, const char* how) {
    auto it = map.find(id);
    if (it == map.end() || it->second) return;
    it->second = true;
    Write(key, map);
    if (stat_) stat_(stat, kitbase::json::JObject{{how, id}});
}

// Matches the level exactly and does not catch up on lower ones; those are covered by Defaults
// when an id first enters the map. Several rows may share a level, and each is unlocked.
void TableData::UnlockSkinByLevel(int levelId) {
    for (const Row& r : rows_) {
        if (r.data.unlock_level == levelId) Unlock(_skin_state, kSkinKey, r.id, "Unlock_Wallpaper", "Auto");
    }
}

void TableData::UnlockThemeByLevel(int levelId) {
    for (const Row& r : rows_) {
        if (r.data.unlock_level == levelId)
            Unlock(_theme_state, kThemeKey, r.id, "Unlock_SquareTheme", "Auto");
    }
}

void TableData::SetSkinUnlock(int id) { Unlock(_skin_state, kSkinKey, id, "Unlock_Wallpaper", "AD"); }
void TableData::SetThemeUnlock(int id) {
    Unlock(_theme_state, kThemeKey, id, "Unlock_SquareTheme", "AD");
}

// Rebuilds the list in table order, then cuts it into pages. Both are copies, so a later unlock or
// change of the skin in use shows only after another call.
void TableData::RefreshSkinData(int curUseId) {
    _SkinInfos.clear();
    for (const Row& r : rows_)
        _SkinInfos.push_back(
            SkinInfo{r.id, r.data.unlock_level, r.data.skin_name, IsSkinUnlock(r.id), r.id == curUseId});
    // 20 entries give pages of 9, 9 and 2.
    _SkinGridDatas = SplitPages(_SkinInfos);
}

void TableData::RefreshThemeData(int curUseId) {
    _ThemeInfos.clear();
    for (const Row& r : rows_)
        _ThemeInfos.push_back(ThemeInfo{r.id, r.data.unlock_level, r.data.theme_name,
                                        IsThemeUnlock(r.id), r.id == curUseId});
    _ThemeGridDatas = SplitPages(_ThemeInfos);
}

// Targets are matched by position: first Revert, then Tips, then Refresh. A shorter list leaves
// the remaining steps without a rectangle, even if an earlier call had set them, and extra targets
// are ignored.
void TableData::InjectGuidePosRect(const std::vector<engine::Rect>& targets) {
    _guide_target.clear();
    const GuideStepType steps[] = {GuideStepType::Revert, GuideStepType::Tips, GuideStepType::Refresh};
    for (size_t i = 0; i < 3 && i < targets.size(); ++i) _guide_target[steps[i]] = targets[i];
}

// A step that got no target in the last injection gives nullopt, not an empty rectangle.
std::optional<engine::Rect> TableData::GetGuideTargetRect(GuideStepType step) const {
    auto it = _guide_target.find(step);
    if (it == _guide_target.end()) return std::nullopt;
    return it->second;
}

}  // namespace game
