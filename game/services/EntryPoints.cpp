/*
 * Keeps one process-wide set of handlers and forwards each call to its handler, or does nothing
 * while that one is empty.
 */
#include "game/services/EntryPoints.h"

namespace game {

namespace {
EntryPoints::Handlers& Current() {
    static EntryPoints::Handlers handlers;
    return handlers;
}
}  // namespace

EntryPoints::Handlers& EntryPoints::Set() {
    return Current();
}

void EntryPoints::Reset() {
    // Assigned in place, so a reference obtained earlier from Set stays valid.
    Current() = Handlers{};
}

void EntryPoints::ShowWinDialog(int star) {
    if (auto& f = Current().showWinDialog) f(star);
}

void EntryPoints::ShowReviveDialog() {
    if (auto& f = Current().showReviveDialog) f();
}

void EntryPoints::ShowLoseDialog() {
    if (auto& f = Current().showLoseDialog) f();
}

void EntryPoints::PlayEffect(std::string_view audioPath) {
    if (auto& f = Current().playEffect) f(audioPath);
}

void EntryPoints::RaiseEvent(std::string_view name) {
    if (auto& f = Current().raiseEvent) f(name);
}

}  // namespace game
