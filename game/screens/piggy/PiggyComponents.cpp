/*
 * Makes the piggy bank dialog and the home screen widget available to templates by name. The
 * dialog's fields and click methods are listed here, while PigProp brings its own list.
 */
#include "game/screens/piggy/PiggyComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/piggy/PigProp.h"
#include "game/screens/piggy/PiggyBankDialog.h"

namespace game {

void RegisterPiggyComponents() {
    using engine::ComponentRegistry;
    using engine::FieldTable;
    ComponentRegistry::Register<PiggyBankDialog>(
        "PiggyBankDialog", [](FieldTable<PiggyBankDialog>& f) {
            f.Ref("CoinText", &PiggyBankDialog::CoinText);
            f.Ref("progress", &PiggyBankDialog::progress);
            f.Ref("Level0Text", &PiggyBankDialog::Level0Text);
            f.Ref("Level1Text", &PiggyBankDialog::Level1Text);
            f.Ref("Level2Text", &PiggyBankDialog::Level2Text);
            // In these three lists, entry 0 belongs to the single withdrawal and entry 1 to the
            // double, so the order in the template matters.
            f.List("WatchText", &PiggyBankDialog::WatchText);
            f.List("ON", &PiggyBankDialog::ON);
            f.List("OFF", &PiggyBankDialog::OFF);
            // Buttons bind to methods by name and pass no index, hence one method for each
            // withdrawal.
            f.Method("OnTakeOutClick1", &PiggyBankDialog::OnTakeOutClick1);
            f.Method("OnTakeOutClick2", &PiggyBankDialog::OnTakeOutClick2);
            f.Method("OnCloseClick", &PiggyBankDialog::OnCloseClick);
        });
    ComponentRegistry::Register<PigProp>("PigProp", &PigProp::DescribeFields);
}

}  // namespace game
