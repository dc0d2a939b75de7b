/*
 * Links the component names used in templates to the classes of the skin and theme screens, each
 * with the DescribeFields that lists the fields and methods a template can bind.
 */
#include "game/screens/skins/SkinComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/skins/GetThemeDialog.h"
#include "game/screens/skins/SkinCells.h"
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/skins/TrySkin.h"

namespace game {

void RegisterSkinComponents() {
    using engine::ComponentRegistry;
    // The string is the name a template uses, so it has to change together with the templates, not
    // with the class.
    ComponentRegistry::Register<ThemeDialog>("ThemeDialog", &ThemeDialog::DescribeFields);
    ComponentRegistry::Register<GetThemeDialog>("GetThemeDialog", &GetThemeDialog::DescribeFields);
    ComponentRegistry::Register<SkinCell>("SkinCell", &SkinCell::DescribeFields);
    ComponentRegistry::Register<ThemeCell>("ThemeCell", &ThemeCell::DescribeFields);
    ComponentRegistry::Register<SkinGrid>("SkinGrid", &SkinGrid::DescribeFields);
    ComponentRegistry::Register<ThemeGrid>("ThemeGrid", &ThemeGrid::DescribeFields);
    ComponentRegistry::Register<ScrollRectPoints>("ScrollRectPoints",
                                                  &ScrollRectPoints::DescribeFields);
    // These two classes live in namespace ui, but their names here carry no namespace.
    ComponentRegistry::Register<ui::TrySkin>("TrySkin", &ui::TrySkin::DescribeFields);
    ComponentRegistry::Register<ui::SkinControl>("SkinControl", &ui::SkinControl::DescribeFields);
}

}  // namespace game
