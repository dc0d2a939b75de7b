/*
 * Holds one table of dialogs and pages that can be opened by name, and the code that looks a name
 * up, lists the names and opens an entry. A caller passes a name to FindShowTarget, then hands the
 * entry it gets to OpenShowTarget. That starts a level first when the entry needs a board, and
 * only then runs the entry's open function. Entries whose dialogs need arguments supply fixed
 * sample values, so each can be opened without playing up to it.
 */
#include "desktop/ShowTargets.h"

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/TarnAdInfo.h"
#include "client/TarnAds.h"
#include "client/VangoLink.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/screens/account/TNPassUI.h"
#include "game/screens/ads/NoAdDialog.h"
#include "game/screens/ads/TarnAdDialog.h"
#include "game/screens/board/AddSquareBarDialog.h"
#include "game/screens/board/GameController.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/board/ReviveDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/daily/SignDialog.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/screens/home/LevelBoard.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/settings/EvaluateDialog.h"
#include "game/screens/settings/GameHelpDialog.h"
#include "game/screens/settings/HelpDialog.h"
#include "game/screens/settings/QRCodeDialog.h"
#include "game/screens/settings/SettingDialog.h"
#include "game/screens/piggy/PiggyBankDialog.h"
#include "game/screens/shop/BuyItemDialog.h"
#include "game/screens/shop/RewardDialogs.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/screens/skins/GetThemeDialog.h"
#include "game/screens/skins/ThemeDialog.h"

namespace desktop {

namespace {

// The house ad in TV mode: the open API's current ad, or, before one has come (or without an
// open API), a sample ad with the game's icon as its picture.
void ShowHouseAd() {
    gameclient::Client* client = gameclient::Client::Ins();
    // Without a client, its ads or its config, nothing opens and nothing is reported;
    // OpenShowTarget still returns true, because open has no result.
    if (!client || !client->Ads || !client->Config) return;
    // TVMode is switched on before Ready is called, and HouseAds is asked again afterwards,
    // because the pointer that was null here may exist only after Ready. The mode stays on once
    // the dialog is closed.
    if (!client->Ads->HouseAds()) {
        client->Config->TVMode = true;
        client->Ads->Ready();
    }
    gameclient::TarnAds* ads = client->Ads->HouseAds();
    if (!ads) return;
    // An ad that is already there is left alone. The sample fills only an empty slot and stays in
    // it, so a second opening finds it and skips this block.
    if (!ads->AdInfo) {
        auto sample = std::make_shared<gameclient::TarnAdInfo>(kitbase::json::JObject{
            {"id", 0}, {"type", 1}, {"url", "https://example.org/tilestack"}, {"img", ""}});
        sample->ADTexture =
            engine::Resources::Load<engine::Texture>("Icon", engine::AssetType::Texture);
        // The icon is set before the QR code is merged, and the sample is stored in AdInfo only
        // when both are done, so no half-built ad is ever visible there.
        sample->MergeQRCode();
        ads->AdInfo = sample;
    }
    // The reward is only logged here; nothing is granted to the player by this callback.
    ui::TarnAdDialog::Show([](bool rewarded) {
        engine::Log::Info(std::string("[Tilestack] house-ad reward: ") +
                          (rewarded ? "granted" : "none"));
    });
}

}  // namespace

const std::vector<ShowTarget>& ShowTargets() {
    // Built on the first call and never changed, so the pointers FindShowTarget returns stay valid
    // until the program ends. The open field is a plain function pointer, so a lambda in this
    // table cannot capture anything.
    static const std::vector<ShowTarget> targets = {
        {"LevelBoard", false, [] { ui::LevelBoard::Show(); }},
        {"NoAdDialog", false, [] { ui::NoAdDialog::Show(); }},
        {"SettingDialog", false, [] { ui::SettingDialog::Show(); }},
        {"EvaluateDialog", false, [] { ui::EvaluateDialog::Show(); }},
        {"GameHelpDialog", false, [] { ui::GameHelpDialog::Show(); }},
        // The feedback page, as the rate-us dialog shows it in TV mode.
        {"QRCodeDialog", false,
         [] {
             ui::QRCodeDialog::Show(
                 gameclient::VangoLink::FeedBackURL().value_or("https://example.org/tilestack"));
         }},
        {"TarnAdDialog", false, ShowHouseAd},
        {"PiggyBankDialog", false, [] { game::PiggyBankDialog::Show(); }},
        {"ShopDialog", false, [] { game::ShopDialog::Show(game::ItemType::None); }},
        {"BuyItemDialog", false, [] { game::BuyItemDialog::Show(game::ItemType::Tips); }},
        {"GetCoinDialog", false, [] { game::GetCoinDialog::Show(); }},
        {"GetItemDialog", false,
         [] {
             game::GetItemDialog::Show({{game::ItemType::Coin, 100}, {game::ItemType::Tips, 1}});
         }},
        {"GiftDialog", false, [] { game::GiftDialog::Show(); }},
        {"ReceiveBoxDialog", false, [] { game::ReceiveBoxDialog::Show(0); }},
        {"FreePropsDialog", false, [] { game::FreePropsDialog::Show(); }},
        {"ThemeDialog", false, [] { game::ThemeDialog::Show(); }},
        {"GetSkinDialog", false,
         [] {
             // A hand-made skin next to a default ThemeInfo, so the dialog has something to show
             // without a real unlock.
             game::SkinInfo skin;
             skin.SkinId = 1;
             skin.SkinName = "skin_1";
             game::GetThemeDialog::Show(true, game::ThemeInfo{}, skin);
         }},
        {"SignDialog", false, [] { ui::SignDialog::Show(); }},
        {"SpinDialog", false, [] { ui::SpinDialog::Show(); }},
        // The login page, as the account login opens it.
        {"TNPass", false,
         [] {
             gameclient::Client* client = gameclient::Client::Ins();
             // Without a client or config the page gets an empty app id instead of a null
             // dereference.
             ui::TNPassUI::Show(client && client->Config ? client->Config->TarnAppID : "", nullptr,
                                ui::TNPassUIType::Login);
         }},
        {"GameBoard", true, [] {}},
        {"PauseDialog", true, [] { game::PauseDialog::Show(true); }},
        {"HelpDialog", true, [] { ui::HelpDialog::Show(); }},
        {"AddSquareBarDialog", true, [] { game::AddSquareBarDialog::Show(); }},
        // A win as the board reports one, three stars: it records the level like a real win.
        {"WinDialog", true, [] { game::WinDialog::Show(3); }},
        {"ReviveDialog", true, [] { game::ReviveDialog::Show(); }},
        {"LoseDialog", true, [] { game::LoseDialog::Show(); }},
    };
    return targets;
}

const ShowTarget* FindShowTarget(std::string_view name) {
    for (const ShowTarget& t : ShowTargets()) {
        // The match is exact and case-sensitive: "PauseDialog" is found, "pausedialog" gives
        // nullptr.
        if (name == t.name) return &t;
    }
    return nullptr;
}

std::string ShowTargetNames() {
    std::string names;
    for (const ShowTarget& t : ShowTargets()) {
        // The separator goes before each name but the first, so the text begins "LevelBoard,
        // NoAdDialog" and has no trailing comma.
        if (!names.empty()) names += ", ";
        names += t.name;
    }
    return names;
}

bool OpenShowTarget(const ShowTarget& target) {
    if (target.onBoard) {
        const int level = ui::MainBoard::ShownLevel();
        // The board has to be running before open is called, since the dialog is meant to lie over
        // it. If the level does not start, the function returns here and the dialog is never
        // opened.
        if (!game::GameController::StartLevel(level)) {
            engine::Log::Error("[Tilestack] --show: level " + std::to_string(level) +
                               " could not start");
            return false;
        }
    }
    // Called without a null check, so each entry must carry a function. That is why GameBoard has
    // an empty one: its board is already open by now.
    target.open();
    return true;
}

}  // namespace desktop
