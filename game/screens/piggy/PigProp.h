#pragma once
// PigProp: the piggy bank's widget on the home screen: the balance, kept up to date while it is
// shown (a pulse when coins drop in), and a tap that opens the piggy bank.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace game {

class PigProp : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    static void DescribeFields(engine::FieldTable<PigProp>& f);
    engine::Ref<engine::Node> ps;  // what pulses when coins drop in
    engine::Ref<engine::Text> Money;

    void ShowMoney();
    void OnPointerClick(engine::PointerEventData& data) override;

  protected:
    void Awake() override { ShowMoney(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<int> listeners_;
};

}  // namespace game
