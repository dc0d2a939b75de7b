#pragma once
// Registers the interactive widgets (Selectable, Button, Toggle, ToggleGroup, Slider, InputField,
// ScrollRect, RecyclingList) and their enums with the ComponentRegistry, so templates can name
// them. RegisterEngineComponents calls it.

namespace engine {

void RegisterListenComponents();

}  // namespace engine
