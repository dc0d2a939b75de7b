#include "framework/ui/util/UVMove.h"

#include <cmath>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kitbase::ui {

namespace {
float Wrap(float v) {
    float w = v - std::floor(v);
    return w >= 1.0f ? 0.0f : w;
}
}  // namespace

void UVMove::Awake() {
    if (!Renderer)
        Renderer = engine::Ref<engine::RawImage>(node()->GetComponent<engine::RawImage>());
}

void UVMove::Update() {
    const float dt = engine::Time::DeltaTime();
    offset_ = {Wrap(offset_.x + Speed.x * dt), Wrap(offset_.y + Speed.y * dt)};
    if (engine::RawImage* image = Renderer.Get()) {
        image->uvRect.x = offset_.x;
        image->uvRect.y = offset_.y;
    }
}

void UVMove::DescribeFields(engine::FieldTable<UVMove>& f) {
    f.Vec2("Speed", &kitbase::ui::UVMove::Speed);
    f.Ref("Renderer", &kitbase::ui::UVMove::Renderer);
}

}  // namespace kitbase::ui
