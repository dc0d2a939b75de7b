#pragma once
// Services: the registry of the meta-game's services, which live for the whole process.
// LoadServices creates and loads them once, in the order Ad, Today, Levels, Common, Sign, Spin
// (the profile sizes its records by the level count; every service may read Today).
//
// SaveServices is the game's one save path: the services in list order (the profile among
// them), then the data controller's play counters, then one commit of the preferences store,
// which also carries the settings (they are written to the store as they change). It runs when
// a level ends, when coins or props change hands, on pause and on focus loss, at quit, and once
// 60 s of game time after loading, so a kill loses at most the level in play.
//
// A stored value that cannot be read is kept aside by the reader and its service starts from
// its defaults (Utils::GetJson). A service whose Load throws all the same is logged and kept
// in its fresh-install state, the others still load, and it is never saved. The profile is not
// saved either when the level table failed (it would drop every star record).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/services/AdService.h"
#include "game/services/CommonService.h"
#include "game/services/IService.h"
#include "game/services/LevelsService.h"
#include "game/services/SignService.h"
#include "game/services/SpinService.h"
#include "game/services/TodayService.h"

namespace game {

class Services : public engine::Behaviour {
  public:
    static inline std::unique_ptr<AdService> Ad;
    static inline std::unique_ptr<TodayService> Today;
    static inline std::unique_ptr<LevelsService> Levels;
    static inline std::unique_ptr<CommonService> Common;
    static inline std::unique_ptr<SignService> Sign;
    static inline std::unique_ptr<SpinService> Spin;

    struct Entry {
        IService* service = nullptr;
        std::string name;
        bool savable = true;  // false once its Load (or one it depends on) failed
    };
    static inline std::vector<Entry> ServiceList;  // the services to save, in creation order

    static void LoadServices();  // the one-time set-up; later calls do nothing
    static void SaveServices();  // the one save path (above); failures are logged
    static bool IsLoaded() { return setUp_; }
    static void Reset();  // drops every service so the next LoadServices sets up again (tests)

  protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    template <class T>
    static bool AddService(std::unique_ptr<T>& slot, const char* name);

    static inline bool setUp_ = false;
};

}  // namespace game
