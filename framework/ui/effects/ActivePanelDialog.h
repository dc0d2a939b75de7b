#pragma once
// ActivePanelDialog: the test scene's dialog, which writes to the log what the view stack tells
// it. Show opens it over the test stack (UIStackTest) with a score, a player name and a node.
// Its arguments are checked: anything but (int, string, node) raises UIArgsError to the stack.

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"

namespace kitbase::ui {

class ActivePanelDialog : public UIBehaviour, public IUIShowArgs {
  public:
    // The group opened, or null (logged) when the scene has no test stack or its templates.
    static UIGroupPtr Show(int score, const std::string& playerName, engine::Node* go);

    void OnUIShow(const UIArgs& args) override;
    void OnUIShowArgs(const UIArgs& args) override;
    void OnUIPause(bool cover) override;

  protected:
    void Awake() override;
};

}  // namespace kitbase::ui
