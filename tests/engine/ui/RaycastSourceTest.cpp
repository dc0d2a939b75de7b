// What the event system is handed under a point: graphics topmost first through nested canvases,
// sorting layers, canvas groups and masks, with the flags it decides by.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIRaycastSource.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace engine;

class RaycastSourceTest : public ui_test::UiScene {
  protected:
    Image* Img(const std::string& name, Node* parent, Vec2 pos, Vec2 size) {
        return Box(name, pos, size, parent)->AddComponent<Image>();
    }
    static Canvas* CanvasOn(Node* n, bool raycaster, bool override = false, int order = 0,
                            int layer = 0) {
        auto* c = n->AddComponent<Canvas>();
        c->overrideSorting = override;
        c->sortingOrder = order;
        c->sortingLayer = layer;
        if (raycaster) n->AddComponent<GraphicRaycaster>();
        return c;
    }
    std::vector<RaycastCandidate> At(Vec2 p) {
        std::vector<RaycastCandidate> out;
        source.CollectTopmostFirst(p, out);
        return out;
    }
    std::vector<std::string> NamesAt(Vec2 p) {
        std::vector<std::string> names;
        for (const RaycastCandidate& c : At(p)) names.push_back(c.graphic->node()->Name());
        return names;
    }
    RaycastCandidate Candidate(Vec2 p, const std::string& name) {
        for (const RaycastCandidate& c : At(p))
            if (c.graphic->node()->Name() == name) return c;
        ADD_FAILURE() << name << " is not under " << p.x << "," << p.y;
        return {};
    }

    // A page, a dialog canvas sorted above it with a nested canvas and a locked button, a toast
    // canvas sorted between them though later in the tree, and an invisible busy cover.
    void BuildScene() {
        page = Box("Page", {540, 960}, {1080, 1920});
        CanvasOn(page, true);
        Img("PageBg", page, {540, 960}, {1080, 1920});

        dialog = Box("Dialog", {540, 960}, {1080, 1920}, page);
        CanvasOn(dialog, true, true, 10);
        Img("Panel", dialog, {540, 960}, {600, 600});
        Node* inner = Box("Inner", {540, 960}, {600, 600}, dialog);
        CanvasOn(inner, true);  // nested without override: drawn in the dialog's layer
        Node* locked = Box("Locked", {300, 300}, {600, 600}, inner);
        locked->AddComponent<CanvasGroup>()->interactable = false;
        Img("Button", locked, {300, 300}, {200, 100});
        Node* fresh = Box("Fresh", {300, 300}, {600, 600}, locked);
        fresh->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
        Img("Badge", fresh, {350, 300}, {40, 40});

        Node* toast = Box("Toast", {540, 960}, {1080, 1920}, page);
        CanvasOn(toast, true, true, 5);
        toast->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        Img("ToastBg", toast, {540, 1000}, {800, 200});

        Node* busy = Box("Busy", {540, 960}, {1080, 1920}, page);
        busy->AddComponent<CanvasGroup>()->alpha = 0.0f;
        Img("Cover", busy, {540, 960}, {1080, 1920});
    }

    UIRaycastSource source;
    Node* page = nullptr;
    Node* dialog = nullptr;
};

TEST_F(RaycastSourceTest, TopmostFirstThroughLayersAndNestedCanvases) {
    BuildScene();
    struct Case {
        Vec2 point;
        std::vector<std::string> names;
    } cases[] = {
        {{540, 960}, {"Button", "Panel", "ToastBg", "Cover", "PageBg"}},
        {{590, 960}, {"Badge", "Button", "Panel", "ToastBg", "Cover", "PageBg"}},
        {{540, 1200}, {"Panel", "Cover", "PageBg"}},  // above the toast
        {{100, 100}, {"Cover", "PageBg"}},            // outside the dialog
        {{-10, 100}, {}},                             // off the canvas
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesAt(c.point), c.names) << c.point.x << "," << c.point.y;

    // A higher sorting layer beats any order, and the tree is read as it stands now.
    Node* top = Box("Top", {540, 960}, {1080, 1920});
    CanvasOn(top, true, true, -100, 1);
    Img("TopBg", top, {540, 960}, {100, 100});
    dialog->SetActive(false);
    EXPECT_EQ(NamesAt({540, 960}),
              (std::vector<std::string>{"TopBg", "ToastBg", "Cover", "PageBg"}));
    EXPECT_EQ(Candidate({540, 960}, "TopBg").sortingLayer, 1);
    EXPECT_EQ(Candidate({540, 960}, "TopBg").sortingOrder, -100);
}

TEST_F(RaycastSourceTest, CandidatesCarryGroupCanvasAndGraphicFlags) {
    BuildScene();
    const Vec2 p{590, 960};
    struct Case {
        const char* name;
        int order;
        bool interactable, blocks, raycaster;
        float alpha;
    } cases[] = {
        {"Badge", 10, true, true, true, 1.0f},    // ignoreParentGroups starts afresh
        {"Button", 10, false, true, true, 1.0f},  // its group is locked
        {"Panel", 10, true, true, true, 1.0f},
        {"ToastBg", 5, true, false, true, 1.0f},  // clicks pass through the toast
        {"Cover", 0, true, true, true, 0.0f},     // invisible yet handed over
        {"PageBg", 0, true, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        const RaycastCandidate got = Candidate(p, c.name);
        EXPECT_EQ(got.sortingOrder, c.order) << c.name;
        EXPECT_EQ(got.interactable, c.interactable) << c.name;
        EXPECT_EQ(got.blocksRaycasts, c.blocks) << c.name;
        EXPECT_EQ(got.hasRaycaster, c.raycaster) << c.name;
        EXPECT_FLOAT_EQ(got.alpha, c.alpha) << c.name;
        EXPECT_TRUE(got.raycastTarget) << c.name;
    }

    // The graphic's own flag and tint travel too; a canvas without a raycaster says so.
    auto* panel = page->FindChild("Dialog/Panel")->GetComponent<Image>();
    panel->raycastTarget = false;
    panel->color.a = 0.5f;
    dialog->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    const RaycastCandidate got = Candidate(p, "Panel");
    EXPECT_FALSE(got.raycastTarget);
    EXPECT_FALSE(got.hasRaycaster);
    EXPECT_FLOAT_EQ(got.alpha, 0.5f);
    EXPECT_TRUE(Candidate(p, "Button").hasRaycaster);  // the nested canvas has its own
}

TEST_F(RaycastSourceTest, MasksHideWhatTheyClipAndDisabledGraphicsAreGone) {
    Node* list = Box("List", {500, 500}, {400, 400});  // 300..700
    list->AddComponent<Image>();
    list->AddComponent<Mask>()->showMaskGraphic = false;
    Img("Row", list, {200, 450}, {400, 200});  // 300..700 x 650..850: half scrolled away
    EXPECT_EQ(NamesAt({500, 680}), (std::vector<std::string>{"Row", "List"}));
    EXPECT_EQ(NamesAt({500, 750}), (std::vector<std::string>{}));  // clipped, outside the list
    list->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(NamesAt({500, 680}), (std::vector<std::string>{"Row"}));
    DestroyImmediate(list->FindChild("Row"));
    EXPECT_TRUE(NamesAt({500, 680}).empty());
}

}  // namespace
