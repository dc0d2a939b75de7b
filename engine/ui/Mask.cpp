/*
 * Binds the mask's one setting, showMaskGraphic, to its template name.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/FieldTable.h"

namespace engine {

void Mask::DescribeFields(engine::FieldTable<Mask>& f) {
    f.Bool("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace engine
