#pragma once
// MusicBtn: a one-button switch of the music (or, with isVoice, the sound effects): its open or
// close icon shows the player's state; a click flips it, kept at once.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioPlayer.h"

namespace ui {

class MusicBtn : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<MusicBtn>& f);

    engine::Ref<engine::Node> open;
    engine::Ref<engine::Node> close;
    bool isVoice = false;  // the effect player instead of the music
    engine::Ref<game::AudioPlayer> _player;

    void OnClick();

  protected:
    void OnEnable() override;

  private:
    void ShowState();
};

}  // namespace ui
