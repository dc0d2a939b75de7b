#pragma once
// SignDialog: the seven-day sign-in. Shows the run's days (taken ones ticked) and takes today's
// sign-in for the day's coins, or twice as many after a video. It re-checks the day each time
// it opens, signs at most once a day, and while a video is pending both buttons are off. A
// video that ends after the dialog closed still signs in and pays through the service, with no
// view touched.

#include <memory>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/assets/Template.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "game/screens/daily/SignItem.h"

namespace ui {

class SignDialog : public kitbase::ui::UIBehaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SignDialog>& f);
    static constexpr const char* kPath = "UI/SignDialog";

    std::shared_ptr<const engine::Template> itemTemplate;  // days 1 to 6
    engine::Ref<SignItem> day7;                            // the larger last day
    engine::Ref<engine::Node> itemParent;                  // where days 1 to 6 go
    engine::Ref<engine::Node> btns;                        // the sign and double buttons
    engine::Ref<engine::Node> alreadyGetObj;               // "taken today"
    engine::Ref<engine::Node> signBtn;
    engine::Ref<engine::Node> doubleBtn;
    // The copies stand in rows of `columns` from the parent's top centre, a cell apart.
    int columns = 3;
    engine::Vec2 cellSize{250.0f, 290.0f};

    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnSignClick();
    void OnDoubleClick();
    void OnCloseClick();

    // The entries, day 1 first (tests and the harness read them).
    const std::vector<engine::Ref<SignItem>>& Items() const { return items_; }
    SignItem* TodayItem() const { return _todayItem.Get(); }
    bool VideoPending() const { return videoPending_; }

  private:
    void BuildItems();
    void SignIn(bool byAd);
    void SetBtn();

    std::vector<engine::Ref<SignItem>> items_;
    engine::Ref<SignItem> _todayItem;
    bool shown_ = false;
    bool videoPending_ = false;
};

}  // namespace ui
