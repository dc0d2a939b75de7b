/*
 * Checks templates built by code: every instance is a new tree, components wake only after the
 * build function is done, and a build that throws leaves no nodes in the scene. Each test runs its
 * own engine instance, which has to exist before nodes are made.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

struct Marker : Behaviour {
    bool sawChild = false;
    void Awake() override { sawChild = node()->FindChild("Child") != nullptr; }
};

TEST(CodeTemplateTest, InstancesWakeWhenTheWholeTreeStands) {
    EngineInstance engine;
    // The marker is added before the child, so waking it at once would leave sawChild false.
    CodeTemplate tile("Tile", [](Node* root) {
        root->AddComponent<Marker>();
        Node::Create("Child", root);
    });
    Node* parent = Node::Create("Board");
    Node* a = tile.Instantiate(parent);
    Node* b = tile.Instantiate(parent);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Tile");
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_TRUE(a->GetComponent<Marker>()->sawChild);
}

TEST(CodeTemplateTest, AFailedBuildLeavesNothingBehind) {
    EngineInstance engine;
    CodeTemplate broken("Broken", [](Node* root) {
        // A child already exists when the exception comes, so there is a partial tree to clean up.
        Node::Create("Half", root);
        throw TemplateError("Broken: node Half: missing field");
    });
    const size_t before = SceneManager::GetRootNodes().size();
    EXPECT_THROW(broken.Instantiate(), TemplateError);
    EXPECT_EQ(SceneManager::GetRootNodes().size(), before);
}

}  // namespace
}  // namespace engine
