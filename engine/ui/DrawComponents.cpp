#include "engine/ui/DrawComponents.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class T>
void GraphicFields(FieldTable<T>& f) {
    f.Color("color", &T::color);
    f.Bool("raycastTarget", &T::raycastTarget);
    f.Bool("grey", &T::grey);
}

// "Atlas/Common#panel" or a picture path.
std::shared_ptr<Sprite> ParseSprite(const kitbase::json::JToken& v) {
    if (!v.IsString()) throw std::runtime_error("expected a sprite path");
    const std::string path = v.AsString();
    auto sprite = Resources::Load<Sprite>(path, AssetType::Sprite);
    if (!sprite) throw std::runtime_error("no sprite at \"" + path + "\"");
    return sprite;
}

std::shared_ptr<Texture> ParseTexture(const kitbase::json::JToken& v) {
    if (!v.IsString()) throw std::runtime_error("expected a texture path");
    const std::string path = v.AsString();
    auto texture = Resources::Load<Texture>(path, AssetType::Texture);
    if (!texture) throw std::runtime_error("no texture at \"" + path + "\"");
    return texture;
}

}  // namespace

void RegisterDrawComponents() {
    ComponentRegistry::Register<Canvas>("Canvas", &Canvas::DescribeFields);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](FieldTable<CanvasScaler>& f) {
        f.Vec2("referenceResolution", &CanvasScaler::referenceResolution);
    });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](FieldTable<CanvasGroup>& f) {
        f.Float("alpha", &CanvasGroup::alpha);
        f.Bool("interactable", &CanvasGroup::interactable);
        f.Bool("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f.Bool("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Mask>(
        "Mask", [](FieldTable<Mask>& f) { f.Bool("showMaskGraphic", &Mask::showMaskGraphic); });
    ComponentRegistry::Register<Image>("Image", [](FieldTable<Image>& f) {
        GraphicFields(f);
        f.Custom("sprite", &Image::sprite_, ParseSprite);
        f.Enum("imageType", &Image::type,
               {{"Simple", Image::Type::Simple},
                {"Sliced", Image::Type::Sliced},
                {"Filled", Image::Type::Filled}});
        f.Enum("fillMethod", &Image::fillMethod,
               {{"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial360", FillMethod::Radial360}});
        f.Int("fillOrigin", &Image::fillOrigin);
        f.Bool("fillClockwise", &Image::fillClockwise);
        f.Float("fillAmount", &Image::fillAmount_);
        f.Bool("preserveAspect", &Image::preserveAspect);
    });
    ComponentRegistry::Register<RawImage>("RawImage", [](FieldTable<RawImage>& f) {
        GraphicFields(f);
        f.Custom("texture", &RawImage::texture_, ParseTexture);
    });
    ComponentRegistry::Register<Text>("Text", [](FieldTable<Text>& f) {
        GraphicFields(f);
        f.String("text", &Text::text);
        f.Int("fontSize", &Text::fontSize);
        f.Bool("bold", &Text::bold);
        f.Enum("alignment", &Text::alignment,
               {{"UpperLeft", TextAnchor::UpperLeft},
                {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},
                {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter},
                {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},
                {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}});
        f.Enum("horizontalOverflow", &Text::horizontalOverflow,
               {{"Wrap", Text::HorizontalOverflow::Wrap},
                {"Overflow", Text::HorizontalOverflow::Overflow}});
        f.Bool("ellipsis", &Text::ellipsis);
        f.Float("lineSpacing", &Text::lineSpacing);
        f.Bool("richText", &Text::richText);
    });
    ComponentRegistry::Register<Geometry>("Geometry", [](FieldTable<Geometry>& f) {
        GraphicFields(f);
        f.Bool("fillRect", &Geometry::fillRect);
    });
}

}  // namespace engine
