#pragma once
// Gives the Text on its node the localized text of `Key` when it wakes; without a Text, or
// with an empty key, nothing happens.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"

namespace kitbase::localization {

class TextHelper : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<TextHelper>& f);
    std::string Key;
    std::string OriginStringValue;  // the text the template was made with

    // Editor actions: put OriginStringValue back into an empty control; empty the control.
    void DebugRecover();
    void DebugClean();

  protected:
    void Awake() override;
};

}  // namespace kitbase::localization
