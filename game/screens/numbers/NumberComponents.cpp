/*
 * Ties each name that templates use to a component type and to the function listing its fields.
 * The names are matched as text, so renaming one here means renaming it in the templates too.
 */
#include "game/screens/numbers/NumberComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/numbers/Board.h"
#include "game/screens/numbers/Floor.h"
#include "game/screens/numbers/NCell.h"
#include "game/screens/numbers/NCellLine.h"

namespace game::numbers {

void RegisterNumberComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Floor>("NumberFloor", &Floor::DescribeFields);
    ComponentRegistry::Register<NCell>("NCell", &NCell::DescribeFields);
    ComponentRegistry::Register<NCellLine>("NCellLine", &NCellLine::DescribeFields);
    ComponentRegistry::Register<Board>("NumberBoard", &Board::DescribeFields);
}

}  // namespace game::numbers
