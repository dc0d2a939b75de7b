#pragma once
// ModMenu: the game's main view stack and the entry of the whole game. When it starts it picks
// the language, loads the dictionaries, creates and initialises the client and, once the
// client's modules are ready, loads the services, opens the home screen 0.2 s later and asks
// for the banner. It also listens to the hot update (switched off in this configuration).

#include <cstdint>
#include <string>

#include "framework/online/update/IUpdateListener.h"
#include "game/screens/common/MenuStack.h"

namespace ui {

// It is the board's menu stack (game::MenuStack) too, so the board and its dialogs open on it.
class ModMenu : public game::MenuStack, public kitbase::update::IUpdateListener {
  public:
    static ModMenu* Ins() { return dynamic_cast<ModMenu*>(game::MenuStack::Ins()); }

    static constexpr float kShowDelay = 0.2f;          // scaled seconds after the services load
    static constexpr int64_t kUpdateInterval = 10800;  // seconds a passed check stays fresh

    static inline int64_t passUpdateTime = 0;  // last "no update needed" answer, this process
    int hasPatch = 0;  // 0 none, 1 patch downloading, 2 patch applied: restart

    void Show();  // the home screen, then the event MainBoardShow
    void CheckUpdateIfNeed();
    void RestartIfUpdate();

    // --- IUpdateListener ---
    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
    void OnPatchDownloadFail(const std::string&) override {}
    void OnPatchDownloadFinish() override {}
    void OnVerifyStart() override {}
    void OnVerifyFail() override {}
    void OnVerifySuccess() override {}
    void OnError(const std::string& error) override;

  protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void OnClientReady();

    bool listensForSaveProblems_ = false;  // the store's save-problem tip is ours
};

}  // namespace ui
