#pragma once
// Instances templates when it wakes: every template of Prefabs, then every one loaded by path
// through UResources; with _asParent each instance goes under this node, else to the roots.
// A path that gives no template, or a template that fails to instance, is logged and skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"

namespace kitbase::ZMKUtility {

class LoadPrefabOnAwake : public engine::Behaviour {
  public:
    bool _asParent = false;
    std::vector<std::shared_ptr<engine::Template>> Prefabs;
    std::vector<std::string> PrefabsInRes;

  protected:
    void Awake() override;
};

}  // namespace kitbase::ZMKUtility
