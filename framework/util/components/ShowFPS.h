#pragma once
// Counts frames and shows "fps 59.99" as a label near the bottom-left corner, red below 30 fps,
// else green, above every other layer. The rate is sampled whenever more than updateInterval
// real seconds passed. The label is a root node of its own that lives as long as this component.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kitbase::ZMKUtility {

class ShowFPS : public engine::Behaviour {
  public:
    static constexpr int kLabelOrder = 32000;  // sorting order of the label's canvas

    int fontSize = 16;
    float updateInterval = 0.1f;

    float Fps() const { return fps_; }
    std::string LabelText() const;  // "fps " + the rate with two decimals
    engine::Color LabelColor() const;
    engine::Text* Label() const { return label_.Get(); }  // null before the first frame

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlaceLabel();

    double lastInterval_ = 0.0;
    int frames_ = 0;
    float fps_ = 0.0f;
    engine::Ref<engine::Text> label_;
};

}  // namespace kitbase::ZMKUtility
