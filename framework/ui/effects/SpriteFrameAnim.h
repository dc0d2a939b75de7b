#pragma once
// SpriteFrameAnim: shows `sprites` one after another on the image of its node, `duration`
// seconds each. A loop rests `coldTime` seconds on its first frame between rounds; a one-shot
// stops after its last frame. playOnLoad starts it when it starts and then ignores PlayLoop
// and PlayOnce; playOnEnable plays it (by isLoop) each time it is enabled. A duration of 0 or
// less plays the whole round at once (logged once): a one-shot lands on its last frame, a loop
// rests on its first.

#include <memory>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace kitbase::ui {

class SpriteFrameAnim : public engine::Behaviour {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float duration = 0.1f;
    float coldTime = 0.0f;
    bool isLoop = true;
    bool playOnLoad = true;
    bool setNativeSize = false;
    bool playOnEnable = false;

    static void DescribeFields(engine::FieldTable<SpriteFrameAnim>& f);

    void PlayLoop();
    void PlayOnce();
    bool IsPlaying() const { return playing_; }
    int LastIndex() const { return _lastIndex; }

    // One frame of the timeline, public for tests: dt seconds pass.
    void Step(float dt);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Play(bool loop);
    void Show(int index);

    engine::Ref<engine::Image> image_;
    float pause_ = 0.0f;
    float played_ = 0.0f;
    bool playing_ = false;
    bool warned_ = false;
    int _lastIndex = -1;
};

}  // namespace kitbase::ui
