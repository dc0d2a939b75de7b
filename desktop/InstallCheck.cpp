/*
 * Tries to read what the game needs, keys before tables, and turns the first failure into one
 * sentence for the player. Finding and reporting are separate steps, so the caller passes the
 * sentence on to Report. The one state kept is the message box override, which must be set before
 * Report to take effect.
 */
#include "desktop/InstallCheck.h"

#include <SDL.h>

#include <exception>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/security/KeyAssets.h"
#include "json/JToken.h"

namespace desktop {

namespace {

constexpr const char* kTitle = "Tilestack cannot start";

// Empty until SetMessageBox fills it. Being a function-local static, it is built on first use,
// whatever the order of static initialisation.
std::function<void(const std::string&, const std::string&)>& MessageBox() {
    static std::function<void(const std::string&, const std::string&)> show;
    return show;
}

std::string FileOf(const std::string& name) {
    return (engine::Assets::Root() / (name + ".json")).string();
}

}  // namespace

const std::vector<std::string>& InstallCheck::KeyFiles() {
    static const std::vector<std::string> names = {"AESKey", "DESKey"};
    return names;
}

const std::vector<std::string>& InstallCheck::Tables() {
    static const std::vector<std::string> names = {"Data", "Levels", "MiscConfig", "PigConfig"};
    return names;
}

std::optional<std::string> InstallCheck::FindProblem() {
    // The loader signals failure by throwing, so its return value is ignored and the exception
    // becomes the sentence.
    for (const std::string& name : KeyFiles()) {
        try {
            kitbase::security::KeyAssets::Load(name);
        } catch (const std::exception& e) {
            // The loader's message names the key, never its contents.
            return "The key file " + FileOf(name) + " is missing or damaged (" + e.what() +
                   "). Reinstall the game.";
        }
    }
    for (const std::string& name : Tables()) {
        const auto text = engine::Assets::ReadText(name);
        if (!text) return "The table " + FileOf(name) + " is missing. Reinstall the game.";
        // A table that was cut short still reads as text; only parsing it shows the damage.
        if (!kitbase::json::JToken::OptParse(*text)) {
            return "The table " + FileOf(name) + " is not valid JSON. Reinstall the game.";
        }
    }
    return std::nullopt;
}

void InstallCheck::Report(const std::string& reason, bool windowed) {
    engine::Log::Error("[Tilestack] " + reason);
    if (!windowed) return;
    if (MessageBox()) {
        MessageBox()(kTitle, reason);
        return;
    }
    // The null parent lets the box appear before the game has a window.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, reason.c_str(), nullptr) != 0) {
        engine::Log::Error(std::string("[Tilestack] no message box: ") + SDL_GetError());
    }
}

void InstallCheck::SetMessageBox(std::function<void(const std::string&, const std::string&)> show) {
    // Passing an empty function brings SDL's box back.
    MessageBox() = std::move(show);
}

}  // namespace desktop
