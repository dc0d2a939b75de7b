/*
 * Builds the client object, runs its modules' Init as a chain of callbacks and takes everything
 * down again for a restart. Init adds the modules and enters InitFrom, which moves on one index
 * each time a module calls back; past the last one, FinishInit readies them and runs the caller's
 * callback. Such a callback may destroy the client, so the chain holds engine::Ref handles and
 * tests them before touching it again.
 */
#include "client/Client.h"

#include <exception>

#include "client/AdsModule.h"
#include "client/AnalytcsModule.h"
#include "client/EventModule.h"
#include "client/IAPModule.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/NotificationModule.h"
#include "client/WordFilterModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace gameclient {
namespace {

Client* ins = nullptr;

constexpr const char* kRestartScene = "Menu";

// Runs one step of a module loop; a throw is logged so the other modules still get theirs.
template <class Fn>
void Guarded(const char* step, size_t index, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Client] module ") + std::to_string(index) + " " + step +
                           " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("[Client] module ") + std::to_string(index) + " " + step +
                           " failed");
    }
}

void DestroyNode(engine::Node* node) {
    // Outside a frame a scene load happens at once, so the old objects must be gone first.
    if (engine::Engine::InFrame()) {
        engine::Destroy(node);
    } else {
        engine::DestroyImmediate(node);
    }
}

}  // namespace

Client* Client::Create() {
    engine::Node* node = engine::Node::Create("Client");
    engine::SceneManager::DontDestroyOnLoad(node);
    Client* client = node->AddComponent<Client>();
    ins = client;
    return client;
}

Client* Client::Ins() {
    return ins;
}

bool Client::IsInited() {
    return ins && ins->Inited;
}

Client::~Client() {
    // The test keeps an old client that dies late from clearing the pointer to its successor.
    if (ins == this) ins = nullptr;
}

void Client::Awake() {
    Config = ClientConfig::Load();
}

// The order here is the start order. Native comes first because the Init of Ads and Analytcs
// already calls into it.
void Client::AddModules() {
    AddModule(Native);
    AddModule(Event);
    AddModule(Ads);
    AddModule(Analytcs);
    AddModule(Login);
    AddModule(IAP);
    AddModule(Notification);
    AddModule(WordFilter);
}

void Client::Init(std::function<void()> cb) {
    // A second call's cb is dropped and never runs, since the flag is not reset for the life of
    // this client.
    if (initStarted_) {
        engine::Log::Warning("[Client] Init called again; ignored");
        return;
    }
    initStarted_ = true;
    engine::Log::Info("客户端开始初始化");
    AddModules();
    InitFrom(0, std::make_shared<std::function<void()>>(std::move(cb)));
}

void Client::InitFrom(size_t index, std::shared_ptr<std::function<void()>> cb) {
    // A module that calls back at once makes the next InitFrom run inside its own Init, so the
    // whole chain can nest on the stack, one level per module.
    if (index >= modList.size()) {
        FinishInit(*cb);
        return;
    }
    engine::Ref<Client> self(this);
    // Shared rather than captured by value, because std::function can be copied and all copies
    // must see the same flag.
    auto called = std::make_shared<bool>(false);
    modList[index]->Init([self, index, called, cb] {
        if (*called) {
            engine::Log::Warning("[Client] module " + std::to_string(index) +
                                 " finished its Init twice; ignored");
            return;
        }
        *called = true;
        if (!self) {
            engine::Log::Warning("[Client] a module finished its Init after its client was gone");
            return;
        }
        self->InitFrom(index + 1, cb);
    });
}

void Client::FinishInit(const std::function<void()>& cb) {
    for (size_t i = 0; i < modList.size(); ++i) Guarded("Ready", i, [&] { modList[i]->Ready(); });
    engine::Log::Info("客户端初始化结束");
    // cb may restart the game and so destroy this client; Inited is written only if it still
    // exists.
    engine::Ref<Client> self(this);
    if (cb) cb();
    if (self) Inited = true;
}

void Client::OnDestroy() {
    for (size_t i = 0; i < modList.size(); ++i)
        Guarded("Destroy", i, [&] { modList[i]->Destroy(); });
    if (ins == this) ins = nullptr;
}

void Client::OnApplicationPause(bool paused) {
    // Pauses during start-up are ignored, as are those reaching a client that is no longer the
    // instance.
    if (!IsInited() || ins != this || !Notification) return;
    if (paused) {
        Notification->Register();
    } else {
        Notification->Clean();
    }
}

void Client::Destroy() {
    DestroyNode(node());
}

void Client::RestartGame() {
    // Gathered as Ref handles before anything is destroyed, since removing one root may take
    // another with it; the loop below skips those already gone.
    std::vector<engine::Ref<engine::Node>> roots;
    for (engine::Node* root : engine::SceneManager::GetRootNodes()) {
        if (!engine::SceneManager::IsDontDestroyOnLoad(root)) roots.emplace_back(root);
    }
    for (auto& root : roots) {
        if (root) DestroyNode(root.Get());
    }
    // The client sits on a kept root, which the loop above passes over, so it is destroyed
    // separately and before the load.
    if (ins) ins->Destroy();
    engine::SceneManager::LoadScene(kRestartScene);
}

}  // namespace gameclient
