#pragma once
// ShowByFunc: shows or hides its targets (or its own node) by a named question asked of a
// component, once, when it wakes. Only questions in the fixed table ShowByFuncTable can be asked:
// template data (which a downloaded file may replace) names one, it never chooses code.

#include <string>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace ui {

class ShowByFunc : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ShowByFunc>& f);

    engine::Ref<engine::Behaviour> InvokeTarget;  // the component asked
    std::string FuncName;                         // the question's name in the table
    bool Show = true;                             // the answer that shows the targets
    std::vector<engine::Ref<engine::Node>> Targets;

    // Asks and applies; done on waking, open for a template's fields set later.
    void Apply();

  protected:
    void Awake() override { Apply(); }
};

}  // namespace ui
