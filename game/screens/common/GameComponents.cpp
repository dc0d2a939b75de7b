/*
 * Fills the component registry with the names templates can use: first the entries listed here,
 * then those that the modules add through their own register functions. In between it installs the
 * hook through which the framework's UIFadeIn reaches the game's black cover.
 */
#include "game/screens/common/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/focus/FocusComponents.h"
#include "framework/ui/effects/EffectComponents.h"
#include "framework/ui/effects/UIFadeIn.h"
#include "framework/ui/masks/PotSprite.h"
#include "framework/ui/masks/QuadMask.h"
#include "framework/ui/masks/RawImagePot.h"
#include "framework/ui/masks/SoulStoneClipEffect.h"
#include "framework/ui/util/ImageSpriteReassign.h"
#include "framework/ui/util/UIEffectOrder.h"
#include "framework/ui/util/UVMove.h"
#include "game/audio/AutoAudioBtn.h"
#include "game/audio/PlaySfxOnEnable.h"
#include "game/screens/account/AccountScreens.h"
#include "game/screens/board/ScreenComponents.h"
#include "game/screens/common/BackKeyButton.h"
#include "game/screens/common/Black.h"
#include "game/screens/common/CommonWidgets.h"
#include "game/screens/common/DarkHole.h"
#include "game/screens/common/MaskFollowers.h"
#include "game/screens/daily/DailyComponents.h"
#include "game/screens/guide/GuideComponents.h"
#include "game/screens/home/HomeComponents.h"
#include "game/screens/numbers/NumberComponents.h"
#include "game/screens/piggy/PiggyComponents.h"
#include "game/screens/settings/SettingsComponents.h"
#include "game/screens/shop/ShopComponents.h"
#include "game/screens/skins/SkinComponents.h"

namespace game {

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PlaySfxOnEnable>("PlaySfxOnEnable",
                                                 &PlaySfxOnEnable::DescribeFields);
    ComponentRegistry::Register<AutoAudioBtn>("AutoAudioBtn", &AutoAudioBtn::DescribeFields);
    // No field table is needed: the button works from the node it sits on, so a template only has
    // to name it.
    ComponentRegistry::Register<BackKeyButton>("BackKeyButton");
    ComponentRegistry::Register<kitbase::ui::UIEffectOrder>(
        "UIEffectOrder", &kitbase::ui::UIEffectOrder::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::UVMove>("UVMove",
                                                     &kitbase::ui::UVMove::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::ImageSpriteReassign>(
        "ImageSpriteReassign", &kitbase::ui::ImageSpriteReassign::DescribeFields);
    // DescribeFields is static, so its name alone gives the same function pointer as the form with
    // an ampersand above.
    ComponentRegistry::Register<kitbase::ui::QuadMask>("QuadMask",
                                                       kitbase::ui::QuadMask::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::PotSprite>("PotSprite",
                                                        kitbase::ui::PotSprite::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::RawImagePot>("RawImagePot",
                                                          kitbase::ui::RawImagePot::DescribeFields);
    ComponentRegistry::Register<kitbase::ui::SoulStoneClipEffect>("SoulStoneClipEffect");
    // The table matters for DarkHole, as its template sets cam there; without a canvas it logs an
    // error and draws nothing.
    ComponentRegistry::Register<DarkHole>("DarkHole", DarkHole::DescribeFields);
    ComponentRegistry::Register<QuadMaskTest>("QuadMaskTest", QuadMaskTest::DescribeFields);
    ComponentRegistry::Register<DarkHoleTest>("DarkHoleTest", DarkHoleTest::DescribeFields);
    kitbase::ui::RegisterEffectComponents();
    kitbase::focus::RegisterFocusComponents();
    // The cover is looked up at each call and not captured, so the hook can be installed before a
    // Black exists and holds no pointer to one that is later destroyed.
    kitbase::ui::UIFadeIn::SetScreenFade([](float seconds) {
        ui::Black* black = ui::Black::Ins();
        // No callback is passed, since the cover hides itself: with 0.5 it starts opaque, clears
        // over half a second and is then switched off.
        if (black) black->FadeIn(seconds);
        // Tells the caller whether there was a cover to run the fade.
        return black != nullptr;
    });
    // Black gets its registry name in here, after the hook is set; that order works because the
    // hook's body runs only when it is called.
    ui::RegisterCommonWidgets();
    // From here on each module keeps its own list. A new component belongs in its module's
    // function, and a new module needs a call added here.
    RegisterScreenComponents();
    ui::RegisterHomeComponents();
    ui::RegisterDailyComponents();
    numbers::RegisterNumberComponents();
    ui::RegisterSettingsComponents();
    ui::RegisterGuideComponents();
    ui::RegisterAccountScreens();
    RegisterPiggyComponents();
    RegisterShopComponents();
    RegisterSkinComponents();
}

}  // namespace game
