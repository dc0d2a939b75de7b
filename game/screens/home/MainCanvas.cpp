/*
 * Lets templates set the canvas reference held by the MainCanvas instance.
 */
#include "game/screens/home/MainCanvas.h"

#include "engine/assets/FieldTable.h"

namespace ui {

void MainCanvas::DescribeFields(engine::FieldTable<MainCanvas>& f) {
    f.Ref("_mainCanvas", &MainCanvas::_mainCanvas);
}

}  // namespace ui
