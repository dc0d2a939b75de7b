#pragma once
// AutoAudioBtn: plays a sound on the effect player whenever the button on its node is clicked.
// Written over the button type (anything with `onClick.AddListener(fn) -> id` and
// `onClick.RemoveListener(id)`), so it does not depend on which widget library provides it;
// the game uses it over the engine's Button as AutoAudioBtn.

#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"

namespace game {

template <class TButton>
class AutoAudioBtnOf : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<AutoAudioBtnOf>& f) {
        f.String("audioClipPath", &AutoAudioBtnOf::audioClipPath);
    }

    std::string audioClipPath = "Audio/click";

    void OnClick() {
        if (AudioPlayer* sfx = AudioManager::Sfx()) sfx->Play(audioClipPath);
    }

  protected:
    void Awake() override {
        TButton* button = node()->template GetComponent<TButton>();
        if (!button) return;
        button_ = engine::Ref<TButton>(button);
        // Removed in OnDestroy, so the listener never outlives this component.
        listener_ = button->onClick.AddListener([this] { OnClick(); });
    }
    void OnDestroy() override {
        if (TButton* button = button_.Get()) button->onClick.RemoveListener(listener_);
    }

  private:
    engine::Ref<TButton> button_;
    int listener_ = 0;
};

using AutoAudioBtn = AutoAudioBtnOf<engine::Button>;

}  // namespace game
