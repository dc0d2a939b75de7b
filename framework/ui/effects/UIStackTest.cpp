/*
 * Adds a static reference to the view stack, set in Awake and released in OnDestroy.
 */
#include "framework/ui/effects/UIStackTest.h"

#include "engine/assets/FieldTable.h"

namespace kitbase::ui {

void UIStackTest::DescribeFields(engine::FieldTable<UIStackTest>& f) {
    f.Field("Black", &UIStackTest::Black);
    f.Field("Dialog", &UIStackTest::Dialog);
}

void UIStackTest::Awake() {
    UIStack::Awake();
    instance_ = engine::Ref<UIStackTest>(this);
}

void UIStackTest::OnDestroy() {
    // Another instance may have taken the reference since, and it must keep it.
    if (instance_.Get() == this) instance_.Reset();
    UIStack::OnDestroy();
}

}  // namespace kitbase::ui
