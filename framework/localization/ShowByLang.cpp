/*
 * Compares the current language with the list on waking and passes one shared result to the
 * targets or the own node.
 */
#include "framework/localization/ShowByLang.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "framework/localization/Localization.h"

namespace kitbase::localization {

void ShowByLang::Awake() {
    const bool match =
        std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
    // With show false the listed languages hide the objects, and an empty list shows them.
    const bool active = match == show;
    if (Targets.empty()) {
        node()->SetActive(active);
        return;
    }
    for (const auto& target : Targets) {
        if (target) target->SetActive(active);
    }
}

}  // namespace kitbase::localization
