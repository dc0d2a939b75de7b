#include "game/screens/home/HomeComponents.h"

#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/localization/TextHelper.h"
#include "framework/util/FrameworkHooks.h"
#include "game/screens/ads/AdButton.h"
#include "game/screens/ads/NativeAds.h"
#include "game/screens/ads/NoAdBtn.h"
#include "game/screens/ads/NoAdDialog.h"
#include "game/screens/home/LevelBoard.h"
#include "game/screens/home/LevelItem.h"
#include "game/screens/home/LoadingBoard.h"
#include "game/screens/home/MainBGManager.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/home/MainCanvas.h"
#include "game/screens/home/MenuBackBtn.h"

namespace ui {

namespace {

std::optional<kitbase::TextBinding> FindText(engine::Node* node) {
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    engine::Ref<engine::Text> ref(text);
    return kitbase::TextBinding{[ref] { return ref ? ref->text : std::string(); },
                                [ref](const std::string& value) {
                                    if (ref) ref->text = value;
                                },
                                node};
}

}  // namespace

void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    using engine::FieldTable;
    // Templates name their texts by dictionary key.
    kitbase::FrameworkHooks::findText = FindText;
    ComponentRegistry::Register<kitbase::localization::TextHelper>(
        "TextHelper", [](FieldTable<kitbase::localization::TextHelper>& f) {
            f.String("Key", &kitbase::localization::TextHelper::Key);
        });
    ComponentRegistry::Register<MainBoard>("MainBoard", [](FieldTable<MainBoard>& f) {
        f.Ref("spinAnim", &MainBoard::spinAnim);
        f.Ref("LevelText", &MainBoard::LevelText);
        f.Ref("spinRedPoint", &MainBoard::spinRedPoint);
        f.Ref("giftBox", &MainBoard::giftBox);
        f.Ref("signBtn", &MainBoard::signBtn);
        f.Ref("shopBtn", &MainBoard::shopBtn);
        f.Ref("settingBtn", &MainBoard::settingBtn);
        f.Ref("photoBtn", &MainBoard::photoBtn);
        f.Ref("guideBtn", &MainBoard::guideBtn);
        f.Method("OnGameClick", &MainBoard::OnGameClick);
        f.Method("OnMenuClick", &MainBoard::OnMenuClick);
        f.Method("OnSpinClick", &MainBoard::OnSpinClick);
        f.Method("OnSignClick", &MainBoard::OnSignClick);
        f.Method("GiftOnClick", &MainBoard::GiftOnClick);
        f.Method("OnGiftClick", &MainBoard::OnGiftClick);
        f.Method("ShopOnClick", &MainBoard::ShopOnClick);
        f.Method("OnsettingOnclick", &MainBoard::OnsettingOnclick);
        f.Method("OnPhotoClick", &MainBoard::OnPhotoClick);
        f.Method("OnMoreGameClick", &MainBoard::OnMoreGameClick);
        f.Method("GiodeShow", &MainBoard::GiodeShow);
        f.Method("OnVipClick", &MainBoard::OnVipClick);
    });
    ComponentRegistry::Register<LevelBoard>("LevelBoard", [](FieldTable<LevelBoard>& f) {
        f.Ref("levelScroller", &LevelBoard::levelScroller);
        f.Ref("starText", &LevelBoard::starText);
    });
    ComponentRegistry::Register<LevelItem>("LevelItem", [](FieldTable<LevelItem>& f) {
        f.Ref("unlockObj", &LevelItem::unlockObj);
        f.Ref("lockObj", &LevelItem::lockObj);
        f.Ref("levelText", &LevelItem::levelText);
        f.Ref("currentObj", &LevelItem::currentObj);
        f.List("greyStars", &LevelItem::greyStars);
        f.List("stars", &LevelItem::stars);
        f.Method("OnClick", &LevelItem::OnClick);
    });
    ComponentRegistry::Register<LoadingBoard>("LoadingBoard");
    ComponentRegistry::Register<MainBGManager>("MainBGManager", [](FieldTable<MainBGManager>& f) {
        f.Ref("flower", &MainBGManager::flower);
        f.Ref("word", &MainBGManager::word);
        f.List("hide", &MainBGManager::hide);
        f.Method("onMainBoardCover", &MainBGManager::onMainBoardCover);
        f.Method("onMainBoardResume", &MainBGManager::onMainBoardResume);
    });
    ComponentRegistry::Register<MenuBackBtn>("MenuBackBtn", [](FieldTable<MenuBackBtn>& f) {
        f.Bool("respondToEscapeKey", &MenuBackBtn::respondToEscapeKey);
    });
    ComponentRegistry::Register<MainCanvas>("MainCanvas", [](FieldTable<MainCanvas>& f) {
        f.Ref("_mainCanvas", &MainCanvas::_mainCanvas);
    });
    ComponentRegistry::Register<AdButton>("AdButton", [](FieldTable<AdButton>& f) {
        f.Bool("openDialog", &AdButton::openDialog);
        f.Bool("close", &AdButton::close);
        f.String("local", &AdButton::local);
    });
    ComponentRegistry::Register<NativeAds>("NativeAds", [](FieldTable<NativeAds>& f) {
        f.Enum("adsType", &NativeAds::adsType,
               {{"Native", NativeAdsType::Native}, {"Float", NativeAdsType::Float}});
        f.Ref("rect", &NativeAds::rect);
    });
    ComponentRegistry::Register<NoAdBtn>("NoAdBtn", [](FieldTable<NoAdBtn>& f) {
        f.Ref("timeText", &NoAdBtn::timeText);
        f.Method("OnClick", &NoAdBtn::OnClick);
    });
    ComponentRegistry::Register<NoAdDialog>("NoAdDialog", [](FieldTable<NoAdDialog>& f) {
        f.Method("OnClick", &NoAdDialog::OnClick);
        f.Method("Close", &NoAdDialog::Close);
    });
}

}  // namespace ui
