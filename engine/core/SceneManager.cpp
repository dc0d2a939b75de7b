/*
 * Loads scenes by name from the builders kept in the engine state. LoadScene either calls Load
 * directly or leaves the name in pendingScene, which RunPendingLoad consumes later. Load then does
 * the teardown, the build and the notifications under one WalkGuard, passing user callbacks
 * through SafeCall so that a throwing one does not cut the load short.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/detail/EngineState.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

using detail::Lifecycle;
using detail::State;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().scenes[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return State().scenes.count(name) > 0;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("[Scene] no scene named '" + name + "'");
        return false;
    }
    if (Engine::InFrame()) {
        // Overwrites an earlier request: asking for "A" and then "B" in one frame loads just "B".
        State().pendingScene = name;
    } else {
        Load(name);
    }
    return true;
}

const std::string& SceneManager::ActiveSceneName() {
    return State().activeScene;
}

void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node || !node->IsAlive()) return;
    if (node->Parent()) {
        Log::Warning("[Scene] DontDestroyOnLoad on '" + node->Name() +
                     "', which is not a root: it has no effect while it has a parent");
    }
    node->dontDestroyOnLoad_ = true;
}

bool SceneManager::IsDontDestroyOnLoad(const Node* node) {
    return node && node->dontDestroyOnLoad_;
}

int SceneManager::SubscribeSceneLoaded(LoadedCallback callback) {
    auto& s = State();
    const int id = s.nextSceneLoadedId++;
    s.sceneLoaded.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::UnsubscribeSceneLoaded(int id) {
    std::erase_if(State().sceneLoaded, [id](const auto& entry) { return entry.first == id; });
}

std::vector<Node*> SceneManager::GetRootNodes() {
    std::vector<Node*> out;
    GetRootNodes(out);
    return out;
}

void SceneManager::GetRootNodes(std::vector<Node*>& out) {
    out.clear();
    for (auto& root : State().roots) out.push_back(root.get());
}

void SceneManager::RunPendingLoad() {
    auto& s = State();
    if (!s.pendingScene) return;
    // The name is taken and the slot emptied before Load runs, so a request queued by a hook or
    // builder during the load is not wiped afterwards.
    std::string name = std::move(*s.pendingScene);
    s.pendingScene.reset();
    Load(name);
}

void SceneManager::Load(const std::string& name) {
    auto& s = State();
    auto it = s.scenes.find(name);
    if (it == s.scenes.end()) return;
    Builder builder = it->second;  // a builder may register scenes and invalidate `it`
    detail::WalkGuard guard;

    // Destroying a root runs hooks that may change the root list, so the roots are first copied as
    // Refs. One that an earlier hook already destroyed reads null and is skipped.
    std::vector<Ref<Node>> doomed;
    for (auto& root : s.roots) {
        if (!root->dontDestroyOnLoad_) doomed.emplace_back(root.get());
    }
    for (auto& ref : doomed) {
        if (auto* n = ref.Get()) Lifecycle::DestroyNodeNow(n);
    }

    // Set before the builder runs, so the nodes it wakes already see the new name.
    s.activeScene = name;
    Log::Verbose("[Scene] loading '" + name + "'");
    if (builder) Lifecycle::SafeCall("scene builder", builder);

    auto subscribers = s.sceneLoaded;  // callbacks may subscribe or unsubscribe
    for (auto& subscriber : subscribers) {
        const int subscriberId = subscriber.first;
        auto& callback = subscriber.second;
        // The loop walks a copy, so each id is looked up again in the live list: a subscriber
        // removed by an earlier callback is not called, and one added during the loop first hears
        // of the next load.
        bool stillSubscribed =
            std::any_of(s.sceneLoaded.begin(), s.sceneLoaded.end(),
                        [subscriberId](const auto& e) { return e.first == subscriberId; });
        if (stillSubscribed && callback) {
            Lifecycle::SafeCall("scene-loaded callback", [&] { callback(name); });
        }
    }
}

}  // namespace engine
