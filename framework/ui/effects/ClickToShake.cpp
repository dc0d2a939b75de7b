#include "framework/ui/effects/ClickToShake.h"

#include "engine/assets/FieldTable.h"
#include "engine/tween/Tween.h"

namespace kitbase::ui {

void ClickToShake::DescribeFields(engine::FieldTable<ClickToShake>& f) {
    f.Ref("tran", &ClickToShake::tran);
    f.Method("Click", &ClickToShake::Click);
}

void ClickToShake::Click() {
    if (shake_.IsPlaying()) shake_.Kill(true);
    engine::Node* target = tran.Get();
    if (!target) return;
    engine::Ref<engine::Node> ref(target);
    shake_ = engine::Tween::Shake(target, 0.5f, 20.0f, 10, 90.0f, true)
                 .OnComplete([ref] {
                     if (engine::Node* n = ref.Get()) n->anchoredPosition = {0.0f, 0.0f};
                 });
}

void ClickToShake::OnDisable() {
    // Left where it stands, a half-shaken control would stay off its place.
    if (shake_.IsPlaying()) shake_.Kill(true);
}

}  // namespace kitbase::ui
