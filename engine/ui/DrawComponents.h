#pragma once
// Registers the drawn UI components (Image, RawImage, Text, Canvas, CanvasGroup, ...) with the
// component registry, with the field names templates use.

namespace engine {

void RegisterDrawComponents();

}  // namespace engine
