#pragma once
// Scenes: named builder functions that create a scene's root nodes. Loading a scene destroys
// every root not marked DontDestroyOnLoad (their OnDisable / OnDestroy run first), then runs
// the builder (whose nodes wake as they are made), then tells the scene-loaded subscribers.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class SceneManager {
  public:
    using Builder = std::function<void()>;
    using LoadedCallback = std::function<void(const std::string& sceneName)>;

    static void RegisterScene(std::string name, Builder builder);  // replaces one of that name
    static bool HasScene(const std::string& name);
    // Outside a frame the load happens at once; during a frame, at its end after the deferred
    // destroys, so the caller finishes its callback on live objects. The last request of a
    // frame wins. False (and nothing changes) for an unregistered name.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();  // empty before the first load

    // Keeps a root node (and its subtree) across scene loads; on a child it has no effect
    // until the child becomes a root.
    static void DontDestroyOnLoad(Node* node);
    static bool IsDontDestroyOnLoad(const Node* node);

    static int SubscribeSceneLoaded(LoadedCallback callback);  // returns its id
    static void UnsubscribeSceneLoaded(int id);

    static std::vector<Node*> GetRootNodes();  // every root, in order
    static void GetRootNodes(std::vector<Node*>& out);  // the same into a kept buffer

  private:
    friend class Engine;
    static void RunPendingLoad();  // the end-of-frame load
    static void Load(const std::string& name);
};

}  // namespace engine
