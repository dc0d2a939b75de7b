// Focus navigation on the home screen and on the dialogs --show opens: the first focus lands on
// the expected control, and the arrows alone, from item to item, reach every control a pointer
// can press (every active node that takes a click).

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "desktop/FocusTrace.h"
#include "desktop/ShowTargets.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/focus/FocusManager.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/MenuStack.h"
#include "game/services/Services.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

using kitbase::focus::FocusItem;
using kitbase::focus::FocusKey;
using kitbase::focus::FocusManager;

class DialogFocusTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        FocusManager::Ins()->SetEnable(true);
    }

    // The front view of the menu stack.
    static engine::Node* Front() {
        game::MenuStack* menu = game::MenuStack::Ins();
        auto top = menu ? menu->TopGroup() : nullptr;
        if (!top || top->items.empty()) return nullptr;
        return top->items.back().instance.Get();
    }

    static bool Within(const engine::Node* n, const engine::Node* root) {
        for (; n; n = n->Parent())
            if (n == root) return true;
        return false;
    }

    // Every focus item the arrows reach from the current one, moving from each reached item in
    // all four directions; only items inside root count.
    std::set<const engine::Node*> Reached(const engine::Node* root) {
        FocusManager* m = FocusManager::Ins();
        std::vector<FocusItem*> todo{m->CurrentFocusItem()};
        std::set<const engine::Node*> seen{todo.front()->node()};
        while (!todo.empty()) {
            engine::Ref<FocusItem> from(todo.back());
            todo.pop_back();
            for (FocusKey key : {FocusKey::Left, FocusKey::Right, FocusKey::Up, FocusKey::Down}) {
                if (!from) break;
                m->Focus(from.Get());
                Run(0.1f);  // a grid scrolls its focused cell into view
                m->HandleKey(key);
                FocusItem* to = m->CurrentFocusItem();
                if (to && Within(to->node(), root) && seen.insert(to->node()).second)
                    todo.push_back(to);
            }
        }
        return seen;
    }

    // The active nodes under root that take a pointer's click, by path (a see-through catcher
    // of the back key takes none).
    static void Pressable(const engine::Node* n, const std::string& path,
                          std::vector<std::pair<const engine::Node*, std::string>>& out) {
        if (!n->ActiveInHierarchy()) return;
        const auto* image = n->GetComponent<engine::Image>();
        if (n->GetComponent<engine::IPointerClickHandler>() && (!image || image->raycastTarget))
            out.push_back({n, path});
        for (int i = 0; i < n->ChildCount(); ++i) {
            const engine::Node* c = n->GetChild(i);
            Pressable(c, path + "/" + c->Name(), out);
        }
    }
};

TEST_F(DialogFocusTest, FirstFocusIsAControlAndArrowsReachEveryActiveControl) {
    struct Case {
        const char* show;   // "" for the home screen itself
        const char* first;  // the focused control once the view is in front
    } cases[] = {
        {"", "MainBoard/Center/GameBtn"},
        {"SettingDialog", "SettingDialog/Panel/Music"},
        {"EvaluateDialog", "EvaluateDialog/Panel/Stars/Star4"},
        {"GameHelpDialog", "GameHelpDialog/Panel/Close"},
        {"QRCodeDialog", "QRCodeDialog/Panel/Close"},
        {"PiggyBankDialog", "PiggyBankDialog/Panel/TakeOut1"},
        {"ShopDialog", "ShopDialog/Panel/Refresh/Buy"},
        {"BuyItemDialog", "BuyItemDialog/Panel/Video"},
        {"GetCoinDialog", "GetCoinDialog/Panel/Video"},
        {"GetItemDialog", "GetItemDialog/Panel/Ok"},
        {"GiftDialog", "GiftDialog/Panel/Video"},
        {"FreePropsDialog", "FreePropsDialog/Panel/Ok"},
        {"ThemeDialog", "ThemeDialog/Panel/Tabs/Skin"},
        {"GetSkinDialog", "GetSkinDialog/Panel/Video"},
        {"ReceiveBoxDialog", "ReceiveBoxDialog/Panel/Receive"},
        {"HelpDialog", "HelpDialog"},
        // Last, as it turns TV mode on.
        {"TarnAdDialog", "TarnAdDialog/Panel/Reward"},
    };
    ASSERT_NE(Boot(), nullptr);
    game::Services::Common->Level = 5;  // past the tutorial
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show);
        if (*c.show) {
            const desktop::ShowTarget* target = desktop::FindShowTarget(c.show);
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(desktop::OpenShowTarget(*target));
        }
        Run(1.5f);
        engine::Node* view = Front();
        ASSERT_NE(view, nullptr);
        FocusItem* first = FocusManager::Ins()->CurrentFocusItem();
        ASSERT_EQ(desktop::FocusPath(first), c.first);
        ASSERT_TRUE(first->node()->GetComponent<engine::IPointerClickHandler>());

        const std::set<const engine::Node*> reached = Reached(view);
        std::vector<std::pair<const engine::Node*, std::string>> controls;
        Pressable(view, view->Name(), controls);
        EXPECT_GE(controls.size(), 1u);
        for (const auto& [node, path] : controls)
            EXPECT_TRUE(reached.count(node)) << path << " is not reached by the arrows";

        game::GameController::GoHome();
        Run(1.0f);
    }
}

// The picker's grid: right from a page's last column goes to the next page's cell, and the
// list scrolls so that page is in view.
TEST_F(DialogFocusTest, ThePickersGridScrollsToThePageOfTheFocusedCell) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(desktop::OpenShowTarget(*desktop::FindShowTarget("ThemeDialog")));
    Run(1.5f);
    FocusManager* m = FocusManager::Ins();
    for (int i = 0;
         i < 4 && desktop::FocusPath(m->CurrentFocusItem()).find("Cell") == std::string::npos;
         ++i) {
        m->HandleKey(FocusKey::Down);
        Run(0.2f);
    }
    const std::string onGrid = desktop::FocusPath(m->CurrentFocusItem());
    ASSERT_NE(onGrid.find("[0]"), std::string::npos) << onGrid;
    engine::Node* scroll = Front()->FindChild("Panel/SkinScroll");
    ASSERT_NE(scroll, nullptr);
    const float inView =
        std::abs(m->CurrentFocusItem()->node()->WorldPosition().x - scroll->WorldPosition().x);
    std::string path = onGrid;
    for (int i = 0; i < 6 && path.find("[1]") == std::string::npos; ++i) {
        m->HandleKey(FocusKey::Right);
        Run(0.8f);
        path = desktop::FocusPath(m->CurrentFocusItem());
    }
    ASSERT_NE(path.find("[1]"), std::string::npos) << path;
    // The next page came into view: its cell is no farther from the view's middle than a
    // first page's cell was (unscrolled it would lie a page width off).
    const float now =
        std::abs(m->CurrentFocusItem()->node()->WorldPosition().x - scroll->WorldPosition().x);
    EXPECT_LE(now, inView * 1.2f + 1.0f) << now << " vs " << inView;
}

}  // namespace
}  // namespace menu_test
