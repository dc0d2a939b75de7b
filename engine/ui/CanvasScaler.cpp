/*
 * Binds the reference resolution for templates; the match mode is not bound.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/assets/FieldTable.h"

namespace engine {

void CanvasScaler::DescribeFields(engine::FieldTable<CanvasScaler>& f) {
    f.Vec2("referenceResolution", &CanvasScaler::referenceResolution);
}

}  // namespace engine
