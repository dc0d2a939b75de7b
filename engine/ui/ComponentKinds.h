#pragma once
// The UI's kind bits (Behaviour::KindBits): set by each class's constructor, read by the walks
// that run every frame (drawing, raycasts) so that they find canvases, groups, masks and
// graphics without dynamic_cast.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine::kinds {

constexpr uint32_t kCanvas = 1u << 0;
constexpr uint32_t kCanvasGroup = 1u << 1;
constexpr uint32_t kMask = 1u << 2;
constexpr uint32_t kGraphic = 1u << 3;
constexpr uint32_t kGraphicRaycaster = 1u << 4;

// The behaviour as T when it carries T's bit (T's constructor set it), else null.
template <class T>
T* As(Behaviour* b, uint32_t bit) {
    return b && (b->KindBits() & bit) ? static_cast<T*>(b) : nullptr;
}

}  // namespace engine::kinds
