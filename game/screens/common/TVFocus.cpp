/*
 * Turns on focus navigation when the client configuration asks for TV mode, and adds a hidden
 * focus pointer under the given root.
 */
#include "game/screens/common/TVFocus.h"

#include <exception>
#include <string>

#include "client/Client.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/focus/FocusManager.h"

namespace ui {

// The result tells whether TV mode is on, not whether a pointer was made: a null root or a failed
// template still returns true.
bool TVFocus::Start(engine::Node* uiRoot) {
    gameclient::Client* client = gameclient::Client::Ins();
    if (!client || !client->Config || !client->Config->TVMode) return false;
    kitbase::focus::FocusManager::Ins()->SetEnable(true);
    if (!uiRoot) return true;
    auto pointer = engine::Resources::Load<engine::Template>(kPointer, engine::AssetType::Template);
    if (!pointer) {
        engine::Log::Error(std::string("[Focus] no template ") + kPointer + ": no focus pointer");
        return true;
    }
    try {
        // Awake has made it the pointer; it shows itself on the first focus.
        if (engine::Node* n = pointer->Instantiate(uiRoot)) n->SetActive(false);
    } catch (const std::exception& e) {
        // A std::exception from instantiation is logged and goes no further, so focus stays
        // enabled without a pointer.
        engine::Log::Error(std::string("[Focus] the focus pointer did not load: ") + e.what());
    }
    return true;
}

}  // namespace ui
