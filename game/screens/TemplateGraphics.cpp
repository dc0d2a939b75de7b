/*
 * Fills the component registry with entries for drawn UI parts and with a parser for animation
 * curves. RegisterTemplateGraphics looks up each name first and, when nothing is found, adds the
 * component with a table binding field names to members. For images the table fills the plain
 * sprite and fill members of TemplateImage, and Awake then hands those values to the engine's
 * setters. A template that uses one of these names needs it registered beforehand, here or
 * elsewhere.
 */
#include "game/screens/TemplateGraphics.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/json/JArray.h"

namespace game {

using engine::ComponentRegistry;
using engine::FieldTable;

// The base Awake runs first, so both setters act on an image that has done its own start-up.
// Nothing here reads sprite or fill again, so a later change to the picture has to go through
// SetSprite or SetFillAmount.
void TemplateImage::Awake() {
    engine::Image::Awake();
    if (!sprite.empty()) SetSprite(sprite);
    SetFillAmount(fill);
}

namespace {

// [[time, value, inTangent, outTangent], ...]; the tangents may be left out (0).
engine::AnimationCurve ParseCurve(const kitbase::json::JToken& v) {
    // Malformed input throws instead of yielding a partly filled curve. An empty list is accepted
    // and gives a curve without keys.
    if (!v.IsArray()) throw std::runtime_error("expected a list of [time, value] keys");
    engine::AnimationCurve curve;
    const kitbase::json::JArray keys = v.AsArray();
    for (int i = 0; i < keys.Count(); ++i) {
        const kitbase::json::JToken k = keys[i];
        // The array test stands first because the counts need an array. [0.5, 1] and [0.5, 1, 0,
        // 2] pass; [0.5] and a key of five values throw.
        if (!k.IsArray() || k.AsArray().Count() < 2 || k.AsArray().Count() > 4)
            throw std::runtime_error("a key is [time, value] or [time, value, in, out]");
        const kitbase::json::JArray a = k.AsArray();
        engine::Keyframe key;
        key.time = engine::detail::ParseFloat(a[0]);
        key.value = engine::detail::ParseFloat(a[1]);
        // Tangents go by position: [1, 1, 2] sets inTangent to 2 and leaves outTangent at its
        // default, so an out tangent can't be given without an in tangent.
        if (a.Count() > 2) key.inTangent = engine::detail::ParseFloat(a[2]);
        if (a.Count() > 3) key.outTangent = engine::detail::ParseFloat(a[3]);
        curve.AddKey(key);
    }
    return curve;
}

// Shared by the Image and Text tables. The members are named through T, so T must have or inherit
// color, raycastTarget and grey.
template <class T>
void GraphicFields(FieldTable<T>& f) {
    f.Color("color", &T::color);
    f.Bool("raycastTarget", &T::raycastTarget);
    f.Bool("grey", &T::grey);
}

}  // namespace

void RegisterTemplateGraphics() {
    // Parsers are looked up by type, not by name, so the curve has its own guard apart from the
    // component names below.
    if (!engine::detail::FindValueParser(typeid(engine::AnimationCurve)))
        ComponentRegistry::RegisterValueParser<engine::AnimationCurve>(ParseCurve);
    if (!ComponentRegistry::Find("Image")) {
        // The enum names sit inside the component's guard: where Image is already registered, the
        // enums are left alone as well.
        ComponentRegistry::RegisterEnum<engine::Image::Type>(
            {{"Simple", engine::Image::Type::Simple},
             {"Sliced", engine::Image::Type::Sliced},
             {"Filled", engine::Image::Type::Filled}});
        ComponentRegistry::RegisterEnum<engine::FillMethod>(
            {{"Horizontal", engine::FillMethod::Horizontal},
             {"Vertical", engine::FillMethod::Vertical},
             {"Radial360", engine::FillMethod::Radial360}});
        ComponentRegistry::Register<TemplateImage>("Image", [](FieldTable<TemplateImage>& f) {
            GraphicFields(f);
            f.String("sprite", &TemplateImage::sprite);
            f.Field("imageType", &TemplateImage::type);
            f.Field("fillMethod", &TemplateImage::fillMethod);
            f.Int("fillOrigin", &TemplateImage::fillOrigin);
            f.Bool("fillClockwise", &TemplateImage::fillClockwise);
            // Bound to fill, not to the engine's own fill state, which Awake sets through
            // SetFillAmount.
            f.Float("fillAmount", &TemplateImage::fill);
            f.Bool("preserveAspect", &TemplateImage::preserveAspect);
        });
    }
    if (!ComponentRegistry::Find("Text")) {
        using engine::TextAnchor;
        ComponentRegistry::RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                                     {"UpperCenter", TextAnchor::UpperCenter},
                                                     {"UpperRight", TextAnchor::UpperRight},
                                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                                     {"MiddleRight", TextAnchor::MiddleRight},
                                                     {"LowerLeft", TextAnchor::LowerLeft},
                                                     {"LowerCenter", TextAnchor::LowerCenter},
                                                     {"LowerRight", TextAnchor::LowerRight}});
        ComponentRegistry::Register<engine::Text>("Text", [](FieldTable<engine::Text>& f) {
            GraphicFields(f);
            f.String("text", &engine::Text::text);
            f.Int("fontSize", &engine::Text::fontSize);
            f.Bool("bold", &engine::Text::bold);
            f.Field("alignment", &engine::Text::alignment);
        });
    }
    if (!ComponentRegistry::Find("Canvas")) {
        ComponentRegistry::Register<engine::Canvas>("Canvas", [](FieldTable<engine::Canvas>& f) {
            f.Bool("overrideSorting", &engine::Canvas::overrideSorting);
            f.Int("sortingOrder", &engine::Canvas::sortingOrder);
        });
    }
    // Registered without a table, so this entry offers no fields to set.
    if (!ComponentRegistry::Find("GraphicRaycaster"))
        ComponentRegistry::Register<engine::GraphicRaycaster>("GraphicRaycaster");
    if (!ComponentRegistry::Find("CanvasGroup")) {
        ComponentRegistry::Register<engine::CanvasGroup>(
            "CanvasGroup", [](FieldTable<engine::CanvasGroup>& f) {
                f.Float("alpha", &engine::CanvasGroup::alpha);
                f.Bool("interactable", &engine::CanvasGroup::interactable);
                f.Bool("blocksRaycasts", &engine::CanvasGroup::blocksRaycasts);
            });
    }
}

}  // namespace game
