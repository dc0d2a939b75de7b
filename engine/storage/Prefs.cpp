/*
 * Passes preference calls on to one process-wide PrefsStore, which Store() opens at the default
 * path when none is open. A listener kept beside that store hears of a saving problem at most once
 * per open store. TellIfProblem makes that call, after a failed Save or when a listener is set.
 */
#include "engine/storage/Prefs.h"

#include <memory>

#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

struct ProblemListener {
    std::function<void(const std::string&)> listener;
    bool told = false;  // for the open store
};

ProblemListener& Listener() {
    static ProblemListener state;
    return state;
}

void TellIfProblem() {
    ProblemListener& l = Listener();
    if (l.told || !l.listener || !Slot() || Slot()->SaveProblem().empty()) return;
    // Set before the call, so a listener that itself calls Save is not called again from inside.
    l.told = true;
    auto listener = l.listener;  // it may set another one
    listener(Slot()->SaveProblem());
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Close();
    Slot() = std::make_unique<PrefsStore>(file.empty() ? DataFolder::Path() / "prefs.db" : file);
}

void Prefs::Close() {
    // Cleared before the last save, so a failure there does not reach the listener. Open comes
    // through here too, so a listener has to be set after Open.
    Listener() = {};
    if (!Slot()) return;
    Slot()->Save();
    Slot().reset();
}

bool Prefs::IsOpen() {
    return Slot() != nullptr;
}

PrefsStore& Prefs::Store() {
    if (!Slot()) Open();
    return *Slot();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
bool Prefs::Save() {
    const bool saved = Store().Save();
    if (!saved) TellIfProblem();
    return saved;
}

std::string Prefs::SaveProblem() {
    return Store().SaveProblem();
}

void Prefs::SetSaveProblemListener(std::function<void(const std::string& reason)> listener) {
    // told is left as it is: once the problem has been reported for this store, a replacement
    // listener is not called for it.
    Listener().listener = std::move(listener);
    if (Listener().listener) Store();  // an unwritable folder is known once the store is open
    TellIfProblem();
}

}  // namespace engine
