// The dimmed layer with a hole: its mesh over window pixels, its colour, what happens without
// a canvas, and the last one awake.

#include "game/screens/common/DarkHole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

using engine::Node;

// Places a DarkHole in node trees with and without a canvas, steps a frame so that it starts, then
// calls Set and reads back its rect, vertices and mesh. The window is fixed at 540 x 960, which
// the expected numbers depend on. A log sink gathers lines of Error level and above, so one test
// can demand none and the other can count them.
class DarkHoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Screen::SetWindowSize(540, 960);
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed. It
        // receives lines even while the log is quiet.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override { engine::Log::RemoveSink(sink_); }

    engine::EngineInstance engine_;
    std::vector<std::string> errors_;
    int sink_ = 0;
};

TEST_F(DarkHoleTest, TheHoleFollowsWindowPixelsAndEveryVertexTakesTheAlpha) {
    Node* root = Node::Create("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    Node* parent = Node::Create("Scaled", root);
    parent->localScale = {2.0f, 2.0f, 1.0f};
    Node* n = Node::Create("Hole", parent);
    auto* hole = n->AddComponent<DarkHole>();
    hole->cam = engine::Ref<engine::Canvas>(canvas);
    hole->Alpha = 0.7f;
    EXPECT_EQ(DarkHole::Ins(), hole);
    engine::Engine::Step(0.016f);

    // Window pixels double here: 100 x 50 becomes 200 x 100, and the 270 px from the centre to the
    // window's right edge become 540.
    hole->Set({270, 480, 100, 50});  // from the window's centre
    EXPECT_NEAR(hole->rect.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hole->rect.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hole->rect.width, 200.0f, 1e-3f);  // the parents' scale is undone
    EXPECT_NEAR(hole->rect.height, 100.0f, 1e-3f);
    EXPECT_NEAR(hole->Vertices()[0].x, 540.0f, 1e-3f);  // outer top-right
    EXPECT_NEAR(hole->Vertices()[4].x, 200.0f, 1e-3f);  // hole top-right
    EXPECT_NEAR(hole->Vertices()[8].y, 100.0f, 1e-3f);

    engine::Mesh mesh;
    // The test never adds a Geometry: the hole brings its own, and does so only when it has a
    // canvas.
    n->GetComponent<engine::Geometry>()->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    for (const auto& v : mesh.vertices) EXPECT_FLOAT_EQ(v.color.a, 0.7f);
    EXPECT_TRUE(errors_.empty());

    engine::Destroy(n);
    // Gives Destroy a frame to take effect before the current instance is looked up.
    engine::Engine::Step(0.016f);
    EXPECT_EQ(DarkHole::Ins(), nullptr);
}

TEST_F(DarkHoleTest, WithoutACanvasItLogsAndDrawsNothing) {
    Node* n = Node::Create("Hole");
    auto* hole = n->AddComponent<DarkHole>();
    engine::Engine::Step(0.016f);
    hole->Set({0, 0, 10, 10});
    ASSERT_EQ(errors_.size(), 2u);  // at start and at Set
    EXPECT_EQ(errors_[0], "camera is null ,darkhole will be disable!");
    EXPECT_EQ(n->GetComponent<engine::Geometry>(), nullptr);
    // Set gave up before storing anything, so the rect keeps its zero size.
    EXPECT_EQ(hole->rect.width, 0.0f);
}

}  // namespace
}  // namespace game
