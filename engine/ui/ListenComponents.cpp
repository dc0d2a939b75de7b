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

template <class T>
void SelectableFields(FieldTable<T>& f) {
    f.Bool("interactable", &T::interactable);
    f.Field("transition", &T::transition);
    f.Ref("targetGraphic", &T::targetGraphic);
    f.Color("normalColor", &T::normalColor);
    f.Color("highlightedColor", &T::highlightedColor);
    f.Color("pressedColor", &T::pressedColor);
    f.Color("disabledColor", &T::disabledColor);
}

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

void RegisterListenComponents() {
    RegisterEnums();
    ComponentRegistry::Register<Selectable>("Selectable", SelectableFields<Selectable>);
    ComponentRegistry::Register<Button>("Button", [](FieldTable<Button>& f) {
        SelectableFields(f);
        f.Event("onClick", &Button::onClick);
    });
    ComponentRegistry::Register<Toggle>("Toggle", [](FieldTable<Toggle>& f) {
        SelectableFields(f);
        f.Bool("isOn", &Toggle::isOn);
        f.Ref("group", &Toggle::group);
        f.Ref("graphic", &Toggle::graphic);
        f.Event("onValueChanged", &Toggle::onValueChanged);
    });
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", &ToggleGroup::DescribeFields);
    ComponentRegistry::Register<Slider>("Slider", [](FieldTable<Slider>& f) {
        SelectableFields(f);
        f.Ref("fillRect", &Slider::fillRect);
        f.Ref("handleRect", &Slider::handleRect);
        f.Field("direction", &Slider::direction);
        f.Float("minValue", &Slider::minValue);
        f.Float("maxValue", &Slider::maxValue);
        f.Bool("wholeNumbers", &Slider::wholeNumbers);
        f.Float("value", &Slider::value);
        f.Event("onValueChanged", &Slider::onValueChanged);
    });
    ComponentRegistry::Register<InputField>("InputField", [](FieldTable<InputField>& f) {
        SelectableFields(f);
        f.String("text", &InputField::text);
        f.Int("characterLimit", &InputField::characterLimit);
        f.Field("contentType", &InputField::contentType);
        f.Ref("textComponent", &InputField::textComponent);
        f.Ref("placeholder", &InputField::placeholder);
        f.String("asteriskChar", &InputField::asteriskChar);
        f.Event("onValueChanged", &InputField::onValueChanged);
        f.Event("onEndEdit", &InputField::onEndEdit);
    });
    ComponentRegistry::Register<ScrollRect>("ScrollRect", &ScrollRect::DescribeFields);
    ComponentRegistry::Register<RecyclingList>("RecyclingList", &RecyclingList::DescribeFields);
}

}  // namespace engine
