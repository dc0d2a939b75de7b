/*
 * Polls the window size each frame and lays out the game area, edge covers and safe-area node when
 * it changes. Refresh gathers the scene's values into a ScreenFitInput, ComputeScreenFit does the
 * arithmetic, and Apply writes the result to the nodes. The flag fited and lastSize decide whether
 * there is work to do, so an unchanged frame ends early.
 */
#include "game/screens/common/ScreenFit.h"

#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace ui {
namespace {

// std::to_string prints six decimals, so 1080.5 arrives as "1080.500000" and leaves as "1080.5".
// The point stops the stripping of zeros, so 1080 keeps its own last zero and then loses the
// point.
std::string Num(float v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void Show(const engine::Ref<engine::Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void ScreenFit::Awake() {
    ins_ = engine::Ref<ScreenFit>(this);
}

void ScreenFit::OnDestroy() {
    // Clears the shared reference only if it is still this one; a later instance's Awake may have
    // replaced it.
    if (ins_.Get() == this) ins_.Reset();
}

void ScreenFit::Update() {
    Refresh();
}

void ScreenFit::Refresh() {
    // The SafeArea node is not required here because it is optional; Apply relies on this check
    // when it dereferences the others.
    if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return;
    ScreenFitInput in;
    in.tall = Tall;
    in.wide = Wide;
    in.bottomMargin = BottomMargin;
    if (!ScreenFitShapesValid(in)) {
        if (!warned_) engine::Log::Warning("ScreenFit: Tall rate < Wide rate!");
        // Limits the warning to one per component, as this path is reached again every frame while
        // the shapes stay wrong.
        warned_ = true;
        return;
    }
    const engine::Rect safe = engine::Screen::SafeArea();
    // Only the first fit waits for a usable safe rect; after that a size change is enough.
    if (!fited && (safe.width <= 0.0f || safe.height <= 0.0f)) return;
    const engine::Vec2 size{static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height())};
    // Exact comparison works because both sizes come from whole pixel counts.
    if (fited && size.x == lastSize.x && size.y == lastSize.y) return;
    lastSize = size;
    fited = true;
    engine::Log::Info("ScreenFit: " + Num(size.x) + " x " + Num(size.y));

    in.screen = size;
    // Without a scaler, the input's default reference of 1080 x 1920 stands.
    if (auto* scaler = Canvas->GetComponent<engine::CanvasScaler>())
        in.reference = scaler->referenceResolution;
    // Left empty when there is no node to place, which makes the calculation skip the safe-area
    // part.
    if (SafeArea) in.safeArea = safe;
    last_ = ComputeScreenFit(in);
    Apply(last_);
}

void ScreenFit::Apply(const ScreenFitResult& r) {
    // All covers are hidden first, so those from an earlier window shape do not linger; at most
    // one pair is shown again below.
    Show(LeftEdge, false);
    Show(RightEdge, false);
    Show(TopEdge, false);
    Show(BottomEdge, false);
    if (r.topBottomEdge > 0.0f) {
        for (auto* edge : {TopEdge.Get(), BottomEdge.Get()}) {
            // Only the thickness is changed; the edge keeps its own length.
            edge->SetSize({edge->Size().x, r.topBottomEdge});
            edge->SetActive(true);
        }
    }
    if (r.leftRightEdge > 0.0f) {
        for (auto* edge : {LeftEdge.Get(), RightEdge.Get()}) {
            edge->SetSize({r.leftRightEdge, edge->Size().y});
            edge->SetActive(true);
        }
    }
    GameArea->SetSize(r.gameArea);
    if (SafeArea && r.hasSafeArea) {
        const engine::Rect& s = r.safeRect;
        engine::Log::Info("SafeArea: (x:" + Num(s.x) + ", y:" + Num(s.y) +
                          ", width:" + Num(s.width) + ", height:" + Num(s.height) + ")");
        SafeArea->SetLocalPosition(s.Center());
        SafeArea->localScale = {r.safeScale, r.safeScale, 1.0f};
        SafeArea->SetSize(r.safeSize);
    }
}

void ScreenFit::DescribeFields(engine::FieldTable<ScreenFit>& f) {
    f.Ref("Canvas", &ScreenFit::Canvas);
    f.Vec2("Tall", &ScreenFit::Tall);
    f.Vec2("Wide", &ScreenFit::Wide);
    f.Bool("BottomMargin", &ScreenFit::BottomMargin);
    f.Ref("GameArea", &ScreenFit::GameArea);
    f.Ref("SafeArea", &ScreenFit::SafeArea);
    f.Ref("LeftEdge", &ScreenFit::LeftEdge);
    f.Ref("RightEdge", &ScreenFit::RightEdge);
    f.Ref("TopEdge", &ScreenFit::TopEdge);
    f.Ref("BottomEdge", &ScreenFit::BottomEdge);
}

}  // namespace ui
