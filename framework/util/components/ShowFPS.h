#pragma once
// Counts frames and shows "fps 59.99" as a label near the top-left corner, red below 30 fps,
// else green. The rate is sampled whenever more than updateInterval real seconds passed; the
// label is drawn through FrameworkHooks::drawLabel (not drawn without it).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kitbase::ZMKUtility {

class ShowFPS : public engine::Behaviour {
  public:
    int fontSize = 16;
    float updateInterval = 0.1f;

    float Fps() const { return fps_; }
    std::string LabelText() const;  // "fps " + the rate with two decimals
    engine::Color LabelColor() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    double lastInterval_ = 0.0;
    int frames_ = 0;
    float fps_ = 0.0f;
};

}  // namespace kitbase::ZMKUtility
