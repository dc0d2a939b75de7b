/*
 * Creates the services, loads each one behind its own guard and saves them through a common list.
 * The state is static; the component on the persistent node exists to receive the pause, focus and
 * quit callbacks, which lead to SaveServices. An entry's savable flag, settled while loading,
 * decides whether that service is ever written.
 */
#include "game/services/Services.h"

#include <exception>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/puzzle/DataController.h"
#include "game/services/MiscConfig.h"
#include "game/services/TableData.h"
#include "game/services/TableFaults.h"
#include "game/services/Timer.h"

namespace game {

// Fills the slot, loads the service and answers whether Load succeeded. After a throw the service
// still exists, with its defaults, but its entry is marked not savable.
template <class T>
bool Services::AddService(std::unique_ptr<T>& slot, const char* name) {
    slot = std::make_unique<T>();
    bool loaded = true;
    try {
        slot->Load();
    } catch (const std::exception& e) {
        loaded = false;
        engine::Log::Error(std::string("[Services] ") + name + " did not load (" + e.what() +
                           "); it keeps its defaults and is not saved");
        // A Load that threw midway may have set some fields, so the defaults go into a new object.
        slot = std::make_unique<T>();
        try {
            slot->LoadDefaults();
        } catch (const std::exception& inner) {
            engine::Log::Error(std::string("[Services] ") + name + " has no defaults either (" +
                               inner.what() + ")");
        }
    }
    // The list keeps a raw pointer into the slot, so the slot must not be refilled while its entry
    // is listed.
    if constexpr (std::is_base_of_v<IService, T>) {
        ServiceList.push_back(Entry{slot.get(), name, loaded});
    }
    return loaded;
}

void Services::LoadServices() {
    if (setUp_) return;
    // Set before the loading starts, so a call made from within a service's Load returns at once.
    setUp_ = true;
    ServiceList.clear();
    engine::Node* holder = engine::Node::Create("Services[auto]");
    holder->AddComponent<Services>();
    engine::SceneManager::DontDestroyOnLoad(holder);

    AddService(Ad, "Ad");
    AddService(Today, "Today");
    const bool levelsLoaded = AddService(Levels, "Levels");
    AddService(Common, "Common");
    if (!levelsLoaded) {
        for (Entry& e : ServiceList) {
            if (e.service == Common.get() && e.savable) {
                e.savable = false;
                engine::Log::Error(
                    "[Services] Common is not saved this run: without the level table it "
                    "would drop the stored stars");
            }
        }
    }
    TableData::Load(Common ? Common->Level : 1);
    AddService(Sign, "Sign");
    AddService(Spin, "Spin");
    // Checked now, so a faulty table shows at start-up, not at the first screen reading it.
    try {
        MiscConfig::Load();
    } catch (const TableError&) {
        // Logged by row; every later use reports the same fault.
    }

    Timer::Schedule([] { SaveServices(); }, 60.0f, false);
}

void Services::SaveServices() {
    for (const Entry& e : ServiceList) {
        if (!e.savable || !e.service) continue;
        // Guarded one by one, so a service that throws does not keep the later ones from saving.
        try {
            e.service->Save();
        } catch (const std::exception& ex) {
            engine::Log::Error("[Services] " + e.name + " did not save (" + ex.what() + ")");
        }
    }
    // The play counters must be handed over before the commit below, or they would miss it.
    if (DataController* data = DataController::Current()) data->Save();
    // Failures are logged by the store, which also tells the player once.
    engine::Prefs::Save();
}

void Services::Reset() {
    // Cleared first, because the entries point into the services destroyed next.
    ServiceList.clear();
    Ad.reset();
    Today.reset();
    Levels.reset();
    Common.reset();
    Sign.reset();
    Spin.reset();
    TableData::Reset();
    setUp_ = false;
}

void Services::OnApplicationPause(bool paused) {
    if (paused) SaveServices();
}

void Services::OnApplicationFocus(bool focused) {
    if (!focused) SaveServices();
}

void Services::OnApplicationQuit() {
    SaveServices();
}

}  // namespace game
