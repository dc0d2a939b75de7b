#include "game/screens/numbers/NumberComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/numbers/Board.h"
#include "game/screens/numbers/Floor.h"
#include "game/screens/numbers/NCell.h"
#include "game/screens/numbers/NCellLine.h"

namespace game::numbers {

void RegisterNumberComponents() {
    using engine::ComponentRegistry;
    using engine::FieldTable;
    ComponentRegistry::Register<Floor>("NumberFloor", &Floor::DescribeFields);
    ComponentRegistry::Register<NCell>("NCell", [](FieldTable<NCell>& f) {
        f.Ref("numberImg", &NCell::numberImg);
        f.Ref("light", &NCell::light);
    });
    ComponentRegistry::Register<NCellLine>("NCellLine", [](FieldTable<NCellLine>& f) {
        f.List("segments", &NCellLine::segments);
        f.Float("width", &NCellLine::width);
    });
    ComponentRegistry::Register<Board>("NumberBoard", [](FieldTable<Board>& f) {
        f.List("Floors", &Board::Floors);
        f.Ref("nCellLine", &Board::nCellLine);
        f.Ref("boardRoot", &Board::boardRoot);
        f.Ref("levelLabel", &Board::levelLabel);
        f.Ref("clockFill", &Board::clockFill);
        f.Method("OnHomeClick", &Board::OnHomeClick);
    });
}

}  // namespace game::numbers
