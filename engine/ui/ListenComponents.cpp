/*
 * Fills the ComponentRegistry with the names that templates use for the interactive widgets.
 * RegisterListenComponents is the only entry point: it registers the enum value names, then pairs
 * each widget's type name with its DescribeFields function.
 */
#include "engine/ui/ListenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// Each table maps template text to an enumerator. A new enumerator in one of these enums needs an
// entry here to have a name, and renaming a string affects templates that use the old one.
void RegisterEnums() {
    ComponentRegistry::RegisterEnum<SelectableTransition>(
        {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
    ComponentRegistry::RegisterEnum<SliderDirection>(
        {{"LeftToRight", SliderDirection::LeftToRight},
         {"RightToLeft", SliderDirection::RightToLeft},
         {"BottomToTop", SliderDirection::BottomToTop},
         {"TopToBottom", SliderDirection::TopToBottom}});
    ComponentRegistry::RegisterEnum<InputContentType>(
        {{"Standard", InputContentType::Standard},
         {"IntegerNumber", InputContentType::IntegerNumber},
         {"Password", InputContentType::Password}});
    ComponentRegistry::RegisterEnum<ScrollMovementType>(
        {{"Unrestricted", ScrollMovementType::Unrestricted},
         {"Elastic", ScrollMovementType::Elastic},
         {"Clamped", ScrollMovementType::Clamped}});
}

}  // namespace

// Enum names go in before the components whose fields use them, such as contentType of InputField.
// A new widget needs its own line here, with the string its templates will name.
void RegisterListenComponents() {
    RegisterEnums();
    ComponentRegistry::Register<Selectable>("Selectable", &Selectable::DescribeFields);
    ComponentRegistry::Register<Button>("Button", &Button::DescribeFields);
    ComponentRegistry::Register<Toggle>("Toggle", &Toggle::DescribeFields);
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", &ToggleGroup::DescribeFields);
    ComponentRegistry::Register<Slider>("Slider", &Slider::DescribeFields);
    ComponentRegistry::Register<InputField>("InputField", &InputField::DescribeFields);
    ComponentRegistry::Register<ScrollRect>("ScrollRect", &ScrollRect::DescribeFields);
    ComponentRegistry::Register<RecyclingList>("RecyclingList", &RecyclingList::DescribeFields);
}

}  // namespace engine
