// Raycasts honouring rotation and scale, geometry holes that let clicks through, the overlay
// meshes and polygon triangulation.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace engine;

float Area(const Mesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

class RaycastTest : public ui_test::UiScene {};

TEST_F(RaycastTest, RotationAndScaleCount) {
    Node* parent = Box("Parent", {500, 500}, {10, 10});
    parent->localScale = {2, 1, 1};
    Node* bar = Box("Bar", {5, 5}, {100, 20}, parent);  // centred on the parent's pivot
    auto* img = bar->AddComponent<Image>();
    struct Case {
        float rotation;
        Vec2 point;
        bool hit;
    } cases[] = {
        {0, {500, 500}, true},
        {0, {595, 500}, true},  // scaled to 200 wide
        {0, {605, 500}, false},
        {0, {500, 515}, false},  // height stays 20
        // Turned upright inside the parent, which then doubles x: 40 wide, 100 tall.
        {90, {500, 545}, true},
        {90, {500, 555}, false},
        {90, {515, 500}, true},
        {90, {525, 500}, false},
    };
    for (const Case& c : cases) {
        bar->localRotation = c.rotation;
        EXPECT_EQ(img->Raycast(c.point), c.hit)
            << c.rotation << " @ " << c.point.x << "," << c.point.y;
    }
    parent->localScale = {0, 1, 1};
    EXPECT_FALSE(img->Raycast({500, 500}));
}

TEST_F(RaycastTest, HolesLetPointsThrough) {
    Node* n = Box("Mask", {540, 960}, {1080, 1920});  // own space -540..540 x -960..960
    auto* g = n->AddComponent<Geometry>();
    g->fillRect = true;
    g->color = Color(0, 0, 0, 0.5f);
    EXPECT_TRUE(g->Raycast({540, 960}));
    g->SetRectHole({-100, -50, 200, 100});
    EXPECT_FALSE(g->Raycast({540, 960}));
    EXPECT_FALSE(g->Raycast({540 + 99, 960 - 49}));
    EXPECT_TRUE(g->Raycast({540 + 101, 960}));
    g->SetCircleHole({200, 0}, 50);
    EXPECT_FALSE(g->Raycast({740, 960}));
    EXPECT_FALSE(g->Raycast({740 + 35, 960 + 35}));
    EXPECT_TRUE(g->Raycast({740 + 40, 960 + 40}));
    EXPECT_TRUE(g->Raycast({540, 960}));
    EXPECT_FALSE(g->Raycast({2000, 960}));  // off the overlay
}

TEST_F(RaycastTest, OverlayMeshesCoverAllButTheHole) {
    Node* n = Box("Mask", {500, 500}, {400, 200});  // own space -200..200 x -100..100
    auto* g = n->AddComponent<Geometry>();
    g->fillRect = true;
    Mesh m;
    g->BuildMesh(m);
    EXPECT_FLOAT_EQ(Area(m), 400 * 200);

    g->SetRectHole({-50, -50, 100, 100});
    g->BuildMesh(m);
    EXPECT_EQ(m.vertices.size(), 8u);
    EXPECT_EQ(m.indices.size(), 24u);
    EXPECT_FLOAT_EQ(Area(m), 400 * 200 - 100 * 100);

    g->SetRectHole({-50, -50, 0, 0});  // a zero hole darkens everything
    g->BuildMesh(m);
    EXPECT_FLOAT_EQ(Area(m), 400 * 200);
    g->SetRectHole({-1000, -1000, 2000, 2000});  // the whole rect open: nothing drawn
    g->BuildMesh(m);
    EXPECT_FLOAT_EQ(Area(m), 0);
    g->SetRectHole({150, -50, 100, 100});  // half outside: clipped to the rect
    g->BuildMesh(m);
    EXPECT_FLOAT_EQ(Area(m), 400 * 200 - 50 * 100);

    g->SetCircleHole({0, 0}, 50);
    g->circleSegments = 256;
    g->BuildMesh(m);
    EXPECT_NEAR(Area(m), 400 * 200 - kPi * 50 * 50, 20.0f);
    g->SetCircleHole({150, 50}, 80);  // reaches past two edges
    g->BuildMesh(m);
    EXPECT_LT(Area(m), 400 * 200);
    EXPECT_GT(Area(m), 400 * 200 - kPi * 80 * 80);

    Frame();
    const DrawRecord* r = renderer.Find(n);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, DrawKind::Geometry);
    EXPECT_GT(r->triangles, 256);
}

TEST_F(RaycastTest, LinesAndPolygons) {
    Node* n = Box("Lines", {500, 500}, {400, 400});
    auto* g = n->AddComponent<Geometry>();
    g->AddLine({0, 0}, {100, 0}, 10);
    Mesh m;
    g->BuildMesh(m);
    EXPECT_FLOAT_EQ(Area(m), 1000);
    g->ClearShapes();
    // An L-shaped (concave) polygon of area 3.
    const std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    g->AddPolygon(l, Color(1, 0, 0));
    g->color = Color(1, 1, 1, 0.5f);
    g->BuildMesh(m);
    EXPECT_EQ(m.indices.size(), 12u);
    EXPECT_FLOAT_EQ(Area(m), 3);
    EXPECT_EQ(m.vertices[0].color, Color(1, 0, 0, 0.5f));  // tinted by the graphic's colour
    std::vector<Vec2> reversed(l.rbegin(), l.rend());
    EXPECT_EQ(TriangulatePolygon(reversed).size(), 12u);
    EXPECT_TRUE(TriangulatePolygon(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
    // Raw triangles with a bad index are dropped, not read past the end.
    const Vertex v[3] = {
        {{0, 0}, Color::White(), {}}, {{1, 0}, Color::White(), {}}, {{0, 1}, Color::White(), {}}};
    g->ClearShapes();
    g->AddTriangles(v, std::vector<int>{0, 1, 2, 0, 1, 7});
    g->BuildMesh(m);
    EXPECT_EQ(m.indices.size(), 3u);
}

}  // namespace
