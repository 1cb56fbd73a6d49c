/*
 * Checks the arithmetic behind canvas widgets with no window or drawing: whether a screen point
 * falls in a transformed rectangle, and how the slider, scroll and text models turn input into
 * values. The tests build their own models, so nothing passes from one test to the next. Within a
 * test the steps build on one another: later expectations depend on the value, offset or caret
 * left by the calls before them, so moving a line changes the numbers below it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Canvas/RectLayout.h"
#include "Engine/Canvas/ScrollModel.h"
#include "Engine/Canvas/SliderModel.h"
#include "Engine/Canvas/TextEditBuffer.h"
#include "Engine/Math/Quaternion.h"

using namespace Engine;

TEST(ContainsScreenPoint, RotatedMirroredAndCollapsed)
{
    // The rectangle is centred on its origin, 100 wide and 20 high. Turned 90 degrees about (200,
    // 100) it covers x 190 to 210 and y 50 to 150, so (200, 140) is inside and (240, 100) is out.
    const Rect local {-50, -10, 100, 20};
    const Matrix4x4 turned = Matrix4x4::TRS({200, 100, 0}, Quaternion::Euler(0, 0, 90), Vector3::One());
    EXPECT_TRUE(ContainsScreenPoint(turned, local, {200, 140}));  // along the turned long side
    EXPECT_FALSE(ContainsScreenPoint(turned, local, {240, 100})); // where it was before turning
    // A negative scale flips the winding of the corners, yet the answer must not change: screen
    // (40, 0) goes back to local (-40, 0), which is inside.
    const Matrix4x4 mirrored = Matrix4x4::TRS({0, 0, 0}, Quaternion::Identity(), {-1, 1, 1});
    EXPECT_TRUE(ContainsScreenPoint(mirrored, local, {40, 0}));
    // A zero scale has no inverse, so no local point can be worked out. The expected answer is a
    // miss, even for the point the whole rectangle has shrunk to.
    const Matrix4x4 collapsed = Matrix4x4::TRS({0, 0, 0}, Quaternion::Identity(), {0, 0, 0});
    EXPECT_FALSE(ContainsScreenPoint(collapsed, local, {0, 0}));
}

TEST(SliderModel, RangeWholeNumbersAndQuietSets)
{
    SliderModel slider;
    std::vector<float> reports;
    slider.onValueChanged = [&](float v) { reports.push_back(v); };
    slider.SetRange(10, 60);
    EXPECT_EQ(slider.Value(), 10); // moved into the new range, and reported
    slider.SetValue(35);
    slider.SetValue(35); // no change, no report
    slider.SetValue(1000);
    EXPECT_EQ(slider.Value(), 60);
    slider.SetValueWithoutNotify(20);
    EXPECT_EQ(slider.Value(), 20);
    // The range is 10 to 60, so 20 gives (20 - 10) / 50 = 0.2.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.2f);
    slider.SetWholeNumbers(true);
    slider.SetValue(22.5f); // half to even
    EXPECT_EQ(slider.Value(), 22);
    // NaN fails every comparison and could slip through a plain clamp; here it must land on the
    // minimum, 10.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 10);
    // The 20 set without notice is missing from the reports, as is the repeated 35. Switching to
    // whole numbers adds nothing either, because 20 is whole already.
    EXPECT_EQ(reports, (std::vector<float> {10, 35, 60, 22, 10}));

    // With equal ends the normalized value would be 0 / 0, so a collapsed range has to give 0
    // instead.
    slider.SetRange(5, 5);
    EXPECT_EQ(slider.NormalizedValue(), 0);
}

TEST(SliderModel, PointerAlongTheTrack)
{
    struct Case {
        SliderModel::Direction direction;
        Vector2 point;
        float expected;
    };
    // On the 200 wide track x = 50 lies 150 from the left end, so it gives 75 of 100, or 25 when
    // the direction is reversed. The vertical track is 20 high from -10, so y = 5 is 15 / 20 of
    // the way up, again 75 or 25. A point beyond the end, x = 500, is held at 100.
    const Rect track {-100, -10, 200, 20};
    const Case cases[] = {
        {SliderModel::Direction::LeftToRight, {-100, 0}, 0},
        {SliderModel::Direction::LeftToRight, {50, 0}, 75},
        {SliderModel::Direction::LeftToRight, {500, 0}, 100},
        {SliderModel::Direction::RightToLeft, {50, 0}, 25},
        {SliderModel::Direction::BottomToTop, {0, 5}, 75},
        {SliderModel::Direction::TopToBottom, {0, 5}, 25},
    };
    for (const Case& c : cases) {
        SliderModel slider;
        slider.SetRange(0, 100);
        slider.SetDirection(c.direction);
        const Rect vertical {-10, -10, 20, 20};
        const bool horizontal
            = c.direction == SliderModel::Direction::LeftToRight || c.direction == SliderModel::Direction::RightToLeft;
        slider.SetFromPointer(horizontal ? track : vertical, c.point);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << static_cast<int>(c.direction);
    }
}

TEST(ScrollModel, NormalizedPositionDragAndGlide)
{
    ScrollModel scroll;
    scroll.horizontal = false;
    // Content 1000 high in a view 400 high leaves 600 to scroll. The offset grows downwards from 0
    // at the top, while the normalized position runs the other way, from 1 at the top to 0 at the
    // bottom.
    scroll.SetSizes({300, 1000}, {300, 400});
    EXPECT_EQ(scroll.NormalizedPosition(), Vector2(0, 1)); // at the top
    scroll.SetNormalizedPosition({0.5f, 0});
    EXPECT_EQ(scroll.Offset(), Vector2(0, 600));
    scroll.SetNormalizedPosition({0, 1});

    scroll.BeginDrag();
    // The sideways 30 is dropped because horizontal scrolling is off, and -50 would take the
    // offset below 0, so it stays at 0.
    scroll.Drag({30, -50}); // pulling down at the top: nothing to show above
    EXPECT_EQ(scroll.Offset(), Vector2(0, 0));
    scroll.Drag({0, 120});
    // Velocity is measured by a step taken while the drag is still on: 120 moved in 0.1 seconds is
    // 1200 per second. Ending the drag before this step would leave that movement unmeasured.
    scroll.Step(0.1f);
    EXPECT_EQ(scroll.Offset(), Vector2(0, 120));
    EXPECT_FLOAT_EQ(scroll.Velocity().y, 1200);
    scroll.EndDrag();

    // The flick glides on, slows, and stops at the bottom end.
    float last = scroll.Offset().y;
    // The limit of 600 steps, ten seconds, keeps a glide that never settles from hanging the test;
    // the velocity check after the loop would then fail.
    for (int i = 0; i < 600 && scroll.Velocity().y != 0; ++i) {
        scroll.Step(1 / 60.0f);
        EXPECT_GE(scroll.Offset().y, last);
        last = scroll.Offset().y;
    }
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero());
    EXPECT_LE(scroll.Offset().y, 600);
    EXPECT_GT(scroll.Offset().y, 120);

    // Content that fits cannot move.
    scroll.SetSizes({300, 100}, {300, 400});
    EXPECT_EQ(scroll.Offset(), Vector2::Zero());
    EXPECT_EQ(scroll.NormalizedPosition(), Vector2(0, 1));
}

TEST(TextEditBuffer, FiltersLimitsAndEditsByCodePoint)
{
    struct Case {
        TextEditBuffer::ContentType type;
        const char* typed;
        const char* kept;
    };
    // Standard text drops line breaks and tabs, whole numbers accept a minus only in front,
    // decimals accept one point, and the alphanumeric kind drops spaces and punctuation while
    // keeping the rest.
    const Case cases[] = {
        {TextEditBuffer::ContentType::Standard, "Мурка\n\t🐱", "Мурка🐱"},
        {TextEditBuffer::ContentType::IntegerNumber, "-12-3.4a", "-1234"},
        {TextEditBuffer::ContentType::DecimalNumber, "3.1.4", "3.14"},
        {TextEditBuffer::ContentType::Alphanumeric, "Cat 42!", "Cat42"},
    };
    for (const Case& c : cases) {
        TextEditBuffer buffer;
        buffer.contentType = c.type;
        buffer.Insert(c.typed);
        EXPECT_EQ(buffer.Text(), c.kept);
    }

    TextEditBuffer buffer;
    buffer.characterLimit = 4;
    buffer.SetText("Котик");
    EXPECT_EQ(buffer.Text(), "Коти");
    // Caret moves count code points, though each of these Cyrillic letters takes two bytes. From
    // the end at 4 the caret goes to 2, Backspace removes the second letter and leaves it at 1.
    buffer.MoveCaret(-2);
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.Text(), "Кти");
    // Three letters are held and the limit is 4, so one of the two fits. Insert still returns
    // true, because part of the text went in.
    EXPECT_TRUE(buffer.Insert("аб"));
    EXPECT_EQ(buffer.Text(), "Кати"); // the limit stops the second letter
    EXPECT_EQ(buffer.Caret(), 2);
    // The caret stands at 2, so this removes the third letter and leaves the caret where it is.
    EXPECT_TRUE(buffer.Delete());
    buffer.Home();
    EXPECT_FALSE(buffer.Backspace());
    buffer.End();
    EXPECT_FALSE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "Каи");
}
