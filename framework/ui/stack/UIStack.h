#pragma once
// UIStack: shows and closes views. A stack holds pages; a page holds groups in display order.
// Overlay puts a group over the current page (dialogs); Cover hides the current page behind a
// new one (full screens). Views come from the pool, hear the IUIStackBehaviour notifications
// and, with CreateCanvasPerObject, get canvases sorted ThisCanvas order + CanvasSortOffset x n
// over the active views of the current page, so later groups draw (and take clicks) above.
//
// Order within an operation: OnUISpawned, canvas order, OnUIShow, OnUIShowArgs for a new group;
// OnUIClose, OnUIDespawn, then the uncovered views resume. A handler may open or close groups:
// the stack walks snapshots and re-reads its state after every notification. A group that is
// not on the stack is refused with an error and nothing changes. No page is ever empty.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/stack/UIArgs.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UIPage.h"
#include "framework/ui/stack/UIPool.h"

namespace kitbase::ui {

// A template that does not load, or show arguments that do not fit (then a UIArgsError).
class UIStackError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class UIStack : public UIPool {
  public:
    bool CreateGroupGameObject = true;
    bool CreateCanvasPerObject = true;
    int CanvasSortOffset = 20;
    engine::Ref<engine::Canvas> ThisCanvas;  // the canvas on the stack's node, taken on wake

    UIGroupPtr Overlay(const std::vector<Prefab>& prefabs, const UIArgs& args = {});
    // destroyBefore has no effect.
    UIGroupPtr Cover(const std::vector<Prefab>& prefabs, bool destroyBefore = false,
                     const UIArgs& args = {});
    virtual void Back(bool destroy);                            // closes the top group
    void BackTo(const UIGroupPtr& group, bool destroy);         // closes groups above group
    void BackSpecified(const UIGroupPtr& group, bool destroy);  // closes group where it is
    void UpdateCanvasOrder();

    // Told of every view any stack opens (as its group is made) or closes, by template name.
    using ViewObserver = std::function<void(bool opened, const std::string& templateName)>;
    static void SetViewObserver(ViewObserver observer);

    // --- State, for screens and tests ---
    const std::vector<UIPagePtr>& Pages() const { return pages_; }
    UIPagePtr CurrentPage() const { return pages_.empty() ? nullptr : pages_.back(); }
    UIGroupPtr TopGroup() const;
    bool Contains(const UIGroup* group) const;

  protected:
    void Awake() override;
    virtual void OnUIGroupCreated(UIGroup& uiGroup) { (void)uiGroup; }

  private:
    UIGroupPtr MakeGroup(const std::vector<Prefab>& prefabs);
    void SendEnterStack(const UIGroup& group, const UIArgs& args);
    void SendClose(const UIGroup& group);
    void SendPause(const UIGroup& group, bool cover);
    void SendResume(const UIGroup& group, bool fromCover);
    void SendPagePause(const UIPage& page, bool cover);
    void SendPageResume(const UIPage& page, bool fromCover);
    void SetPageActive(const UIPage& page, bool active);
    void DespawnGroup(const UIGroup& group, bool destroy);  // instances, then the "Group" node
    void CloseGroup(const UIGroup& group, bool destroy);    // OnUIClose, then DespawnGroup
    void RemovePage(const UIPage* page);
    UIPagePtr PageOf(const UIGroup* group) const;

    std::vector<UIPagePtr> pages_;  // back = current page
};

}  // namespace kitbase::ui
