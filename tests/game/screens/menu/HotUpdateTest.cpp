// The start-up with the hot update switched on, against a real update server on 127.0.0.1 (the
// tests' own and an independent one in python3): the patch arrives, the game restarts once, and
// the home screen shows the patched text.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FileUtil.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/online/ResManager.h"
#include "framework/online/vango/VangoCenter.h"
#include "game/screens/menu/LString.h"
#include "tests/framework/online/ResFixture.h"
#include "tests/framework/online/update/UpdateFixture.h"
#include "tests/game/screens/MenuFixture.h"

extern char** environ;

namespace menu_test {
namespace {

using kitbase::json::JObject;
using kitbase::localization::LocalizedUtil;
using kitbase::update::UpdateManager;

constexpr const char* kPatchName = "en_!_UIPrefabText";
constexpr const char* kPatchedPlay = "Play the new tiles";

// What the test asks of an update server, whichever it is.
class Peer {
  public:
    virtual ~Peer() = default;
    virtual std::string Base() const = 0;
    virtual int Checks() = 0;
    virtual int Downloads() = 0;
};

class OwnPeer : public Peer {
  public:
    explicit OwnPeer(const std::string& bundle) {
        kitbase::update::testing::ServedPatch patch;
        patch.name = kPatchName;
        patch.bytes = bundle;
        peer_.Offer(1, {patch});
    }
    std::string Base() const override { return peer_.Base(); }
    int Checks() override { return static_cast<int>(peer_.Checks().size()); }
    int Downloads() override { return static_cast<int>(peer_.Downloads().size()); }

  private:
    mutable kitbase::update::testing::UpdatePeer peer_;
};

// tests/framework/online/update/update_peer.py in its own process; it builds the bundle itself.
class PythonPeer : public Peer {
  public:
    PythonPeer(const std::filesystem::path& dir, const std::filesystem::path& dictionary)
        : log_(dir / "peer.log") {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script =
            TILESTACK_SOURCE_DIR "/tests/framework/online/update/update_peer.py";
        const std::string bundle =
            std::string(kPatchName) + ":UIPrefabText.json=" + dictionary.string();
        std::vector<std::string> args = {"python3", script,     "--log", log_.string(),
                                         "--quiet", "--bundle", bundle};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            pid_ = -1;
            ::close(out[0]);
            return;
        }
        // The first line is the base address; bounded so a broken peer cannot hang the test.
        pollfd fd{out[0], POLLIN, 0};
        for (char c = 0; ::poll(&fd, 1, 10000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n';) {
            base_ += c;
        }
        ::close(out[0]);
    }
    ~PythonPeer() override {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::string Base() const override { return base_; }
    int Checks() override { return Count("check"); }
    int Downloads() override { return Count("download"); }

  private:
    int Count(const std::string& kind) {
        std::ifstream in(log_);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            n += JObject::OptParse(line)[kind].IsValid();
        }
        return n;
    }

    std::filesystem::path log_;
    pid_t pid_ = -1;
    std::string base_;
};

class HotUpdateTest : public MenuFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    void TearDown() override {
        peer_.reset();
        MenuFixture::TearDown();
        kitbase::vango::VangoCenter::SetSettings({});
        UpdateManager::Reset();
    }

    // The packaged English template texts with the home screen's play button changed.
    std::filesystem::path PatchedDictionary() {
        JObject texts = JObject::OptParse(
            engine::FileUtil::ReadTextFile(TILESTACK_SOURCE_DIR "/assets/en/UIPrefabText.json")
                .value_or("{}"));
        texts["MainBoard_Center_GameBtn_Text"] = kPatchedPlay;
        const std::filesystem::path file = peerDir_.Path() / "UIPrefabText.json";
        std::ofstream(file) << texts.ToString();
        return file;
    }

    bool MakePeer() {
        const std::filesystem::path dictionary = PatchedDictionary();
        if (GetParam() == "python") {
            peer_ = std::make_unique<PythonPeer>(peerDir_.Path(), dictionary);
        } else {
            const std::string text = engine::FileUtil::ReadTextFile(dictionary).value_or("");
            peer_ =
                std::make_unique<OwnPeer>(testing_support::MakeZip({{"UIPrefabText.json", text}}));
        }
        if (peer_->Base().empty()) return false;
        kitbase::vango::VangoSettings platform;
        platform.apiBase = peer_->Base();
        kitbase::vango::VangoCenter::SetSettings(platform);
        kitbase::update::UpdateSettings update;
        update.hotUpdate = true;
        update.stallSeconds = 10;
        UpdateManager::SetSettings(update);
        return true;
    }

    // Frames with short real sleeps until pred holds (the server answers over sockets).
    bool WaitFor(const std::function<bool()>& pred) {
        for (int i = 0; i < 4000; ++i) {
            Step();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    std::string PlayText() {
        engine::Node* text = Find("Center/GameBtn/Text");
        return text ? text->GetComponent<engine::Text>()->text : "<no button>";
    }

    testing_support::TempFolder peerDir_;
    std::unique_ptr<Peer> peer_;
};

TEST_P(HotUpdateTest, APatchArrivesAndTheRestartedGameShowsIt) {
    if (GetParam() == "python" && std::system("python3 -c '' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not available";
    }
    ASSERT_TRUE(MakePeer()) << "the update server did not start";
    // The first frame runs the start-up: the packaged texts are loaded before anything is asked.
    ui::MenuScene::Register();
    engine::SceneManager::LoadScene(ui::MenuScene::kName);
    Step();
    EXPECT_EQ(LocalizedUtil::T(LString::MainBoard_Center_GameBtn_Text), "Play");
    const auto starts = [&] { return host_->CallsOf("init").size(); };  // one per client
    ASSERT_EQ(starts(), 1u);

    // The check finds the patch, the download goes into the download folder, the second check
    // passes and the game restarts with a new client and home screen.
    ASSERT_TRUE(WaitFor([&] {
        return starts() == 2 && ui::MainBoard::Ins() && PlayText() == kPatchedPlay;
    })) << "checks "
        << peer_->Checks() << ", downloads " << peer_->Downloads() << ", text " << PlayText();
    EXPECT_EQ(peer_->Checks(), 2);
    EXPECT_EQ(peer_->Downloads(), 1);
    EXPECT_EQ(UpdateManager::PatchVersionCode(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(
        std::filesystem::path(kitbase::ResManager::FullDownloadDir()) / kPatchName));

    // Once: the restarted start-up does not ask again within the passed check's interval.
    Run(2.0f);
    EXPECT_EQ(starts(), 2u);
    EXPECT_EQ(peer_->Checks(), 2);
    EXPECT_EQ(PlayText(), kPatchedPlay);
}

INSTANTIATE_TEST_SUITE_P(Servers, HotUpdateTest, ::testing::Values("own", "python"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace menu_test
