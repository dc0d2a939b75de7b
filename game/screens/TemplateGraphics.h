#pragma once
// The drawn components of the screen templates, until the drawing half registers its own:
// an Image that takes its sprite by asset path ("Atlas/Common#panel") and a start fill, and
// the Text, Canvas and CanvasGroup fields. RegisterTemplateGraphics registers only the names
// that nobody registered yet, so the engine's own registrations win.

#include <string>

#include "engine/ui/Image.h"

namespace game {

class TemplateImage : public engine::Image {
  public:
    std::string sprite;  // asset path; empty: a plain colour quad
    float fill = 1.0f;

  protected:
    void Awake() override;
};

void RegisterTemplateGraphics();

}  // namespace game
