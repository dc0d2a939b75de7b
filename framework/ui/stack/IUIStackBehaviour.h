#pragma once
// Components of a view that follow its life on the view stack. Only components on the view's
// root node are told.

#include "framework/ui/stack/UIArgs.h"

namespace kitbase::ui {

class IUIStackBehaviour {
  public:
    virtual ~IUIStackBehaviour() = default;
    virtual void OnUIShow(const UIArgs& args) = 0;
    virtual void OnUIClose() = 0;
    virtual void OnUIPause(bool cover) = 0;       // cover: a new page hides this one
    virtual void OnUIResume(bool fromCover) = 0;  // fromCover: the covering page closed
};

// A view that reads its show arguments. Called right after its OnUIShow; check the arguments
// with UIArgs::As / Get so that a mismatch raises UIArgsError to the caller of the stack.
class IUIShowArgs {
  public:
    virtual ~IUIShowArgs() = default;
    virtual void OnUIShowArgs(const UIArgs& args) = 0;
};

}  // namespace kitbase::ui
