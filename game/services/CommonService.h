#pragma once
// CommonService: the player's profile. The next level, the best stars per level and their sum,
// coins and props with per-kind change callbacks, the piggy-bank balance and video count, the
// gift and guide flags. Stored as "CommonInfo" (JSON) and "GuideDone" in the enciphered
// preferences; loaded after the level table, which sizes the per-level records.

#include <functional>
#include <map>
#include <vector>

#include "game/services/IService.h"
#include "game/services/ItemType.h"
#include "game/services/LeveInfo.h"
#include "json/JObject.h"

namespace game {

class CommonService : public IService {
  public:
    static constexpr const char* kInfoKey = "CommonInfo";
    static constexpr const char* kGuideKey = "GuideDone";

    bool GiftBox = false;  // the home screen's gift has been taken
    int Level = 1;         // next level to play
    int TotalStar = 0;     // sum of the best stars
    bool GuideDone = false;
    int Money = 0;     // piggy-bank balance (not coins)
    int WatchNum = 0;  // piggy-bank videos since the last withdrawal

    // Reads the stored profile for the level count of the levels service. A stored text that
    // cannot be read is kept aside (Utils::GetJson) and the profile starts fresh.
    void Load() override;
    void Load(int totalLevel);
    void LoadDefaults() override;  // a fresh install for the levels service's count
    void Save() override;

    std::vector<LeveInfo> LeveInfos() const;  // ascending level
    // Records the stars of a won level; a level without a record is logged and ignored.
    void SetLevel(int level, int star);

    int GetItemAmount(ItemType type) const;  // 0 for a kind without an entry
    // Adds a signed amount, kept within 0..INT_MAX, then raises the kind's callbacks; the
    // registry's profile then saves the game (Services::SaveServices).
    void ChangeItemAmount(ItemType type, int amount);
    // All or nothing: onDone(false) and no change when the player holds less (or amount < 0).
    void ConsumeItem(ItemType type, int amount, const std::function<void(bool)>& onDone);
    static int ItemDefaultNum(ItemType type);
    int AddItemChange(ItemType type, std::function<void()> callback);  // returns an id
    void RemoveItemChange(ItemType type, int id);

    // After each elimination: with chance 0.3 the piggy bank gains CoinFromEliminate, up to
    // Level2; true (and the event "AddPigMoney") when it did.
    bool SetMoney();
    void SetWatchNum() { ++WatchNum; }
    void SetGuideState();  // marks the guide done and stores it at once, the first time

  private:
    void Apply(const kitbase::json::JObject& info, int totalLevel);
    void RaiseItemChange(ItemType type);
    static int LevelCountOfService();

    std::map<int, LeveInfo> _leveInfoDict;
    std::map<ItemType, int> _itemAmount;
    std::map<ItemType, std::map<int, std::function<void()>>> _itemChange;
    int nextCallbackId_ = 1;
};

}  // namespace game
