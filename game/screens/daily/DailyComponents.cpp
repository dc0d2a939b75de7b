/*
 * Registers the daily components by name with their field tables, then gives the sign-in service a
 * callback that opens the sign-in dialog.
 */
#include "game/screens/daily/DailyComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/daily/SignDialog.h"
#include "game/screens/daily/SignItem.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/services/SignService.h"

namespace ui {

void RegisterDailyComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SignItem>("SignItem", &SignItem::DescribeFields);
    ComponentRegistry::Register<SignDialog>("SignDialog", &SignDialog::DescribeFields);
    ComponentRegistry::Register<SpinDialog>("SpinDialog", &SpinDialog::DescribeFields);
    // The menu stack is looked up only when the callback runs.
    game::SignService::SetOpenDialog([] { SignDialog::Show(); });
}

}  // namespace ui
