#pragma once
// The kinds of focus items that change one step of FocusItem:
//   FocusItemMulti       per direction a list of neighbours, the first usable one taken
//   FocusItemWithExcept  per direction items the search leaves out
//   FocusItemPress       OK held repeats the click (after needWaitforSec, perSec a second)
//   FocusInputItem       a text field whose text is kept while focused and not being edited
//   FocusGuideItem       tells of its focus even while clicks are off

#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "framework/focus/FocusItem.h"

namespace kitbase::focus {

class FocusItemMulti : public FocusItem {
  public:
    std::vector<engine::Ref<FocusItem>> Lefts, Rights, Ups, Downs;

    static void DescribeFields(engine::FieldTable<FocusItemMulti>& f) {
        FocusItem::DescribeFields(f);
        f.List("Lefts", &FocusItemMulti::Lefts);
        f.List("Rights", &FocusItemMulti::Rights);
        f.List("Ups", &FocusItemMulti::Ups);
        f.List("Downs", &FocusItemMulti::Downs);
    }

    FocusItem* Get(FocusDirType dir, const std::vector<FocusItem*>* list) override;
};

class FocusItemWithExcept : public FocusItem {
  public:
    std::vector<engine::Ref<FocusItem>> LeftExcept, RightExcept, UpExcept, DownExcept;

    static void DescribeFields(engine::FieldTable<FocusItemWithExcept>& f) {
        FocusItem::DescribeFields(f);
        f.List("LeftExcept", &FocusItemWithExcept::LeftExcept);
        f.List("RightExcept", &FocusItemWithExcept::RightExcept);
        f.List("UpExcept", &FocusItemWithExcept::UpExcept);
        f.List("DownExcept", &FocusItemWithExcept::DownExcept);
    }

    FocusItem* Get(FocusDirType dir, const std::vector<FocusItem*>* list) override;
};

class FocusItemPress : public FocusItem {
  public:
    float needWaitforSec = 0.3f;
    int perSec = 15;

    static void DescribeFields(engine::FieldTable<FocusItemPress>& f) {
        FocusItem::DescribeFields(f);
        f.Float("needWaitforSec", &FocusItemPress::needWaitforSec);
        f.Int("perSec", &FocusItemPress::perSec);
    }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnLostFocuse() override;
    int RepeatedClicks() const { return repeated_; }

  private:
    engine::Routine Repeat();
    void PressClick();

    engine::RoutineHandle repeat_;
    bool repeating_ = false;
    bool blocked_ = false;
    int repeated_ = 0;
};

class FocusInputItem : public FocusItem {
  public:
    engine::Ref<engine::InputField> inputItem;

    static void DescribeFields(engine::FieldTable<FocusInputItem>& f) {
        FocusItem::DescribeFields(f);
        f.Ref("inputItem", &FocusInputItem::inputItem);
    }

    void OnFocused() override;
    void OnLostFocuse() override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool focused_ = false;
    std::string kept_;
};

class FocusGuideItem : public FocusItem {
  public:
    void OnFocused() override;
};

}  // namespace kitbase::focus
