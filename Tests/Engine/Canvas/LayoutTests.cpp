/*
 * Checks rectangle placement, canvas scaling and layout groups against numbers worked out by hand.
 * Most placement checks go through Placed, which turns a RectLayout into a rectangle in its
 * parent's space with y upward; LayoutFixture builds on it to measure from the upper-left corner
 * with y downward. A group test sets up a layout, calls Arrange on the fixture's items, then reads
 * the result from the fixture's layouts, which the items point to. Several tests keep changing one
 * object, so later checks depend on settings made earlier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Canvas/CanvasScaling.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "Engine/Canvas/RectLayout.h"

using namespace Engine;

namespace {

// The tolerance absorbs float rounding. EXPECT rather than ASSERT reports both axes when both are
// off.
void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

/// The child's rectangle in the parent's space, from its lower-left corner.
Rect Placed(const RectLayout& layout, const Rect& parent)
{
    const Rect local = layout.LocalRect(parent.Size());
    const Vector2 position = layout.LocalPosition(parent);
    // LocalRect is measured from the pivot, so adding the pivot's position gives the corner in the
    // parent's space. For the first case below, {-50, -25} plus {0, 0} gives {-50, -25}.
    return {position.x + local.x, position.y + local.y, local.width, local.height};
}

} // namespace

TEST(RectLayout, AnchorsPivotAndOffsets)
{
    // Parent of 400 x 200 whose own pivot is centred.
    const Rect parent {-200, -100, 400, 200};
    // sizeDelta is added to the span between the anchors: it is the whole size where they
    // coincide, and a negative value is a margin where they are apart.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // Third case: the anchor is the parent's upper-right corner {200, 100}, the offset puts the
    // pivot at {195, 95}, and a pivot of {1, 1} leaves the lower-left corner 30 and 40 below that,
    // at {165, 55}.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {-190, -80, 30, 40}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}, {165, 55, 30, 40}},
        // Stretched on both axes with a 10-unit margin all round.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}},
        // Stretched horizontally along the top edge, pivot at the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {-200, 30, 400, 60}},
    };
    for (const Case& c : cases) {
        RectLayout layout;
        layout.anchorMin = c.anchorMin;
        layout.anchorMax = c.anchorMax;
        layout.pivot = c.pivot;
        layout.anchoredPosition = c.anchoredPosition;
        layout.sizeDelta = c.sizeDelta;
        const Rect placed = Placed(layout, parent);
        ExpectNear(placed.Min(), c.expected.Min());
        ExpectNear(placed.Size(), c.expected.Size());
    }

    // Offsets move single edges and leave the others where they were.
    RectLayout layout;
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    // With an off-centre pivot the two ends of an axis need different position corrections, so a
    // setter that assumes a centred pivot would fail here.
    layout.pivot = {0.25f, 0.75f};
    layout.sizeDelta = {0, 0};
    layout.SetOffsetMin({10, 20});
    layout.SetOffsetMax({-30, -40});
    // Reading the minimum back after the maximum was set shows that the second call left the first
    // pair of edges alone.
    ExpectNear(layout.OffsetMin(), {10, 20});
    ExpectNear(layout.OffsetMax(), {-30, -40});
    const Rect placed = Placed(layout, parent);
    // Left -200 + 10, bottom -100 + 20; the maximum is 200 - 30 and 100 - 40.
    ExpectNear(placed.Min(), {-190, -80});
    ExpectNear(placed.Max(), {170, 60});

    // Axis 0 is x. The anchors still span all 400 units, so a width of 100 has to come out as a
    // sizeDelta.x of -300.
    layout.SetSizeWithCurrentAnchors(0, 100, parent.Size());
    EXPECT_NEAR(layout.Size(parent.Size()).x, 100, 1e-3f);
    layout.SetLocalPosition({7, 9}, parent);
    ExpectNear(layout.LocalPosition(parent), {7, 9});
}

TEST(RectLayout, ScaleZeroAndRotation)
{
    const Rect parent {-50, -50, 100, 100};
    RectLayout layout;
    layout.anchoredPosition = {10, 0};
    layout.rotation = 90;
    const Matrix4x4 m = layout.LocalToParent(parent);
    // One unit along local x becomes one unit up, added to the pivot at {10, 0}: the point lands
    // on {10, 1}.
    const Vector3 right = m.MultiplyPoint3x4({1, 0, 0});
    // Counter-clockwise: the local x axis turns to point up.
    EXPECT_NEAR(right.x, 10, 1e-4f);
    EXPECT_NEAR(right.y, 1, 1e-4f);

    layout.rotation = 0;
    // Zero scale collapses every point onto the pivot, so the results can be compared exactly.
    layout.scale = {0, 0, 0};
    const Vector3 corner = layout.LocalToParent(parent).MultiplyPoint3x4({50, 50, 0});
    EXPECT_EQ(corner.x, 10);
    EXPECT_EQ(corner.y, 0);
}

TEST(CanvasScaling, ReferenceResolutionChangesAtRunTime)
{
    CanvasScaling scaling;
    scaling.referenceResolution = {1920, 1080};
    // A match of 0 follows the width alone: 960 / 1920 = 0.5, and a 700-high window is then 1400
    // canvas units high.
    scaling.match = 0;
    EXPECT_FLOAT_EQ(scaling.Factor({960, 540}), 0.5f);
    ExpectNear(scaling.CanvasSize({960, 700}), {1920, 1400});
    scaling.match = 1;
    EXPECT_FLOAT_EQ(scaling.Factor({1920, 540}), 0.5f);
    // The blend is geometric: the square root of 2 * 0.5 is 1, where a plain average would give
    // 1.25.
    scaling.match = 0.5f;
    EXPECT_NEAR(scaling.Factor({3840, 540}), 1.0f, 1e-6f); // 2x wide, half high: they cancel

    // The same object gets a new reference, so a factor remembered from the old one would fail:
    // 2560 / 1280 = 2.
    scaling.referenceResolution = {1280, 720};
    scaling.match = 0;
    EXPECT_FLOAT_EQ(scaling.Factor({2560, 1440}), 2.0f);

    // A collapsed window or a zero reference leaves the factor usable.
    EXPECT_EQ(scaling.Factor({0, 0}), 1.0f);
    scaling.referenceResolution = {0, 720};
    EXPECT_EQ(scaling.Factor({100, 100}), 1.0f);
    // The reference width is still zero here, which shows that this mode takes scaleFactor and
    // ignores the reference.
    scaling.mode = CanvasScaling::Mode::ConstantPixelSize;
    scaling.scaleFactor = 1.5f;
    EXPECT_EQ(scaling.Factor({100, 100}), 1.5f);
}

namespace {

struct LayoutFixture {
    explicit LayoutFixture(std::vector<bool> active, Vector2 size = {40, 20})
    {
        // Sized once, before any address is taken: growing the vector later would leave the
        // pointers in items dangling. A copied fixture would still point at the original's
        // layouts.
        layouts.resize(active.size());
        for (std::size_t i = 0; i < active.size(); ++i) {
            layouts[i].pivot = {0.5f, 0.5f};
            // A position no arrangement here produces, so a child that Arrange skipped can be
            // recognised.
            layouts[i].anchoredPosition = {-999, -999};
            items.push_back({active[i], size, &layouts[i]});
        }
    }

    /// Upper-left corner of child i relative to the parent's upper-left corner, y downward.
    Vector2 TopLeft(std::size_t i, Vector2 parentSize) const
    {
        const Rect parent {0, 0, parentSize.x, parentSize.y};
        const Rect placed = Placed(layouts[i], parent);
        // Flips y by measuring from the child's upper edge. In a parent 100 high, a child at y 70
        // with height 20 gives 100 - 90 = 10.
        return {placed.x, parentSize.y - (placed.y + placed.height)};
    }

    std::vector<RectLayout> layouts;
    std::vector<LayoutItem> items;
};

} // namespace

TEST(LayoutGroup, RowAndColumnSkipInactiveChildren)
{
    const Vector2 parent {200, 100};
    LayoutFixture row({true, false, true, true});
    LinearLayout layout;
    layout.padding = {5, 5, 10, 10};
    layout.spacing = 4;
    layout.Arrange(parent, row.items);
    ExpectNear(row.TopLeft(0, parent), {5, 10});
    // The inactive child takes neither a slot nor spacing: 5 + 40 + 4 = 49, then 49 + 44 = 93.
    ExpectNear(row.TopLeft(2, parent), {49, 10});
    ExpectNear(row.TopLeft(3, parent), {93, 10});
    ExpectNear(row.layouts[1].anchoredPosition, {-999, -999}); // untouched
    ExpectNear(layout.PreferredSize(row.items), {5 + 40 * 3 + 8 + 5, 40});

    // Centred column, children stretched across and the spare height shared out.
    LayoutFixture column({false, true, true});
    layout.direction = LinearLayout::Direction::Column;
    // The alignment has nothing to move here, since the expanded children use up the whole inner
    // box.
    layout.childAlignment = Alignment::MiddleCenter;
    layout.controlWidth = layout.controlHeight = true;
    layout.expandWidth = layout.expandHeight = true;
    layout.Arrange(parent, column.items);
    // Inner height 80, two children of 20 with spacing 4: 36 spare, 18 each.
    ExpectNear(column.layouts[1].sizeDelta, {190, 38});
    ExpectNear(column.TopLeft(1, parent), {5, 10});
    // The second child starts after the padding, the first child's 38 and the spacing: 10 + 38 + 4
    // = 52.
    ExpectNear(column.TopLeft(2, parent), {5, 52});
}

TEST(LayoutGroup, RowAlignmentLowerRight)
{
    const Vector2 parent {200, 100};
    LayoutFixture row({true, true});
    LinearLayout layout;
    layout.childAlignment = Alignment::LowerRight;
    layout.Arrange(parent, row.items);
    // With no padding or spacing set, the row is 80 wide and 20 high: 200 - 80 = 120 and 100 - 20
    // = 80.
    ExpectNear(row.TopLeft(0, parent), {120, 80});
    ExpectNear(row.TopLeft(1, parent), {160, 80});
}

TEST(LayoutGroup, GridFillsRowsAndSkipsInactive)
{
    const Vector2 parent {100, 100};
    LayoutFixture grid({true, true, false, true, true});
    GridLayout layout;
    layout.cellSize = {30, 30};
    layout.spacing = {5, 5};
    layout.padding = {2, 2, 2, 2};
    layout.Arrange(parent, grid.items);
    // (100 - 4 + 5) / 35 gives 2 columns.
    ExpectNear(layout.CellCounts(parent, 4), {2, 2});
    ExpectNear(grid.TopLeft(0, parent), {2, 2});
    ExpectNear(grid.TopLeft(1, parent), {37, 2});
    // Child 2 is inactive, so child 3 takes the third cell, the start of the second row: 2 + 30 +
    // 5 = 37.
    ExpectNear(grid.TopLeft(3, parent), {2, 37});
    ExpectNear(grid.TopLeft(4, parent), {37, 37});

    layout.constraint = GridLayout::Constraint::FixedColumns;
    layout.constraintCount = 3;
    layout.childAlignment = Alignment::UpperCenter;
    layout.Arrange(parent, grid.items);
    // A block of three columns is 100 wide; the inner box is 96, so it starts 2 left of the padding.
    ExpectNear(grid.TopLeft(0, parent), {0, 2});
    // Child 4 is the fourth active one, so with three columns it wraps to the second row.
    ExpectNear(grid.TopLeft(4, parent), {0, 37});
}
