// The screen masks: frame meshes, holes from window pixels, the corner-cut image, and the small
// pieces around them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/ui/masks/MaskMesh.h"
#include "framework/ui/masks/QuadMask.h"
#include "framework/ui/masks/RawImagePot.h"
#include "framework/ui/masks/SoulStoneClipEffect.h"

namespace kitbase::ui {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Positions come out of float scaling and offsets, so they are compared within 0.001 per axis
// instead of exactly.
void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Gives each test its own engine and gathers log lines of level Error or above in errors_, so a
// test can require that a mask complained or that it stayed quiet.
class MasksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    // The sink captures this and writes to errors_, so it has to go before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::RemoveSink(sink_); }

    engine::EngineInstance engine_;
    std::vector<std::string> errors_;
    int sink_ = 0;
};

TEST_F(MasksTest, TheFrameDrawsTheBandAndNothingInsideTheHole) {
    // Rectangles are x, y, width, height: the outer one runs from -10 to 10 on both axes, and the
    // hole from -2 to 2 in x and -1 to 2 in y.
    const auto outer = mask_mesh::CornersOf({-10, -10, 20, 20});
    const auto v = mask_mesh::FrameVertices(outer, {-2, -1, 4, 3});
    // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, starting at the bottom-left, so
    // index 6 is the opposite corner: (-2 + 4, -1 + 3) = (2, 2).
    ExpectNear(v[4], {-2, -1}, "hole bottom-left");
    ExpectNear(v[6], {2, 2}, "hole top-right");
    // Every triangle has corners on both rectangles: the band, never the hole's inside.
    for (size_t t = 0; t < mask_mesh::kFrameTriangles.size(); t += 3) {
        int outerCount = 0;
        // An index below 4 is an outer corner, and the comparison adds 1 for it. A sum of 0 would
        // be a triangle inside the hole, and 3 one spanning the outer rectangle alone.
        for (size_t k = 0; k < 3; ++k) outerCount += mask_mesh::kFrameTriangles[t + k] < 4;
        EXPECT_TRUE(outerCount == 1 || outerCount == 2) << t;
    }
    engine::Geometry g;
    std::array<engine::Vertex, 8> verts{};
    for (size_t i = 0; i < 8; ++i) verts[i] = {v[i], engine::Color::White(), {}};
    g.AddTriangles(verts, mask_mesh::kFrameTriangles);
    engine::Mesh mesh;
    g.BuildMesh(mesh);
    float area = 0;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[t]].position;
        const Vec2 b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[t + 2]].position;
        // Half the absolute cross product is the triangle's area whatever its winding. Overlapping
        // triangles would push the sum above 388 and a gap would leave it below, so the total
        // checks the band as a whole.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 400.0f - 12.0f, 1e-3f);  // the outer square less the hole
}

TEST_F(MasksTest, TheDarkHoleMeshKeepsEachHoleCornerTwice) {
    const auto outer = mask_mesh::CornersOf({0, 0, 10, 10});
    // The result has three sets of four: outer corners, hole corners, and the hole corners again.
    // The hole {2, 3, 4, 5} ends at x = 6 and y = 8. Corner order differs from FrameVertices, and
    // between the sets too: the outer bottom-left is at 3, while the hole's is third in its set.
    const auto v = mask_mesh::DarkHoleVertices(outer, {2, 3, 4, 5});
    ExpectNear(v[0], {10, 10}, "outer top-right");
    ExpectNear(v[3], {0, 0}, "outer bottom-left");
    const Vec2 hole[4] = {{6, 8}, {2, 8}, {2, 3}, {6, 3}};  // tr, tl, bl, br
    for (size_t i = 0; i < 4; ++i) {
        ExpectNear(v[4 + i], hole[i], "hole " + std::to_string(i));
        ExpectNear(v[8 + i], hole[i], "hole again " + std::to_string(i));
    }
}

TEST_F(MasksTest, AQuadMaskPutsItsHoleOverTheWindowPixelsItIsGiven) {
    engine::Screen::SetWindowSize(540, 960);  // canvas 1080 x 1920, 0.5 pixels per unit
    Node* root = Node::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    Node* n = Node::Create("Mask", root);
    auto* mask = n->AddComponent<QuadMask>();
    // The mask takes its plane and scale from the canvas when it starts, so a step has to run
    // before its values are read.
    engine::Engine::Step(0.016f);

    // At start the hole is the whole screen: nothing drawn.
    for (size_t i = 0; i < 4; ++i) ExpectNear(mask->Vertices()[i + 4], mask->Vertices()[i], "start");
    ExpectNear(mask->CornerScreen(), {1080, 1920}, "plane");
    EXPECT_FLOAT_EQ(mask->ScreenRate(), 0.5f);

    // Set takes window pixels and stores canvas units measured from the centre: x = 100 / 0.5 -
    // 540 = -340, y = 200 / 0.5 - 960 = -560, and the size 50 x 60 becomes 100 x 120. The top-left
    // corner is then at y = -560 + 120 = -440.
    mask->Set({100, 200, 50, 60});
    ExpectNear({mask->rect.x, mask->rect.y}, {-340, -560}, "hole corner");
    ExpectNear({mask->rect.width, mask->rect.height}, {100, 120}, "hole size");
    ExpectNear(mask->Vertices()[5], {-340, -440}, "hole top-left");

    // A world point's hole is centred on it.
    mask->SetByWorld({540, 960}, {40, 40});
    ExpectNear({mask->rect.x, mask->rect.y}, {-40, -40}, "centred");
    ExpectNear({mask->rect.width, mask->rect.height}, {80, 80}, "centred size");
    // The test added only QuadMask, so the Geometry it draws with was put on the node by the mask.
    EXPECT_NE(n->GetComponent<engine::Geometry>(), nullptr);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(MasksTest, AQuadMaskWithoutACanvasSaysSoAndIgnoresSet) {
    Node* n = Node::Create("Mask");
    auto* mask = n->AddComponent<QuadMask>();
    engine::Engine::Step(0.016f);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "camera not found");
    // Without a canvas there is no scale to convert pixels with, so Set must leave the rectangle
    // as it was.
    const Rect before = mask->rect;
    mask->Set({1, 2, 3, 4});
    EXPECT_EQ(mask->rect.x, before.x);
    EXPECT_EQ(mask->rect.width, before.width);
}

TEST_F(MasksTest, TheClipEffectCutsTwoCornersOfASimpleImageOnly) {
    Node* n = Node::Create("Stone");
    n->sizeDelta = {100, 80};
    auto* image = n->AddComponent<engine::Image>();
    n->AddComponent<SoulStoneClipEffect>();
    engine::Engine::Step(0.016f);
    engine::Mesh mesh;
    image->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Twelve indices are four triangles, which fill the image less its two cut corners.
    ASSERT_EQ(mesh.indices.size(), 12u);
    const Rect r = n->GetRect();
    // The cuts meet the sides a quarter of the height from the corner: with a height of 80, 20
    // above the bottom on the left and 60 above it on the right.
    ExpectNear(mesh.vertices[0].position, {r.x, r.y + 0.25f * r.height}, "cut bottom-left");
    ExpectNear(mesh.vertices[5].position, {r.x + r.width, r.y + 0.75f * r.height}, "cut top-right");
    // The texture is mapped linearly: the uv of a point follows its position.
    for (const auto& v : mesh.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - r.x) / r.width, 1e-4f);
        // The v coordinate runs downwards, 1 at the bottom edge and 0 at the top, so the cut point
        // 20 above the bottom gets 0.75.
        EXPECT_NEAR(v.uv.y, 1.0f - (v.position.y - r.y) / r.height, 1e-4f);
    }
    EXPECT_TRUE(errors_.empty());

    // The effect handles only the Simple type. For a filled image it logs one error and does not
    // produce its eight-vertex shape.
    image->type = engine::Image::Type::Filled;
    image->SetFillAmount(0.5f);
    engine::Mesh filled;
    image->BuildMesh(filled);
    EXPECT_NE(filled.vertices.size(), 8u);
    EXPECT_EQ(errors_.size(), 1u);

    // With the effect disabled the image is a plain quad again. The same mesh object is reused, so
    // a count of 4 also shows that BuildMesh replaces the old contents.
    n->GetComponent<SoulStoneClipEffect>()->SetEnabled(false);
    image->type = engine::Image::Type::Simple;
    image->BuildMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
}

TEST_F(MasksTest, RawImagePotGoesBackToItsLaidOutSize) {
    Node* n = Node::Create("Pic");
    n->anchorMin = {0.2f, 0.3f};
    n->anchorMax = {0.8f, 0.9f};
    auto* raw = n->AddComponent<RawImagePot>();
    raw->OriginSize = {64, 32};
    // Moves anchorMax onto anchorMin, so (0.8, 0.9) becomes (0.2, 0.3). The anchors then span
    // nothing, and the node's size is exactly OriginSize.
    raw->SetOriginSize();
    EXPECT_EQ(n->anchorMax.x, 0.2f);
    EXPECT_EQ(n->anchorMax.y, 0.3f);
    ExpectNear(n->Size(), {64, 32}, "size");
}

}  // namespace
}  // namespace kitbase::ui
