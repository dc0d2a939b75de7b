/*
 * Binds focus component classes to the strings that name them and, where a class has fields to
 * fill, to the function that describes them. Each string is written apart from its class, so
 * renaming the class leaves the name unchanged, while editing the string changes what templates
 * must write.
 */
#include "framework/focus/FocusComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/focus/FocusFinger.h"
#include "framework/focus/FocusHandlers.h"
#include "framework/focus/FocusItem.h"
#include "framework/focus/FocusItemKinds.h"
#include "framework/focus/FocusRoot.h"
#include "framework/focus/FocusScrollView.h"

namespace kitbase::focus {

// Nothing is registered until this runs, so call it before any of these names is looked up.
void RegisterFocusComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FocusRoot>("FocusRoot", FocusRoot::DescribeFields);
    // This DescribeFields is a template, and its argument is the class whose field table gets
    // filled.
    ComponentRegistry::Register<FocusItem>("FocusItem", FocusItem::DescribeFields<FocusItem>);
    ComponentRegistry::Register<FocusItemMulti>("FocusItemMulti", FocusItemMulti::DescribeFields);
    ComponentRegistry::Register<FocusItemWithExcept>("FocusItemWithExcept",
                                                     FocusItemWithExcept::DescribeFields);
    ComponentRegistry::Register<FocusItemPress>("FocusItemPress", FocusItemPress::DescribeFields);
    ComponentRegistry::Register<FocusInputItem>("FocusInputItem", FocusInputItem::DescribeFields);
    // Uses FocusItem's description, filled in for its own type, so it offers the same fields as a
    // plain FocusItem.
    ComponentRegistry::Register<FocusGuideItem>("FocusGuideItem",
                                                FocusItem::DescribeFields<FocusGuideItem>);
    ComponentRegistry::Register<FocusScrollViewButton>("FocusScrollViewButton",
                                                       FocusScrollViewButton::DescribeFields);
    ComponentRegistry::Register<FocusScrollViewItem>("FocusScrollViewItem",
                                                     FocusScrollViewItem::DescribeFields);
    ComponentRegistry::Register<FocusScrollViewFix>("FocusScrollViewFix",
                                                    FocusScrollViewFix::DescribeFields);
    ComponentRegistry::Register<FocusOSAItem>("FocusOSAItem", FocusOSAItem::DescribeFields);
    ComponentRegistry::Register<FocusFinger>("FocusFinger", FocusFinger::DescribeFields);
    ComponentRegistry::Register<FocusCancelItem>("FocusCancelItem",
                                                 FocusCancelItem::DescribeFields);
    // This and the four below are registered without a field function. If one gains a field that
    // templates should set, its DescribeFields must be passed here.
    ComponentRegistry::Register<FocusShieldCancelItem>("FocusShieldCancelItem");
    ComponentRegistry::Register<FocusMenuItem>("FocusMenuItem");
    ComponentRegistry::Register<FocusHomeItem>("FocusHomeItem");
    ComponentRegistry::Register<EnableOnFocusable>("EnableOnFocusable");
    ComponentRegistry::Register<DisableOnFocusable>("DisableOnFocusable");
}

}  // namespace kitbase::focus
