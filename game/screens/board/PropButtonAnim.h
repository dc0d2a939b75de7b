#pragma once
// PropButtonAnim: every 2.2 s it switches between wiggling one prop button the player owns
// (undo, hint, shuffle; a random one of the four entries when none is owned) and resting.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/screens/board/Wiggle.h"

namespace game {

class PropButtonAnim : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<PropButtonAnim>& f);
    static constexpr float kSwitch = 2.2f;

    std::vector<engine::Ref<Wiggle>> animator;  // undo, hint, shuffle, then a fourth
    float t = 0.0f;
    int index = 0;
    bool isopen = false;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Open();
    void Close();
    Wiggle* Entry(int i) const;
};

}  // namespace game
