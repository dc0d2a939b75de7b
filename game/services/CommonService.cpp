/*
 * Turns the stored profile into fields, level records and item counts, and back into JSON. Loading
 * and starting fresh both pass through Apply, which forces the numbers into range. Wins come in
 * through SetLevel, while item changes go through ChangeItemAmount, which updates the count,
 * raises the kind's callbacks and then has the registry save. The levels service must be loaded
 * first, because its count decides how many level records exist.
 */
#include "game/services/CommonService.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Utils.h"
#include "game/puzzle/DataController.h"
#include "game/services/GameEvents.h"
#include "game/services/LevelsService.h"
#include "game/services/Services.h"

namespace game {

using kitbase::json::JObject;
using kitbase::security::PlayerPrefsAES;

namespace {
// Stored numbers come from outside; sums never wrap.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

// Without a levels service the count is 0; Apply then builds no level records and holds Level at
// 1.
int CommonService::LevelCountOfService() {
    return Services::Levels ? Services::Levels->TotalLevel() : 0;
}

void CommonService::Load() {
    Load(LevelCountOfService());
}

void CommonService::Load(int totalLevel) {
    JObject info = ui::Utils::GetJson(kInfoKey, kitbase::json::JType::Object).OptObject();
    Apply(info, totalLevel);
    // Kept under its own key: Save does not write this flag, SetGuideState does.
    GuideDone = PlayerPrefsAES::GetBoolOrDefault(kGuideKey, false);
}

// The assignment also drops the registered item callbacks and restarts their ids, so listeners
// have to be added afterwards. The empty object makes Apply use its fallback for each key.
void CommonService::LoadDefaults() {
    *this = CommonService();
    Apply(JObject(), LevelCountOfService());
}

void CommonService::Apply(const JObject& info, int totalLevel) {
    Level = info["Level"].OptInt(1);
    GiftBox = info["GiftBox"].OptBool(false);
    Money = std::max(0, info["Money"].OptInt(0));
    WatchNum = std::max(0, info["WatchNum"].OptInt(0));
    // A stored level outside the table would index a level that does not exist.
    const int highest = std::max(1, totalLevel + 1);
    // One past the last level is valid, because SetLevel moves Level there once the last level is
    // won. With 20 levels, 21 stays, 25 becomes 21 and 0 becomes 1.
    if (Level < 1 || Level > highest) {
        engine::Log::Warning("[Common] stored level " + std::to_string(Level) + " is outside 1.." +
                             std::to_string(highest) + "; kept within");
        Level = std::clamp(Level, 1, highest);
    }
    // The sum is rebuilt from the records and not stored, so the two cannot disagree after a load.
    TotalStar = 0;
    _leveInfoDict.clear();
    for (int level = 1; level <= totalLevel; ++level) {
        const int stars = std::max(0, info[std::to_string(level)].OptInt(0));
        TotalStar = SaturatingAdd(TotalStar, stars);
        _leveInfoDict.emplace(level, LeveInfo(level, stars));
    }
    _itemAmount.clear();
    for (ItemType type : kAllItemTypes) {
        // The starting amount applies only when the profile has no number for the kind: a missing
        // "Tips" gives 5, a stored 0 stays 0 and a stored -3 becomes 0.
        _itemAmount[type] = std::max(0, info[ItemTypeName(type)].OptInt(ItemDefaultNum(type)));
        // Callbacks that are already registered stay, so loading again does not detach listeners.
        _itemChange[type];  // raising a kind nobody listens to is a no-op
    }
}

// The keys must match those Apply reads; level records use the plain level number as key.
void CommonService::Save() {
    JObject info;
    info.Add("Level", Level);
    info.Add("GiftBox", GiftBox);
    info.Add("Money", Money);
    info.Add("WatchNum", WatchNum);
    for (const auto& [level, record] : _leveInfoDict)
        info.Add(std::to_string(level), record.StarCount);
    for (ItemType type : kAllItemTypes) info.Add(ItemTypeName(type), GetItemAmount(type));
    ui::Utils::SaveJson(kInfoKey, info);
}

// These are copies: changing one does not touch the profile or TotalStar.
std::vector<LeveInfo> CommonService::LeveInfos() const {
    std::vector<LeveInfo> out;
    out.reserve(_leveInfoDict.size());
    for (const auto& [level, record] : _leveInfoDict) out.push_back(record);
    return out;
}

void CommonService::SetLevel(int level, int star) {
    auto it = _leveInfoDict.find(level);
    if (it == _leveInfoDict.end()) {
        engine::Log::Error("[Common] level " + std::to_string(level) +
                           " has no record; its stars are not kept");
        return;
    }
    // SetStar returns only the improvement, so a replay is not counted twice: 2 stars and then 3
    // add 1, a later 1 adds 0.
    TotalStar = SaturatingAdd(TotalStar, it->second.SetStar(std::max(0, star)));
    // Winning an earlier level again does not move progress back: with Level at 8, winning 3 keeps
    // 8 and winning 8 gives 9.
    if (level >= Level) Level = level + 1;
}

int CommonService::GetItemAmount(ItemType type) const {
    auto it = _itemAmount.find(type);
    return it == _itemAmount.end() ? 0 : it->second;
}

void CommonService::ChangeItemAmount(ItemType type, int amount) {
    auto it = _itemAmount.find(type);
    if (it == _itemAmount.end()) {
        engine::Log::Error("[Common] item kind " + std::to_string(static_cast<int>(type)) +
                           " is unknown; nothing changed");
        return;
    }
    // Stored before the callbacks run, so they read the new count. Holding 5 and changing by -8
    // gives 0.
    it->second = std::max(0, SaturatingAdd(it->second, amount));
    RaiseItemChange(type);
    // Coins and props that change hands are on disk before anything else can happen.
    if (Services::Common.get() == this) Services::SaveServices();
}

void CommonService::ConsumeItem(ItemType type, int amount,
                                const std::function<void(bool)>& onDone) {
    // A negative amount would grant items through a spending path.
    if (amount < 0 || GetItemAmount(type) < amount) {
        if (onDone) onDone(false);
        return;
    }
    // The amount lies between 0 and what is held, so the negation cannot overflow and nothing is
    // cut off at 0. An amount of 0 succeeds too, and still raises the callbacks.
    ChangeItemAmount(type, -amount);
    if (onDone) onDone(true);
}

int CommonService::ItemDefaultNum(ItemType type) {
    switch (type) {
        case ItemType::Tips:
        case ItemType::Refresh:
        case ItemType::Revoke:
            return 5;
        default:
            return 0;
    }
}

int CommonService::AddItemChange(ItemType type, std::function<void()> callback) {
    // One counter serves all kinds, but removal needs the same kind as well as the id.
    const int id = nextCallbackId_++;
    _itemChange[type][id] = std::move(callback);
    return id;
}

void CommonService::RemoveItemChange(ItemType type, int id) {
    auto it = _itemChange.find(type);
    if (it != _itemChange.end()) it->second.erase(id);
}

void CommonService::RaiseItemChange(ItemType type) {
    auto it = _itemChange.find(type);
    if (it == _itemChange.end()) return;
    // A counter may remove itself while the change is raised.
    std::vector<std::function<void()>> callbacks;
    // Copies keep the loop and the running callable valid when a callback changes the map. One
    // removed by an earlier callback still runs in this round.
    for (const auto& [id, cb] : it->second) callbacks.push_back(cb);
    for (const auto& cb : callbacks)
        if (cb) cb();
}

bool CommonService::SetMoney() {
    if (engine::Random::Value() >= 0.3) return false;
    const PigCongig& config = DataController::Instance()->GetPigCongig();
    if (Money >= config.Level2) return false;
    // The last gain may be cut short: with a Level2 of 100 and a gain of 8, 95 becomes 100. After
    // that the check above returns false and no event is raised.
    Money = std::min(SaturatingAdd(Money, config.CoinFromEliminate), config.Level2);
    GameEvents::Trigger("AddPigMoney");
    return true;
}

void CommonService::SetGuideState() {
    if (GuideDone) return;
    GuideDone = true;
    PlayerPrefsAES::SetBool(kGuideKey, true);
}

}  // namespace game
