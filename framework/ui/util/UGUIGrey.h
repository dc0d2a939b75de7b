#pragma once
// UGUIGrey: the grey look of disabled controls. A graphic's grey flag draws the luminance copy
// of its texture, which stands in for a grey material; false is the default look.

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace kitbase::ui {

class UGUIGrey {
  public:
    static bool IsGrey(const engine::Graphic* graphic) { return graphic && graphic->grey; }
    static void SetGreyMaterial(engine::Graphic* graphic, bool grey) {
        if (graphic) graphic->grey = grey;
    }
    // Every image on and below node, inactive ones included.
    static void SetImagesGrey(const engine::Node* node, bool grey) {
        if (!node) return;
        for (auto* image : node->GetComponentsInChildren<engine::Image>(true)) image->grey = grey;
    }
    // Interactable when enable, and grey when not. Any button with an `interactable` flag.
    template <class TButton>
    static void SetBtnDisableGrey(TButton* button, bool enable) {
        if (!button) return;
        button->interactable = enable;
        SetImagesGrey(button->node(), !enable);
    }
};

}  // namespace kitbase::ui
