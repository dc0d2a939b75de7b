#include "desktop/host/QuitCover.h"

#include <exception>
#include <string>

#include "client/NativeBackPress.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace desktop {

namespace {

engine::Ref<QuitCover> gCover;

// The root that holds the cover: its own canvas, sorted above the game's.
engine::Node* CoverRoot() {
    engine::Node* root = engine::Node::Create("QuitCoverRoot");
    root->anchorMin = {0.0f, 0.0f};
    root->anchorMax = {1.0f, 1.0f};
    root->sizeDelta = {0.0f, 0.0f};
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = QuitCover::kSortingOrder;
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

engine::Node* RootOf(engine::Node* n) {
    while (n && n->Parent()) n = n->Parent();
    return n;
}

}  // namespace

void QuitCover::Register() {
    engine::ComponentRegistry::Register<QuitCover>("QuitCover", &QuitCover::DescribeFields);
}

void QuitCover::DescribeFields(engine::FieldTable<QuitCover>& f) {
    f.Method("OnQuitClick", &QuitCover::OnQuitClick);
    f.Method("OnStayClick", &QuitCover::OnStayClick);
}

QuitCover* QuitCover::Current() {
    QuitCover* cover = gCover.Get();
    return cover && !cover->node()->IsDestroying() ? cover : nullptr;
}

QuitCover* QuitCover::Show() {
    if (QuitCover* cover = Current()) return cover;
    engine::Node* root = CoverRoot();
    try {
        engine::Node* view = engine::Template::InstantiatePath(kPath, root);
        if (auto* cover = view ? view->GetComponent<QuitCover>() : nullptr) {
            gCover = engine::Ref<QuitCover>(cover);
            return cover;
        }
        engine::Log::Error(std::string("[DesktopHost] ") + kPath + " has no QuitCover");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[DesktopHost] the quit cover did not load: ") + e.what());
    }
    engine::DestroyImmediate(root);
    return nullptr;
}

void QuitCover::OnQuitClick() {
    engine::Engine::RequestQuit();
}

void QuitCover::OnStayClick() {
    if (gCover.Get() == this) gCover = {};
    engine::Destroy(RootOf(node()));
}

bool QuitCover::OnBack() {
    OnStayClick();
    // The release of this press must not ask to quit again.
    gameclient::NativeBackPress::ConsumePress();
    return true;
}

}  // namespace desktop
