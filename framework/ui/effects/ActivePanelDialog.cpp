#include "framework/ui/effects/ActivePanelDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/ui/effects/UIStackTest.h"

namespace kitbase::ui {

UIGroupPtr ActivePanelDialog::Show(int score, const std::string& playerName, engine::Node* go) {
    UIStackTest* stack = UIStackTest::Ins();
    if (!stack || !stack->Black || !stack->Dialog) {
        engine::Log::Error("ActivePanelDialog: no test view stack with Black and Dialog");
        return nullptr;
    }
    return stack->Overlay({stack->Black, stack->Dialog},
                          UIArgs(score, playerName, engine::Ref<engine::Node>(go)));
}

void ActivePanelDialog::Awake() {
    if (auto* label = node()->GetComponentInChildren<engine::Text>(true))
        label->SetText("id:" + std::to_string(engine::Random::Range(0, 100)));
}

void ActivePanelDialog::OnUIShow(const UIArgs& args) {
    engine::Log::Info("对话款出现了,得分是" + std::to_string(args.Get<int>(0)));
}

void ActivePanelDialog::OnUIShowArgs(const UIArgs& args) {
    const auto [score, playerName, go] = args.As<int, std::string, engine::Ref<engine::Node>>();
    const engine::Node* node = go.Get();
    engine::Log::Warning(" 活动对话框显示了 参数是 " + std::to_string(score) + playerName +
                         (node ? node->Name() : std::string("null")));
}

void ActivePanelDialog::OnUIPause(bool cover) {
    UIBehaviour::OnUIPause(cover);
    engine::Log::Warning(cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}

}  // namespace kitbase::ui
