#pragma once
// Shows or hides scene objects by the current language, once, when the component wakes:
// they are active exactly when (the language is one of `langs`) equals `show`. Without
// `Targets` the component's own node is switched; with them only the targets are.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/localization/LanguageEnum.h"

namespace engine {
class Node;
}

namespace kitbase::localization {

class ShowByLang : public engine::Behaviour {
  public:
    std::vector<LanguageEnum> langs;
    bool show = false;
    std::vector<engine::Ref<engine::Node>> Targets;

  protected:
    void Awake() override;
};

}  // namespace kitbase::localization
