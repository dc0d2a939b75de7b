#pragma once
// CircleGuide: a round hole through its target's corners; the radius goes to "_Slider".

#include "engine/assets/FieldTableFwd.h"
#include "game/screens/guide/GuideBase.h"

namespace ui {

class CircleGuide : public GuideBase {
  public:
    float r = 0.0f;
    float scaleR = 0.0f;

  protected:
    void TakeSize() override;
    void StartScale(float scale) override;
    void WriteSize(float t) override;

  private:
    void Write(float radius);
};

}  // namespace ui
