#pragma once
// NetControlBtn: a button that shows only while the configuration supports its service
// (feedback, gift codes, social networks, more games), followed on every change.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "game/screens/settings/ConfigWatch.h"

namespace ui {

enum class NetBtnType { Feedback = 0, CDKey = 1, SNS = 2, MoreGame = 3 };

class NetControlBtn : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<NetControlBtn>& f);

    NetBtnType btnType = NetBtnType::Feedback;

    // Whether the current configuration supports type (false without a client).
    static bool Supported(NetBtnType type);

  protected:
    // Hidden, it still follows: the subscription lives from Start to destruction.
    void Start() override;
    void OnDestroy() override;

  private:
    void Follow();
    ConfigWatch config_;
};

}  // namespace ui
