#pragma once
// Test stand-ins for the drawing side: a rectangular graphic that takes a tint and a label, a
// canvas (override sorting, raycaster) and a group (interactable, blocksRaycasts), and a raycast
// source that orders them as the drawing side does: roots in child order, an override-sorting
// canvas opens a layer keyed (sortingLayer, sortingOrder), layers ascending and stable by first
// appearance, tree order inside a layer. Plus a fixture with a fresh engine and EventSystem.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetTargets.h"

namespace engine::fake {

struct FakeGraphic : Behaviour, ITintTarget, ITextTarget {
    bool raycastTarget = true;
    float alpha = 1.0f;
    Color tint = Color::White();
    std::string text;

    void SetTint(Color c) override { tint = c; }
    Color GetTint() const override { return tint; }
    void SetText(const std::string& t) override { text = t; }
    const std::string& GetText() const override { return text; }
    bool Raycast(Vec2 p) const {
        return node()->GetRect().Contains(node()->InverseTransformPoint(p));
    }
};

struct FakeCanvas : Behaviour {
    bool overrideSorting = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool raycaster = true;
};

struct FakeGroup : Behaviour, IInteractionGroup {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool GroupInteractable() const override { return interactable; }
    bool GroupIgnoresParents() const override { return ignoreParentGroups; }
};

class FakeSource : public IRaycastSource {
  public:
    void CollectTopmostFirst(Vec2 p, std::vector<RaycastCandidate>& out) override {
        std::vector<Entry> drawn;
        for (Node* root : SceneManager::GetRootNodes()) Walk(root, Context{}, drawn);
        std::stable_sort(drawn.begin(), drawn.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            auto* g = dynamic_cast<FakeGraphic*>(it->c.graphic.Get());
            if (g && g->Raycast(p)) out.push_back(it->c);
        }
    }

  private:
    struct Context {
        std::pair<int, int> key{0, 0};
        bool raycaster = true;
        bool interactable = true;
        bool blocks = true;
        float alpha = 1.0f;
    };
    struct Entry {
        std::pair<int, int> key;
        RaycastCandidate c;
    };

    static void Walk(Node* n, Context ctx, std::vector<Entry>& out) {
        if (!n->ActiveSelf()) return;
        if (auto* cv = n->GetComponent<FakeCanvas>(); cv && cv->IsEnabled()) {
            ctx.raycaster = cv->raycaster;
            if (cv->overrideSorting) ctx.key = {cv->sortingLayer, cv->sortingOrder};
        }
        if (auto* g = n->GetComponent<FakeGroup>(); g && g->IsEnabled()) {
            ctx.alpha *= g->alpha;
            ctx.interactable = ctx.interactable && g->interactable;
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
        }
        for (FakeGraphic* g : n->GetComponents<FakeGraphic>()) {
            if (!g->IsEnabled()) continue;
            RaycastCandidate c;
            c.graphic = g;
            c.sortingLayer = ctx.key.first;
            c.sortingOrder = ctx.key.second;
            c.alpha = ctx.alpha * g->alpha;
            c.raycastTarget = g->raycastTarget;
            c.blocksRaycasts = ctx.blocks;
            c.interactable = ctx.interactable;
            c.hasRaycaster = ctx.raycaster;
            out.push_back({ctx.key, c});
        }
        for (int i = 0; i < n->ChildCount(); ++i) Walk(n->GetChild(i), ctx, out);
    }
};

// A node placed by its bottom-left corner in its parent's rect, with a graphic.
inline Node* Box(const std::string& name, Node* parent, Rect r, bool graphic = true) {
    Node* n = Node::Create(name, parent);
    n->anchorMin = n->anchorMax = {0.0f, 0.0f};
    n->pivot = {0.0f, 0.0f};
    n->anchoredPosition = {r.x, r.y};
    n->sizeDelta = {r.width, r.height};
    if (graphic) n->AddComponent<FakeGraphic>();
    return n;
}

// A fresh engine with the EventSystem started on a FakeSource, and a screen-sized root canvas.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        EventSystem::Start();
        EventSystem::SetRaycastSource(source);
        canvas = Node::Create("Canvas");
        canvas->anchorMin = {0.0f, 0.0f};
        canvas->anchorMax = {1.0f, 1.0f};
        canvas->sizeDelta = {0.0f, 0.0f};
        canvas->AddComponent<FakeCanvas>();
    }
    void TearDown() override {
        EventSystem::Stop();
        Input::Reset();
    }
    // One frame whose input is what `feed` injects (edges last exactly this frame).
    template <class F>
    void Frame(F&& feed, float dt = 1.0f / 60.0f) {
        Input::BeginFrame();
        feed();
        Engine::Step(dt);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame([] {}, dt);
    }

    EngineInstance engine;
    std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
    Node* canvas = nullptr;
};

}  // namespace engine::fake
