#pragma once
// QuitCover: how the desktop host answers the game's quit request in a window. A cover over
// the whole game ("UI/QuitCover") asks to quit or stay: quit leaves through the normal quit
// path, stay (or the back key again) takes the cover away and the game goes on. One cover at a
// time; it draws and takes clicks above every view stack.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace desktop {

class QuitCover : public engine::Behaviour, public engine::IBackHandler {
  public:
    static constexpr const char* kPath = "UI/QuitCover";
    static constexpr int kSortingOrder = 10000;  // above the game's stacks (tips at 4000)

    // The component type for the template (once per engine run; the game's are needed too).
    static void Register();
    static void DescribeFields(engine::FieldTable<QuitCover>& f);
    // The cover on show, made when there is none; null (logged) when the template is missing.
    static QuitCover* Show();
    static QuitCover* Current();

    void OnQuitClick();
    void OnStayClick();
    bool OnBack() override;  // stays
};

}  // namespace desktop
