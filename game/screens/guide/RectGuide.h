#pragma once
// RectGuide: a rectangular hole the size of its target; its half sizes go to "_SliderX" and
// "_SliderY".

#include "engine/assets/FieldTableFwd.h"
#include "game/screens/guide/GuideBase.h"

namespace ui {

class RectGuide : public GuideBase {
  public:
    float width = 0.0f;  // half sizes
    float height = 0.0f;
    float scaleWidth = 0.0f;
    float scaleHeight = 0.0f;

  protected:
    void TakeSize() override;
    void StartScale(float scale) override;
    void WriteSize(float t) override;

  private:
    void Write(float w, float h);
};

}  // namespace ui
