#include "game/screens/common/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/util/ImageSpriteReassign.h"
#include "framework/ui/util/UIEffectOrder.h"
#include "framework/ui/util/UVMove.h"
#include "game/audio/AutoAudioBtn.h"
#include "game/audio/PlaySfxOnEnable.h"
#include "game/screens/board/ScreenComponents.h"
#include "game/screens/common/CommonWidgets.h"
#include "game/screens/home/HomeComponents.h"

namespace game {

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PlaySfxOnEnable>("PlaySfxOnEnable",
                                                 &PlaySfxOnEnable::DescribeFields);
    ComponentRegistry::Register<AutoAudioBtn>("AutoAudioBtn", &AutoAudioBtn::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::UIEffectOrder>(
        "UIEffectOrder", &kitbase::ui::UIEffectOrder::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::UVMove>("UVMove",
                                                     &kitbase::ui::UVMove::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::ImageSpriteReassign>(
        "ImageSpriteReassign", &kitbase::ui::ImageSpriteReassign::DescribeFields);
    ui::RegisterCommonWidgets();
    RegisterScreenComponents();
    ui::RegisterHomeComponents();
}

}  // namespace game
