// The house-ad dialog of TV mode against a real open API on 127.0.0.1: its picture (capped, a
// picture that does not decode counts as a failed download), the QR code of its address read
// back by an independent decoder, the back button's delay and a reward claimed at most once.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "client/AdsModule.h"
#include "client/ClientConfig.h"
#include "client/TarnAds.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/FileUtil.h"
#include "game/screens/ads/TarnAdDialog.h"
#include "game/screens/common/CommonTip.h"
#include "tests/engine/net/LocalPeers.h"
#include "tests/game/screens/settings/SettingsFixture.h"
#include "tests/support/ZbarDecode.h"

namespace menu_test {
namespace {

class TarnAdDialogTest : public SettingsFixture {
  protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        engine::PixelImage picture;
        picture.width = 64;
        picture.height = 40;
        picture.rgba.assign(64 * 40 * 4, 200);
        ASSERT_TRUE(picture.SavePng(dir_ / "ad.png"));
        png_ = *engine::FileUtil::ReadFile(dir_ / "ad.png");
        server_.Http().Post("/api/Adv/get_adv", [this](const httplib::Request&,
                                                       httplib::Response& res) {
            std::lock_guard lock(mutex_);
            if (refuseAds_) {
                res.set_content(R"({"code":0,"msg":"no ad today"})", "application/json");
                return;
            }
            res.set_content(R"({"code":1,"msg":"","data":{"id":5,"type":)" + type_ +
                                R"(,"url":"https://ads.example.com/app?id=5&from=tv","img":")" +
                                server_.Url(picturePath_) + R"(","rewarded":)" + rewarded_ + "}}",
                            "application/json");
        });
        server_.Http().Post("/api/Adv/get_adv_reward",
                            [this](const httplib::Request&, httplib::Response& res) {
                                ++claims_;
                                std::lock_guard lock(mutex_);
                                res.set_content(rewardReply_, "application/json");
                                if (rewardReply_.find("\"reward\":true") != std::string::npos)
                                    rewarded_ = "true";
                            });
        server_.Http().Get("/ad.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png_.begin(), png_.end()), "image/png");
        });
        server_.Http().Get("/big.png", [this](const httplib::Request&, httplib::Response& res) {
            std::string big(png_.begin(), png_.end());
            big.resize(gameclient::TarnAdInfo::kMaxPictureBytes + 1024, '\0');
            res.set_content(big, "image/png");
        });
        server_.Http().Get("/junk.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        server_.Start();
        ASSERT_TRUE(gameclient::TarnAds::SetBaseUrl(server_.Url("")));
    }
    void TearDown() override {
        gameclient::TarnAds::SetBaseUrl("");
        SettingsFixture::TearDown();
    }

    // The home screen in TV mode, its house-ad loader started.
    gameclient::AdsModule* BootTV() {
        if (!Boot()) return nullptr;
        gameclient::Client* client = gameclient::Client::Ins();
        client->Config->TVMode = true;
        client->Ads->Ready();
        return client->Ads;
    }
    bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    ui::TarnAdDialog* ShowAd(std::vector<int>* rewards) {
        gameclient::Client::Ins()->Ads->ShowTarnAd(
            [rewards](bool granted) { rewards->push_back(granted ? 1 : 0); });
        WaitFor([] { return Top<ui::TarnAdDialog>() != nullptr; });
        return Top<ui::TarnAdDialog>();
    }

    testing_support::LocalServer server_;
    std::vector<uint8_t> png_;
    std::mutex mutex_;
    std::string type_ = "1";
    std::string rewarded_ = "false";  // what the server says of ad 5
    bool refuseAds_ = false;
    std::string picturePath_ = "/ad.png";
    std::string rewardReply_ = R"({"code":1,"msg":"","data":{"reward":true}})";
    std::atomic<int> claims_{0};
};

TEST_F(TarnAdDialogTest, ShowsThePictureAndAQRCodeOfTheAdsAddress) {
    gameclient::AdsModule* ads = BootTV();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ads->CurrentTarnAd() != nullptr; })) << "prefetched";
    EXPECT_TRUE(ads->IsTarnAdReady());
    std::vector<int> rewards;
    ui::TarnAdDialog* dialog = ShowAd(&rewards);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->goInstall->ActiveSelf());
    EXPECT_FALSE(dialog->goView->ActiveSelf());
    ASSERT_TRUE(WaitFor([&] { return dialog->img->IsEnabled(); }));
    EXPECT_EQ(dialog->img->GetTexture()->Width(), 64);
    ASSERT_TRUE(dialog->QRCode->IsEnabled());
    if (testing_support::HasZbarImg()) {
        ASSERT_TRUE(dialog->QRCode->GetTexture()->Image().SavePng(dir_ / "code.png"));
        auto decoded = testing_support::ZbarDecode(dir_ / "code.png");
        ASSERT_TRUE(decoded.has_value());
        ASSERT_EQ(decoded->size(), 1u);
        EXPECT_EQ((*decoded)[0], "https://ads.example.com/app?id=5&from=tv");
    }
    // The back button waits three seconds.
    EXPECT_FALSE(dialog->btnBack->ActiveSelf());
    Run(2.5f);
    EXPECT_FALSE(dialog->btnBack->ActiveSelf());
    Run(0.6f);
    EXPECT_TRUE(dialog->btnBack->ActiveSelf());
    EXPECT_TRUE(rewards.empty());
}

TEST_F(TarnAdDialogTest, APictureTooLargeOrNotAPictureLeavesItEmptyAndTheDialogOpen) {
    for (const char* path : {"/big.png", "/junk.png"}) {
        {
            std::lock_guard lock(mutex_);
            picturePath_ = path;
        }
        gameclient::AdsModule* ads = BootTV();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(WaitFor([&] { return ads->CurrentTarnAd() != nullptr; }));
        const size_t before = LogCount("Download Texture Fail! Error:");
        std::vector<int> rewards;
        ui::TarnAdDialog* dialog = ShowAd(&rewards);
        ASSERT_NE(dialog, nullptr) << path;
        ASSERT_TRUE(WaitFor([&] { return LogCount("Download Texture Fail! Error:") > before; }))
            << path;
        EXPECT_FALSE(dialog->img->IsEnabled()) << path;
        EXPECT_FALSE(dialog->QRCode->IsEnabled()) << path;
        EXPECT_EQ(ads->CurrentTarnAd()->ADTexture, nullptr) << path;
        EXPECT_NE(Top<ui::TarnAdDialog>(), nullptr) << path;
        ASSERT_TRUE(Restart());  // the next case starts afresh, picture cache included
        std::filesystem::remove_all(dir_ / "ADImages");
    }
    EXPECT_GE(LogCount("response larger than"), 1u);
}

TEST_F(TarnAdDialogTest, TheRewardIsClaimedOnceAndAClaimedAdOnlyShowsATip) {
    gameclient::AdsModule* ads = BootTV();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ads->CurrentTarnAd() != nullptr; }));
    std::vector<int> rewards;
    ui::TarnAdDialog* dialog = ShowAd(&rewards);
    ASSERT_NE(dialog, nullptr);
    auto ad = ads->CurrentTarnAd();
    ASSERT_TRUE(ClickPath(dialog, "Panel/Reward"));
    ASSERT_TRUE(ClickPath(dialog, "Panel/Reward"));  // pressed again before the answer
    ASSERT_TRUE(WaitFor([&] { return !rewards.empty(); }));
    Run(0.5f);
    EXPECT_EQ(claims_.load(), 1);
    EXPECT_EQ(rewards, (std::vector<int>{1}));
    EXPECT_TRUE(ad->IsRewarded);
    EXPECT_EQ(Top<ui::TarnAdDialog>(), nullptr) << "a granted reward closes the dialog";

    // The next fetch brings the same ad, rewarded as the server says: a tip, nothing sent.
    ASSERT_TRUE(WaitFor([&] { return ads->CurrentTarnAd() != ad; }));
    ui::TarnAdDialog::Show([&](bool granted) { rewards.push_back(granted ? 1 : 0); });
    Step();
    dialog = Top<ui::TarnAdDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->info->ID, 5);
    ASSERT_TRUE(dialog->info->IsRewarded);
    ASSERT_TRUE(ClickPath(dialog, "Panel/Reward"));
    Run(0.5f);
    EXPECT_EQ(claims_.load(), 1);
    EXPECT_EQ(rewards.size(), 1u);
    ASSERT_NE(ui::CommonTip::Ins(), nullptr);
    EXPECT_EQ(ui::CommonTip::Ins()->content->text, ui::TarnAdDialog::kRewardedTip);
}

TEST_F(TarnAdDialogTest, ARefusedClaimKeepsTheDialogAndAnswersFalse) {
    {
        std::lock_guard lock(mutex_);
        rewardReply_ = R"({"code":0,"msg":"come back tomorrow"})";
        type_ = "2";
    }
    gameclient::AdsModule* ads = BootTV();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ads->CurrentTarnAd() != nullptr; }));
    std::vector<int> rewards;
    ui::TarnAdDialog* dialog = ShowAd(&rewards);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->goInstall->ActiveSelf());
    EXPECT_TRUE(dialog->goView->ActiveSelf());
    ASSERT_TRUE(ClickPath(dialog, "Panel/Reward"));
    ASSERT_TRUE(WaitFor([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, (std::vector<int>{0}));
    EXPECT_EQ(Top<ui::TarnAdDialog>(), dialog);
    EXPECT_FALSE(ads->CurrentTarnAd()->IsRewarded);
    ASSERT_NE(ui::CommonTip::Ins(), nullptr);
    EXPECT_EQ(ui::CommonTip::Ins()->content->text, "come back tomorrow");
}

TEST_F(TarnAdDialogTest, WithoutAnAdTheAskerHearsNoAndTheReason) {
    {
        std::lock_guard lock(mutex_);
        refuseAds_ = true;
    }
    gameclient::AdsModule* ads = BootTV();
    ASSERT_NE(ads, nullptr);
    std::vector<int> rewards;
    ads->ShowTarnAd([&](bool granted) { rewards.push_back(granted ? 1 : 0); });
    ASSERT_TRUE(WaitFor([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, (std::vector<int>{0}));
    EXPECT_EQ(Top<ui::TarnAdDialog>(), nullptr);
    ASSERT_NE(ui::CommonTip::Ins(), nullptr);
    EXPECT_EQ(ui::CommonTip::Ins()->content->text, "no ad today");
    // Outside TV mode nothing is asked and nothing answered.
    gameclient::Client::Ins()->Config->TVMode = false;
    ads->ShowTarnAd([&](bool granted) { rewards.push_back(granted ? 1 : 0); });
    Run(0.5f);
    EXPECT_EQ(rewards.size(), 1u);
}

}  // namespace
}  // namespace menu_test
