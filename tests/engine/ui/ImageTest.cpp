// Image meshes (simple, 9-slice, filled, preserved aspect), native size and the grey variant.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/detail/ImageMesh.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace engine;

// The mesh tests call the image_mesh functions directly with plain rects, so they need no scene,
// and compare positions, texture coordinates and covered area with worked values. Area and Sorted
// reduce a mesh to results that do not depend on triangle or vertex order. The ImageTest cases put
// Image and RawImage components into the shared UI scene; those that check drawing call Frame()
// first and then look up the node's record in the renderer.
const Rect kFullUv{0, 0, 1, 1};

// Total area of a mesh's triangles.
float Area(const Mesh& m) {
    float area = 0;
    // Comparing i + 2 with the size makes an empty mesh give 0, with no unsigned subtraction that
    // could wrap.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        // Half the cross product of two edges; fabs makes winding irrelevant. Overlapping
        // triangles count twice, so an overlap shows up as too large a total.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

// Distinct values, rounded to 1/1000 so texel maths compares exactly.
std::vector<float> Sorted(std::vector<float> v) {
    for (float& x : v) x = std::round(x * 1000.0f) / 1000.0f;
    std::sort(v.begin(), v.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first; erase then cuts
    // off the leftover tail.
    v.erase(
        std::unique(v.begin(), v.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
        v.end());
    return v;
}

TEST(ImageMeshTest, SlicedKeepsCornersAndMapsBordersToTheSpriteRect) {
    // A 100x50 sprite at (10, 20) of a 200x100 texture, borders l10 b5 r20 t15.
    const Rect uv{10.0f / 200, 20.0f / 100, 100.0f / 200, 50.0f / 100};
    Mesh m;
    image_mesh::Sliced({0, 0, 300, 200}, uv, {100, 50}, {10, 5, 20, 15}, Color::White(), m);
    // A 4 x 4 grid of shared vertices gives 16, and nine quads of two triangles give 9 x 6 = 54
    // indices.
    ASSERT_EQ(m.vertices.size(), 16u);
    ASSERT_EQ(m.indices.size(), 54u);
    std::vector<float> xs, ys, us, vs;
    for (const Vertex& v : m.vertices) {
        xs.push_back(v.position.x);
        ys.push_back(v.position.y);
        us.push_back(v.uv.x * 200);
        vs.push_back(v.uv.y * 100);
    }
    // The borders keep their size in the stretched rect: the right cut is 300 - 20 = 280 and the
    // top cut 200 - 15 = 185.
    EXPECT_EQ(Sorted(xs), (std::vector<float>{0, 10, 280, 300}));
    EXPECT_EQ(Sorted(ys), (std::vector<float>{0, 5, 185, 200}));
    // The sprite spans texels 10 to 110 across, so the cuts fall at 10 + 10 = 20 and 110 - 20 =
    // 90.
    EXPECT_EQ(Sorted(us), (std::vector<float>{10, 20, 90, 110}));  // texel columns
    EXPECT_EQ(Sorted(vs), (std::vector<float>{20, 35, 65, 70}));   // top inset 15, bottom 5
    EXPECT_FLOAT_EQ(Area(m), 300 * 200);
    // The bottom-left vertex samples the sprite's bottom-left texel corner (v grows down).
    EXPECT_EQ(m.vertices[0].position, (Vec2{0, 0}));
    EXPECT_NEAR(m.vertices[0].uv.y * 100, 70, 1e-4);

    // A rect narrower than both borders shrinks them together.
    m.Clear();
    // Borders of 10 + 20 = 30 must fit into 15, so both are halved to 5 and 10. The two inner cuts
    // then meet at x = 5, and Sorted merges them into one value.
    image_mesh::Sliced({0, 0, 15, 200}, uv, {100, 50}, {10, 5, 20, 15}, Color::White(), m);
    xs.clear();
    for (const Vertex& v : m.vertices) xs.push_back(v.position.x);
    EXPECT_EQ(Sorted(xs), (std::vector<float>{0, 5, 15}));
}

TEST(ImageMeshTest, FilledAreasFollowTheAmount) {
    const Rect r{-50, -50, 100, 100};
    // Each expected area is the amount times 10000. For the radial rows this holds because the
    // amounts are multiples of an eighth, and each eighth of the square is a right triangle with
    // legs of 50, which is 1250.
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        float area;
    } cases[] = {
        {FillMethod::Horizontal, 0.25f, 0, true, 2500},
        {FillMethod::Horizontal, 0.25f, 1, true, 2500},
        {FillMethod::Vertical, 0.6f, 0, true, 6000},
        {FillMethod::Radial360, 0.0f, 0, true, 0},
        {FillMethod::Radial360, 0.125f, 0, true, 1250},  // bottom centre to the corner
        {FillMethod::Radial360, 0.25f, 2, false, 2500},
        {FillMethod::Radial360, 0.5f, 1, true, 5000},
        {FillMethod::Radial360, 0.75f, 3, true, 7500},
        {FillMethod::Radial360, 1.0f, 0, true, 10000},
    };
    for (const Case& c : cases) {
        Mesh m;
        image_mesh::Filled(r, kFullUv, c.method, c.amount, c.origin, c.clockwise, Color::White(),
                           m);
        EXPECT_NEAR(Area(m), c.area, 0.5f) << static_cast<int>(c.method) << " " << c.amount;
    }

    // Horizontal from the right keeps the right edge and its texture.
    Mesh m;
    image_mesh::Filled(r, kFullUv, FillMethod::Horizontal, 0.25f, 1, true, Color::White(), m);
    // The minimums start far above any expected value, so the first vertex replaces them.
    float minX = 1e9f, minU = 1e9f;
    for (const Vertex& v : m.vertices) {
        minX = std::min(minX, v.position.x);
        minU = std::min(minU, v.uv.x);
    }
    // The rect ends at x = 50 and a quarter of it is 25 wide, so the kept part starts at 25 and at
    // u = 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(minX, 25);
    EXPECT_FLOAT_EQ(minU, 0.75f);
}

TEST(ImageMeshTest, RadialSweepsFromTheOriginInItsDirection) {
    // An eighth from the bottom, clockwise on a y-up screen, covers the bottom-left half edge.
    Mesh cw, ccw;
    image_mesh::Filled({-50, -50, 100, 100}, kFullUv, FillMethod::Radial360, 0.125f, 0, true,
                       Color::White(), cw);
    image_mesh::Filled({-50, -50, 100, 100}, kFullUv, FillMethod::Radial360, 0.125f, 0, false,
                       Color::White(), ccw);
    // The centre and the bottom midpoint lie at x = 0 and add nothing, so the sign comes from the
    // corner reached: -50 clockwise, 50 the other way.
    auto sumX = [](const Mesh& m) {
        float s = 0;
        for (const Vertex& v : m.vertices) s += v.position.x;
        return s;
    };
    EXPECT_LT(sumX(cw), 0);
    EXPECT_GT(sumX(ccw), 0);
}

TEST(ImageMeshTest, PreserveAspectFitsAlongThePivot) {
    // The scale is the smaller of 200 / 50 and 100 / 50, giving 100 x 100. The spare width of 100
    // is split by the pivot: 100 x 0.5 = 50 on the left.
    EXPECT_EQ(image_mesh::PreserveAspect({0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}),
              (Rect{50, 0, 100, 100}));
    EXPECT_EQ(image_mesh::PreserveAspect({0, 0, 100, 300}, {100, 50}, {0.5f, 0.0f}),
              (Rect{0, 0, 100, 50}));
    // The fitted height is 50, which leaves 250 spare; pivot y = 1 puts all of it below the image,
    // where pivot y = 0 puts none.
    EXPECT_EQ(image_mesh::PreserveAspect({0, 0, 100, 300}, {100, 50}, {0.5f, 1.0f}),
              (Rect{0, 250, 100, 50}));
}

class ImageTest : public ui_test::UiScene {};

TEST_F(ImageTest, SpriteByPathNativeSizeAndRecord) {
    Node* n = Box("Panel", {540, 960}, {10, 10});
    auto* img = n->AddComponent<Image>();
    ASSERT_TRUE(img->SetSprite("Atlas/Common#panel"));
    // A failed lookup returns false and leaves the earlier sprite in place, as the next check
    // shows.
    EXPECT_FALSE(img->SetSprite("Atlas/Common#no_such_sprite"));
    EXPECT_EQ(img->GetSprite()->Name(), "panel");
    img->SetNativeSize();
    EXPECT_EQ(n->Size(), (Vec2{180, 180}));
    img->type = Image::Type::Sliced;
    Frame();
    EXPECT_EQ(renderer.SpriteOf(n), "panel");
    const DrawRecord* r = renderer.Find(n);
    ASSERT_NE(r, nullptr);
    // The node is centred on (540, 960), so the native 180 x 180 rect starts at 540 - 90 = 450 and
    // 960 - 90 = 870.
    EXPECT_EQ(r->rect, (Rect{450, 870, 180, 180}));
    EXPECT_EQ(r->triangles, 18);  // nine quads
}

TEST_F(ImageTest, GreyVariantIsLuminanceAndMadeOnce) {
    // Four RGBA pixels, row by row: red and half-transparent green, then blue and a dark mix with
    // alpha 40.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    auto texture = Texture::FromPixels(2, 2, px);
    const auto& grey = texture->Grey();
    // Equal pointers show that the second call returns the stored copy and does not convert again.
    EXPECT_EQ(grey.get(), texture->Grey().get());
    EXPECT_TRUE(grey->IsGreyVariant());
    const PixelImage& g = grey->Image();
    EXPECT_EQ(g.At(0, 0).r, 76);  // 0.299 x 255
    EXPECT_EQ(g.At(0, 0).g, 76);
    // 0.587 x 255 is 149.7, so the result is rounded; truncation would give 149.
    EXPECT_EQ(g.At(1, 0).b, 150);  // 0.587 x 255
    EXPECT_EQ(g.At(1, 0).a, 128);  // alpha kept
    EXPECT_EQ(g.At(0, 1).r, 29);
    EXPECT_EQ(g.At(1, 1).a, 40);

    // Images of one atlas share the atlas texture's single grey copy.
    auto atlas = Resources::Load<Atlas>("Atlas/Common", AssetType::Atlas);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSprite("panel")->GetTexture()->Grey().get(),
              atlas->GetSprite("coin")->GetTexture()->Grey().get());
}

TEST_F(ImageTest, RawImageFromPngBytesAndPixels) {
    Node* n = Box("Qr", {540, 960}, {10, 10});
    auto* raw = n->AddComponent<RawImage>();
    auto png = Assets::ReadBytes("Atlas/Item.png", {});
    ASSERT_TRUE(png);
    ASSERT_TRUE(raw->SetPngBytes(*png));
    raw->SetNativeSize();
    EXPECT_EQ(n->Size(), (Vec2{276, 262}));
    const std::vector<uint8_t> junk = {1, 2, 3};
    // Bytes that do not decode are refused, and the texture from the earlier PNG stays.
    EXPECT_FALSE(raw->SetPngBytes(junk));
    EXPECT_EQ(raw->GetTexture()->Width(), 276);  // unchanged

    // Width x height x 4 bytes per pixel: 24 bytes for a 3 x 2 opaque white image.
    const std::vector<uint8_t> pixels(3 * 2 * 4, 255);
    raw->SetPixels(3, 2, pixels);
    EXPECT_EQ(raw->GetTexture()->Height(), 2);
    Frame();
    ASSERT_NE(renderer.Find(n), nullptr);
    EXPECT_EQ(renderer.Find(n)->quads, 1);
}

TEST_F(ImageTest, FillAmountIsClampedForTweens) {
    auto* img = Box("Bar", {540, 960}, {100, 10})->AddComponent<Image>();
    // The amount is set through the interface and read back from the image, so the clamp to 0..1
    // must hold for callers that know only IFillTarget.
    IFillTarget* target = img;
    target->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->GetFillAmount(), 1.0f);
    target->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(img->GetFillAmount(), 0.0f);
}

}  // namespace
