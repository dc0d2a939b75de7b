#pragma once
// SNSButton: connects the player's social network once. A network already connected shows a
// grey, unclickable icon; a click asks the native side and, when it says so, remembers it.

#include <memory>
#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ui {

enum class SNSType { Facebook = 0, Google = 1 };

class SNSButton : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SNSButton>& f);
    static constexpr const char* kFailTip = "Connect Failed!";

    SNSType type = SNSType::Facebook;
    engine::Ref<engine::Image> _icon;

    static std::string Name(SNSType type);      // "Facebook", "Google"
    static std::string StateKey(SNSType type);  // "SNS_Facebook": an enciphered bool

    void OnClick();
    bool IsConnected() const;

  protected:
    void Start() override;

  private:
    void ShowConnected();
    bool asking_ = false;
};

}  // namespace ui
