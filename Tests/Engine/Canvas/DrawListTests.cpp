/*
 * Checks how CanvasDrawList turns appended meshes into batches. The fixture adds quads that differ
 * only in texture, and the tests read back batches, indices and vertices. Quads with one texture
 * may share a batch across others in between, as long as no overlap makes the order visible.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Canvas/CanvasTexture.h"

using namespace Engine;

namespace {

struct DrawListTest : testing::Test {
    CanvasDrawState State(const CanvasTexture& texture)
    {
        CanvasDrawState state;
        state.texture = &texture;
        return state;
    }
    void Quad(const Rect& rect, const CanvasTexture& texture, Color colour = Color::White())
    {
        CanvasMesh mesh;
        mesh.AddQuad(rect, {0, 0, 1, 1}, colour);
        list.Append(mesh, Matrix4x4::Identity(), State(texture));
    }
    const CanvasTexture* TextureOf(std::size_t batch) const { return list.Batches()[batch].state.texture; }

    CanvasTexture sprites {CanvasTexture::Format::Rgba8, 4, 4};
    CanvasTexture glyphs {CanvasTexture::Format::Alpha8, 4, 4};
    CanvasDrawList list;
};

} // namespace

TEST_F(DrawListTest, SeparatePanelsWithTextShareTwoDraws)
{
    for (int i = 0; i < 5; ++i) {
        Quad({i * 100.0f, 0, 90, 90}, sprites);
        Quad({i * 100.0f + 10, 10, 50, 20}, glyphs);
    }
    // Panels 90 wide at a step of 100 never reach the label before them, so all five join the
    // first batch: 5 quads of 6 indices make 30.
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(TextureOf(0), &sprites);
    EXPECT_EQ(list.Batches()[0].indexCount, 30u);
    EXPECT_EQ(list.Batches()[1].firstIndex, 30u);
    EXPECT_EQ(list.Indices().size(), 60u);
}

TEST_F(DrawListTest, OverlapKeepsDrawingOrder)
{
    Quad({0, 0, 100, 100}, sprites);  // panel
    Quad({10, 10, 50, 20}, glyphs);   // its label
    // It starts at x 40 and the label runs from 10 to 60. Joining the first batch would put it
    // under the label, so it needs a third.
    Quad({40, 0, 100, 100}, sprites); // a second panel over the label
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(TextureOf(0), &sprites);
    EXPECT_EQ(TextureOf(1), &glyphs);
    EXPECT_EQ(TextureOf(2), &sprites);
}

TEST_F(DrawListTest, PlacesTintsAndDropsBrokenTriangles)
{
    CanvasMesh mesh;
    mesh.AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
    mesh.indices.insert(mesh.indices.end(), {0, 1, 99}); // out of range
    // The corner (10, 10) moves to (110, 60), and the two alphas multiply: 0.5 * 0.5 = 0.25.
    list.Append(mesh, Matrix4x4::Translate({100, 50, 0}), State(sprites), Color(1, 0, 0, 0.5f));
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].indexCount, 6u);
    EXPECT_EQ(list.Vertices()[2].position, Vector2(110, 60));
    EXPECT_EQ(list.Vertices()[0].colour, Color(1, 0, 0, 0.25f));

    // An empty mesh must not open a batch, even with a new texture.
    list.Append(CanvasMesh {}, Matrix4x4::Identity(), State(glyphs));
    EXPECT_EQ(list.Batches().size(), 1u);
    list.Clear();
    EXPECT_TRUE(list.Batches().empty());
}
