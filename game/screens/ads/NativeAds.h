#pragma once
// NativeAds: a view that keeps a native or floating ad over its rectangle exactly while it is
// the shown, unpaused top of the stack.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace ui {

enum class NativeAdsType { Native = 0, Float = 1 };

class NativeAds : public kitbase::ui::UIBehaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<NativeAds>& f);
    NativeAdsType adsType = NativeAdsType::Native;
    engine::Ref<engine::Node> rect;

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIResume(bool fromCover) override;
    void OnUIPause(bool cover) override;
    void OnUIClose() override;

  private:
    void ShowAds();
    void HideAds();
};

}  // namespace ui
