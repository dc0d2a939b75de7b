#pragma once
// Props: one price entry of a prop in the shop: its coin price and how many one purchase
// gives. TakeOutBtn: the piggy-bank take-out button's texts and state objects.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/ItemType.h"

namespace game {

class Props : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Props>& f);
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Text> PorpNumText;
    int buyCoin = 0;
    ItemType itemType = ItemType::Tips;
    int buyNum = 1;

    static Props* Ins() { return _ins.Get(); }  // the entry started last

  protected:
    void Start() override;

  private:
    static inline engine::Ref<Props> _ins;
};

class TakeOutBtn : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<TakeOutBtn>& f);
    engine::Ref<engine::Text> WatchText;
    int WatchNum = 0;
    int WatchProgress = 0;
    engine::Ref<engine::Node> ON;
    engine::Ref<engine::Node> OFF;

    static TakeOutBtn* Ins() { return _ins.Get(); }

  protected:
    void Start() override { _ins = engine::Ref<TakeOutBtn>(this); }

  private:
    static inline engine::Ref<TakeOutBtn> _ins;
};

}  // namespace game
