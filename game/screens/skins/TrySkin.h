#pragma once
// TrySkin: a button that lets the player try one wallpaper after a rewarded video. SkinControl:
// the home screen's picture of the wallpaper being tried; it shows it from the video's end
// until the next level is started (ClearTrySkin), and listens only while enabled.

#include <optional>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/screens/common/VideoRequest.h"
#include "game/services/TableData.h"

namespace ui {

class TrySkin : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<TrySkin>& f);
    engine::Ref<engine::Image> icon;
    int skinId = 0;  // the wallpaper offered, set in the template
    game::SkinInfo _trySkin;

    void OnTryClick();

  protected:
    void Start() override;

  private:
    game::VideoRequest video_;
};

class SkinControl : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<SkinControl>& f);
    static inline std::optional<game::SkinInfo> TrySkin;
    engine::Ref<engine::Image> image;

    static void ClearTrySkin();  // a level starts: the tried wallpaper is gone
    void Show();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int handle_ = 0;
};

}  // namespace ui
