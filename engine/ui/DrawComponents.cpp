/*
 * Ties each component's type name to its class and, where it has one, to the function that lists
 * its bindable fields.
 */
#include "engine/ui/DrawComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

// The strings are the names the registry knows the classes by, so changing one breaks whatever
// looks it up by the old name.
void RegisterDrawComponents() {
    ComponentRegistry::Register<Canvas>("Canvas", &Canvas::DescribeFields);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", &CanvasScaler::DescribeFields);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", &CanvasGroup::DescribeFields);
    // Registered without a field function, so no fields are bound here.
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Mask>("Mask", &Mask::DescribeFields);
    ComponentRegistry::Register<Image>("Image", &Image::DescribeFields);
    ComponentRegistry::Register<RawImage>("RawImage", &RawImage::DescribeFields);
    ComponentRegistry::Register<Text>("Text", &Text::DescribeFields);
    ComponentRegistry::Register<Geometry>("Geometry", &Geometry::DescribeFields);
}

}  // namespace engine
