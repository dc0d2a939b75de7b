#pragma once
// Entry points through which framework helpers reach the drawing and listening halves of the
// UI, which live above this library. The UI layer fills them in at start-up; each one left
// empty answers "not available" (no text control, no graphic, no pointer over the UI, no label
// drawn, frame rate unchanged).

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/util/TextBinding.h"

namespace engine {
class Node;
}

namespace kitbase {

struct FrameworkHooks {
    // The text control on a node (TextHelper, callers of GradientNumber).
    inline static std::function<std::optional<TextBinding>(engine::Node*)> findText;
    // The colour of the maskable UI graphic on a node, and its setter (Tools::SetColor,
    // Tools::SetAlphaLow); nullopt for a node without one.
    inline static std::function<std::optional<engine::Color>(engine::Node*)> getGraphicColor;
    inline static std::function<void(engine::Node*, engine::Color)> setGraphicColor;
    // Whether the pointer is over a UI element that takes raycasts (Utils::IfTouchUI).
    inline static std::function<bool()> pointerOverUi;
    // Draws an immediate-mode label for this frame (ShowFPS); rect in screen pixels, y down.
    inline static std::function<void(const std::string& text, engine::Rect rect, int fontSize,
                                     engine::Color color)>
        drawLabel;
    // The application's target frame rate (CommonPlayerSetting).
    inline static std::function<void(int framesPerSecond)> setTargetFrameRate;

    // Back to "not available" everywhere (tests).
    static void Reset() {
        findText = {};
        getGraphicColor = {};
        setGraphicColor = {};
        pointerOverUi = {};
        drawLabel = {};
        setTargetFrameRate = {};
    }
};

}  // namespace kitbase
