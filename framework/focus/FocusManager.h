#pragma once
// FocusManager: the state of focus navigation. Off until Enable(true); while off, items do not
// register and no key is routed. Items register by root into containers; the candidates of a
// direction move and the list re-selected after registrations follow the roots' priorities
// and layers. The last enabled cancel, menu and home handlers take Back, Menu and Home.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/focus/FocusItem.h"
#include "framework/focus/FocusRoot.h"

namespace kitbase::focus {

class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

struct FocusContainer {
    engine::Ref<FocusRoot> Root;
    std::vector<engine::Ref<FocusItem>> Items;
};

// What the input listener reports.
enum class FocusKey { PointerDown, PointerUp, BackDown, BackUp, Menu, Home, Left, Right, Up, Down };

class FocusManager : public engine::Behaviour {
  public:
    // The manager; made on first use on a node "FocusManager(AUTO)" that survives scene loads,
    // with its input listener.
    static FocusManager* Ins();
    static FocusManager* Existing() { return ins_.Get(); }

    std::function<void()> OnLoseFocus;
    std::function<void(FocusItem*)> OnGetFocus;

    bool Enable() const { return enabled_; }
    void SetEnable(bool on);
    bool ClickEnable = false;
    bool BackEnable = false;
    bool CanUpdate() const { return canUpdate_; }
    void SetCanUpdate(bool can) { canUpdate_ = can; }

    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
    void UnRegister(FocusRoot* root, FocusItem* item);
    void Focus(FocusItem* item);
    void FocusDelayed(FocusItem* item);
    void OnUpdateList() { needUpdate_ = canUpdate_; }

    void AddFirstFocus(const std::string& key);
    void RemoveFirstFocus(const std::string& key);
    bool ContainsFirstFocus(const std::string& key) const;

    // A key event from the listener; nothing while off.
    void HandleKey(FocusKey key);

    FocusItem* CurrentFocusItem() const { return current_.Get(); }
    const std::vector<FocusContainer>& Containers() const { return containers_; }
    // None (nullopt-like: null) when nothing matches.
    const FocusContainer* LastFocusContainer();
    std::vector<FocusItem*> LastFocusItems();
    std::vector<FocusItem*> CurrentFocusItems();

    // The handler lists: the last one is active.
    void AddHandler(FocusCancelItem* item);
    void AddHandler(FocusShieldCancelItem* item);
    void AddHandler(FocusMenuItem* item);
    void AddHandler(FocusHomeItem* item);
    void RemoveHandler(const engine::Behaviour* item);

    bool NeedsUpdate() const { return needUpdate_; }

    // Told of every change of the focused item (null: none), for tracing a run.
    static void SetFocusObserver(std::function<void(FocusItem*)> observer);

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Reselect();
    void Back(bool down);
    void Prune();
    FocusContainer* ContainerOf(const FocusRoot* root);
    std::vector<FocusItem*> ItemsOfLayer(int layer) const;
    engine::Routine UpdateListLater();
    engine::Routine FocusLater(engine::Ref<FocusItem> item, bool given);

    static engine::Ref<FocusManager> ins_;
    static std::function<void(FocusItem*)> observer_;
    bool enabled_ = false;
    bool canUpdate_ = false;
    bool needUpdate_ = false;
    engine::Ref<FocusItem> current_;
    std::vector<FocusContainer> containers_;
    std::vector<std::string> firstFocusItems_;
    std::vector<engine::Ref<FocusCancelItem>> cancelItems_;
    std::vector<engine::Ref<FocusShieldCancelItem>> shieldItems_;
    std::vector<engine::Ref<FocusMenuItem>> menuItems_;
    std::vector<engine::Ref<FocusHomeItem>> homeItems_;
};

}  // namespace kitbase::focus
