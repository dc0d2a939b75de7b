/*
 * Turns the active node tree into a flat, sorted list of graphics and draws it with the installed
 * renderer. RebuildNow walks the tree into layers, sorts the layers and flattens them into order;
 * DrawList then picks and perhaps regroups what is visible, and Draw sends it out. All of it works
 * on one static SystemState whose vectors are reused, so a rebuild overwrites the list DrawOrder
 * returns. Drawing relies on a rebuild having just run, which RenderFrame ensures.
 */
#include "engine/ui/UISystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/detail/DrawBatcher.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

struct Layer {
    LayerKey key;
    std::vector<DrawnGraphic> items;
};

// What a node hands down to its subtree. Walk takes it by value, so changes made at one node reach
// its children but not its siblings.
struct WalkState {
    size_t layer = 0;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hasRaycaster = true;
    bool underCanvas = false;
    std::optional<Rect> clip;
};

struct SystemState {
    Renderer* renderer = nullptr;
    std::shared_ptr<bool> hookToken;  // the live hook's token; older hooks see false
    Color clearColor = Color::FromBytes(18, 18, 24);
    // Reused every frame so the steady state allocates nothing.
    std::vector<Layer> layers;
    size_t layerCount = 0;
    std::vector<size_t> sorted;
    std::vector<DrawnGraphic> order;
    std::unique_ptr<DrawContext> context;
    Renderer* contextRenderer = nullptr;
    std::vector<size_t> drawn;  // indices into order of what draws this frame
    std::vector<BatchItem> batch;
    std::vector<size_t> batched;
    DrawBatcher batcher;
    std::vector<Node*> roots;
};

SystemState& State() {
    static SystemState state;
    return state;
}

// Slots beyond layerCount are leftovers of earlier rebuilds and are reused with their capacity.
// Callers keep the index, as growing layers may move the elements.
size_t OpenLayer(SystemState& s, LayerKey key) {
    if (s.layerCount == s.layers.size()) s.layers.emplace_back();
    Layer& layer = s.layers[s.layerCount];
    layer.key = key;
    layer.items.clear();
    return s.layerCount++;
}

template <class T>
T* EnabledComponent(const Node& node, uint32_t kind) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (auto* c = kinds::As<T>(node.GetComponentAt(i), kind); c && c->IsEnabled()) return c;
    return nullptr;
}

void Walk(SystemState& s, const Node& node, WalkState state) {
    if (!node.ActiveSelf()) return;
    if (auto* canvas = EnabledComponent<Canvas>(node, kinds::kCanvas)) {
        if (canvas->overrideSorting || !state.underCanvas)
            state.layer = OpenLayer(s, {canvas->sortingLayer, canvas->sortingOrder});
        state.underCanvas = true;
        // Set by each enabled canvas, also one that opens no layer, so the nearest canvas decides.
        state.hasRaycaster = EnabledComponent<GraphicRaycaster>(node, kinds::kGraphicRaycaster) != nullptr;
    }
    if (auto* group = EnabledComponent<CanvasGroup>(node, kinds::kCanvasGroup)) {
        if (group->ignoreParentGroups) {
            // A group of 0.5 under one of 0.8 gives 0.4 when multiplied, but 0.5 when it ignores
            // its parents.
            state.alpha = group->alpha;
            state.interactable = group->interactable;
            state.blocksRaycasts = group->blocksRaycasts;
        } else {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    const Mask* mask = EnabledComponent<Mask>(node, kinds::kMask);
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* g = kinds::As<Graphic>(node.GetComponentAt(i), kinds::kGraphic);
        if (!g || !g->IsEnabled()) continue;
        DrawnGraphic d;
        d.graphic = Ref<Graphic>(g);
        d.layer = s.layers[state.layer].key;
        d.alpha = state.alpha;
        d.clip = state.clip;
        d.blocksRaycasts = state.blocksRaycasts;
        d.interactable = state.interactable;
        d.hasRaycaster = state.hasRaycaster;
        d.visible = !mask || mask->showMaskGraphic;
        s.layers[state.layer].items.push_back(std::move(d));
    }
    // Narrowed only after the node's own graphics were added, so a mask clips its children and not
    // itself. Nested masks intersect.
    if (mask) {
        const Rect bounds = BoundsOf(node.GetWorldCorners());
        state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
    }
    for (int i = 0; i < node.ChildCount(); ++i) Walk(s, *node.GetChild(i), state);
}

// What draws this frame, in draw order; for a renderer that makes pixels, regrouped by texture
// where that changes nothing on screen (DrawBatcher.h). The recorder keeps the tree's order.
const std::vector<size_t>& DrawList(SystemState& s, const Renderer& renderer) {
    s.drawn.clear();
    for (size_t k = 0; k < s.order.size(); ++k) {
        const DrawnGraphic& d = s.order[k];
        const Graphic* g = d.graphic.Get();
        if (g && d.visible && g->node() && d.alpha * g->color.a > 0.0f) s.drawn.push_back(k);
    }
    if (!renderer.DrawsPixels()) return s.drawn;
    s.batch.clear();
    uint32_t run = 0;
    const DrawnGraphic* previous = nullptr;
    for (size_t k : s.drawn) {
        const DrawnGraphic& d = s.order[k];
        // Runs number stretches of equal layer and clip: clips none, none, M, M, none in one layer
        // give 0, 0, 1, 1, 2. Returning to an earlier clip still starts a new run.
        if (previous && (previous->layer != d.layer || previous->clip != d.clip)) ++run;
        previous = &d;
        BatchItem item;
        const Texture* texture = nullptr;
        item.movable = d.graphic->BatchTexture(texture);
        item.texture = texture;
        item.run = run;
        item.bounds = BoundsOf(d.graphic->node()->GetWorldCorners());
        s.batch.push_back(item);
    }
    s.batcher.Order(s.batch, s.batched);
    // The batcher returns positions in batch, which match those in drawn; this maps them back to
    // indices into order. With drawn {2, 5, 7}, {0, 2, 1} becomes {2, 7, 5}.
    for (size_t& i : s.batched) i = s.drawn[i];
    return s.batched;
}

void Draw(SystemState& s, Renderer& renderer) {
    // A DrawContext holds a reference to its renderer, so another renderer needs a new one;
    // otherwise it is kept with its scratch buffers.
    if (!s.context || s.contextRenderer != &renderer) {
        s.context = std::make_unique<DrawContext>(renderer);
        s.contextRenderer = &renderer;
    }
    DrawContext& ctx = *s.context;
    for (size_t k : DrawList(s, renderer)) {
        const DrawnGraphic& d = s.order[k];
        Graphic* g = d.graphic.Get();
        const float alpha = d.alpha * g->color.a;
        renderer.SetClip(d.clip);
        // Must precede CornersOf, which maps through the transform set here. Only the group alpha
        // goes in, because the context multiplies it into the colours it is given; item.color
        // carries the full product.
        ctx.Prepare(*g->node(), d.alpha, d.layer);
        DrawItem item;
        item.kind = g->Kind();
        item.node = g->node();
        item.label = g->Label();
        item.corners = ctx.CornersOf(g->node()->GetRect());
        item.color = g->color.WithAlpha(alpha);
        item.layer = d.layer;
        renderer.BeginItem(item);
        g->Populate(ctx);
    }
    renderer.SetClip(std::nullopt);
}

void RenderFrame() {
    auto& s = State();
    const Node::SettledTransforms settled;
    UISystem::RebuildNow();
    if (!s.renderer) return;
    s.renderer->BeginFrame(Screen::CanvasSize(), s.clearColor);
    Draw(s, *s.renderer);
    s.renderer->EndFrame();
}

}  // namespace

void UISystem::Install(Renderer* renderer) {
    auto& s = State();
    // The earlier hook stays registered, so it is silenced through its token; otherwise each
    // further Install would draw the frame once more.
    if (s.hookToken) *s.hookToken = false;
    s.renderer = renderer;
    s.context.reset();
    s.contextRenderer = nullptr;
    s.order.clear();
    auto token = std::make_shared<bool>(true);
    s.hookToken = token;
    Engine::AddFrameHook(FramePhase::Render, [token] {
        if (*token) RenderFrame();
    });
}

Renderer* UISystem::GetRenderer() {
    return State().renderer;
}

const std::vector<DrawnGraphic>& UISystem::DrawOrder() {
    return State().order;
}

void UISystem::RebuildNow() {
    auto& s = State();
    s.layerCount = 0;
    // Layer 0 takes the graphics that have no canvas above them. It is opened before the walk, so
    // state.layer is a valid index from the start.
    const size_t rootLayer = OpenLayer(s, {0, 0});
    WalkState root;
    root.layer = rootLayer;
    SceneManager::GetRootNodes(s.roots);
    for (Node* n : s.roots) Walk(s, *n, root);

    // Stable insertion sort of the few layers by key.
    s.sorted.clear();
    for (size_t i = 0; i < s.layerCount; ++i) {
        size_t j = s.sorted.size();
        s.sorted.push_back(i);
        // The strict comparison leaves equal keys in order of opening. Keys {0, 0}, {1, 0}, {0, 5}
        // come out as indices 0, 2, 1.
        while (j > 0 && s.layers[i].key < s.layers[s.sorted[j - 1]].key) {
            s.sorted[j] = s.sorted[j - 1];
            --j;
        }
        s.sorted[j] = i;
    }
    s.order.clear();
    for (size_t index : s.sorted)
        for (const DrawnGraphic& d : s.layers[index].items) s.order.push_back(d);
}

void UISystem::RenderNow() {
    RenderFrame();
}

void UISystem::SetClearColor(Color color) {
    State().clearColor = color;
}

Color UISystem::ClearColor() {
    return State().clearColor;
}

}  // namespace engine
