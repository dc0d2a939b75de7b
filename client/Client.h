#pragma once
// Client: the one long-lived object through which the game reaches its host platform. It lives
// on the scene object "Client" (kept across scene loads), owns the configuration and the eight
// modules, starts them strictly one after another (Init), then readies them all (Ready), and
// restarts the game. Every part of the game reaches it through Client::Ins().

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace gameclient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class WordFilterModule;

class Client : public engine::Behaviour {
  public:
    // Makes the "Client" scene object (kept across scene loads) with this component, whose
    // configuration loads as it wakes, and makes it the instance.
    static Client* Create();
    static Client* Ins();    // null before Create and after the client is destroyed
    static bool IsInited();  // an instance exists and has finished Init

    // Adds the modules and starts them; cb runs once all are ready (Inited is still false
    // while it runs). A module that never finishes its Init stops the start-up there.
    void Init(std::function<void()> cb);
    // NativeModule, EventModule, AdsModule, AnalytcsModule, LoginModule, IAPModule,
    // NotificationModule, WordFilterModule: each in its field and in modList.
    void AddModules();
    template <class T>
    void AddModule(T*& module);

    // Destroys every root of the loaded scenes and the client, then loads "Menu", whose
    // start-up makes a new client. Roots kept across scene loads (services, scheduler) stay.
    static void RestartGame();
    void Destroy();  // destroys the client's scene object

    bool Inited = false;
    std::vector<BaseModule*> modList;
    std::unique_ptr<ClientConfig> Config;
    NativeModule* Native = nullptr;
    EventModule* Event = nullptr;
    AdsModule* Ads = nullptr;
    AnalytcsModule* Analytcs = nullptr;
    LoginModule* Login = nullptr;
    IAPModule* IAP = nullptr;
    NotificationModule* Notification = nullptr;
    WordFilterModule* WordFilter = nullptr;

    ~Client() override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void InitFrom(size_t index, std::shared_ptr<std::function<void()>> cb);
    void FinishInit(const std::function<void()>& cb);

    std::vector<std::unique_ptr<BaseModule>> owned_;  // the plain-object modules
    bool initStarted_ = false;
};

template <class T>
void Client::AddModule(T*& module) {
    static_assert(std::is_base_of_v<BaseModule, T>, "client modules implement BaseModule");
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
        module = node()->AddComponent<T>();
    } else {
        auto made = std::make_unique<T>();
        module = made.get();
        owned_.push_back(std::move(made));
    }
    modList.push_back(module);
}

}  // namespace gameclient
