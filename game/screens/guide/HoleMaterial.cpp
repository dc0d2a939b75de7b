/*
 * Maps a few fixed property names onto plain members, which link the guides that write a hole to
 * the mask that draws it.
 */
#include "game/screens/guide/HoleMaterial.h"

#include "engine/assets/FieldTable.h"

namespace ui {

void HoleMaterial::DescribeFields(engine::FieldTable<HoleMaterial>& f) {
    f.Enum("shape", &HoleMaterial::shape,
           {{"Rect", GuideType::Rect}, {"Circle", GuideType::Circle}});
}

void HoleMaterial::SetVector(std::string_view name, engine::Vec2 value) {
    // Other names are dropped without an error, so a misspelt one shows up only as a hole that
    // does not move.
    if (name == "_Center") center_ = value;
}

engine::Vec2 HoleMaterial::GetVector(std::string_view name) const {
    return name == "_Center" ? center_ : engine::Vec2{};
}

void HoleMaterial::SetFloat(std::string_view name, float value) {
    if (name == "_SliderX") sliderX_ = value;
    if (name == "_SliderY") sliderY_ = value;
    if (name == "_Slider") slider_ = value;
}

float HoleMaterial::GetFloat(std::string_view name) const {
    if (name == "_SliderX") return sliderX_;
    if (name == "_SliderY") return sliderY_;
    if (name == "_Slider") return slider_;
    return 0.0f;
}

}  // namespace ui
