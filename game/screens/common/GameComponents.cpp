#include "game/screens/common/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/masks/PotSprite.h"
#include "framework/ui/masks/QuadMask.h"
#include "framework/ui/masks/RawImagePot.h"
#include "framework/ui/masks/SoulStoneClipEffect.h"
#include "framework/ui/util/ImageSpriteReassign.h"
#include "framework/ui/util/UIEffectOrder.h"
#include "framework/ui/util/UVMove.h"
#include "game/audio/AutoAudioBtn.h"
#include "game/audio/PlaySfxOnEnable.h"
#include "game/screens/board/ScreenComponents.h"
#include "game/screens/common/BackKeyButton.h"
#include "game/screens/common/CommonWidgets.h"
#include "game/screens/common/DarkHole.h"
#include "game/screens/common/MaskFollowers.h"
#include "game/screens/home/HomeComponents.h"
#include "game/screens/numbers/NumberComponents.h"
#include "game/screens/piggy/PiggyComponents.h"

namespace game {

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    using engine::FieldTable;
    ComponentRegistry::Register<PlaySfxOnEnable>(
        "PlaySfxOnEnable",
        [](FieldTable<PlaySfxOnEnable>& f) { f.String("clip", &PlaySfxOnEnable::clip); });
    ComponentRegistry::Register<AutoAudioBtn>("AutoAudioBtn", [](FieldTable<AutoAudioBtn>& f) {
        f.String("audioClipPath", &AutoAudioBtn::audioClipPath);
    });
    ComponentRegistry::Register<BackKeyButton>("BackKeyButton");
    ComponentRegistry::Register<kitbase::ui::UIEffectOrder>(
        "UIEffectOrder", [](FieldTable<kitbase::ui::UIEffectOrder>& f) {
            f.Int("addSortingOrder", &kitbase::ui::UIEffectOrder::addSortingOrder);
            f.Bool("once", &kitbase::ui::UIEffectOrder::once);
        });
    ComponentRegistry::Register<kitbase::ui::UVMove>(
        "UVMove", [](FieldTable<kitbase::ui::UVMove>& f) {
            f.Vec2("Speed", &kitbase::ui::UVMove::Speed);
            f.Ref("Renderer", &kitbase::ui::UVMove::Renderer);
        });
    ComponentRegistry::Register<kitbase::ui::ImageSpriteReassign>(
        "ImageSpriteReassign", [](FieldTable<kitbase::ui::ImageSpriteReassign>& f) {
            f.String("atlasPath", &kitbase::ui::ImageSpriteReassign::atlasPath);
            f.String("spriteName", &kitbase::ui::ImageSpriteReassign::spriteName);
        });
    ComponentRegistry::Register<kitbase::ui::QuadMask>("QuadMask",
                                                       kitbase::ui::QuadMask::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::PotSprite>("PotSprite",
                                                        kitbase::ui::PotSprite::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::RawImagePot>(
        "RawImagePot", kitbase::ui::RawImagePot::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::SoulStoneClipEffect>("SoulStoneClipEffect",
                                                                  [](auto&) {});
    ComponentRegistry::Register<DarkHole>("DarkHole", DarkHole::DescribeFields);
    ComponentRegistry::Register<QuadMaskTest>("QuadMaskTest", QuadMaskTest::DescribeFields);
    ComponentRegistry::Register<DarkHoleTest>("DarkHoleTest", DarkHoleTest::DescribeFields);
    ui::RegisterCommonWidgets();
    RegisterScreenComponents();
    ui::RegisterHomeComponents();
    numbers::RegisterNumberComponents();
    RegisterPiggyComponents();
}

}  // namespace game
