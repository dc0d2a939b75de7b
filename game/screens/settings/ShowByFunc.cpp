/*
 * Asks a component a named question through ShowByFuncTable and sets nodes active by the answer.
 * Without a target or a name it does nothing; a question that throws, is unknown or does not
 * return bool is logged, and the nodes stay as they were.
 */
#include "game/screens/settings/ShowByFunc.h"

#include <exception>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "game/screens/settings/ShowByFuncTable.h"

namespace ui {

void ShowByFunc::Apply() {
    engine::Behaviour* target = InvokeTarget.Get();
    if (!target || FuncName.empty()) return;
    const std::string typeName = engine::ComponentRegistry::NameOf(typeid(*target));
    std::optional<std::any> answer;
    try {
        answer = ShowByFuncTable::Ask(*target, FuncName);
    } catch (const std::exception& e) {
        engine::Log::Error("ShowByFunc: " + typeName + "." + FuncName + " failed: " + e.what());
        return;
    }
    if (!answer) {
        engine::Log::Error("ShowByFunc: " + typeName + "." + FuncName + " not found!");
        return;
    }
    const bool* result = std::any_cast<bool>(&*answer);
    // The pointer form of any_cast gives null on another type instead of throwing, so an int 1 is
    // refused, not read as true.
    if (!result) {
        engine::Log::Error("ShowByFunc: " + typeName + "." + FuncName + " should return bool!");
        return;
    }
    // Show is the answer wanted: false with Show false activates, true with Show false hides.
    const bool active = *result == Show;
    if (Targets.empty()) {
        node()->SetActive(active);
        return;
    }
    for (const auto& t : Targets) {
        if (engine::Node* n = t.Get()) n->SetActive(active);
    }
}

void ShowByFunc::DescribeFields(engine::FieldTable<ShowByFunc>& f) {
    f.Ref("InvokeTarget", &ShowByFunc::InvokeTarget);
    f.String("FuncName", &ShowByFunc::FuncName);
    f.Bool("Show", &ShowByFunc::Show);
    f.List("Targets", &ShowByFunc::Targets);
}

}  // namespace ui
