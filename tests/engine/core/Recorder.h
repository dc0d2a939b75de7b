#pragma once
// A behaviour that writes each hook it receives ("tag.Hook") into a shared log, with optional
// actions to run inside hooks, for lifecycle-order tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace enginetest {

using Log = std::vector<std::string>;

class Recorder : public engine::Behaviour {
  public:
    using Action = std::function<void(Recorder&)>;
    Recorder(std::string tag, Log& log) : tag_(std::move(tag)), log_(log) {}

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::string extra;  // a member touched after self-destruction, for ASan

  protected:
    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationPause(bool p) override { log_.push_back(tag_ + ".Pause" + (p ? "1" : "0")); }
    void OnApplicationFocus(bool f) override { log_.push_back(tag_ + ".Focus" + (f ? "1" : "0")); }
    void OnApplicationQuit() override { log_.push_back(tag_ + ".Quit"); }

  private:
    void Hook(const char* name, const Action& action) {
        log_.push_back(tag_ + "." + name);
        if (!action) return;
        Action copy = action;  // the action may replace itself
        copy(*this);
    }
    std::string tag_;
    Log& log_;
};

}  // namespace enginetest
