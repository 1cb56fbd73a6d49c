/*
 * Feeds key, text, pointer and SDL events into Input and checks what game code sees frame by
 * frame. Events are only recorded when they arrive; BeginFrame turns them into the pressed,
 * released, typed and pointer state that the getters return, so each check follows a Frame call.
 * The frame length matters as well, because it drives axis smoothing. Input is static, so the
 * fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/SdlInput.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Without this, keys or pointers still held at the end of one test would show up in the next.
    void SetUp() override { Input::Reset(); }
    void Frame(double seconds = 1.0 / 60) { Input::BeginFrame(seconds); }
};

} // namespace

TEST_F(InputTest, KeyDownIsForOneFrameAndHeldUntilReleased)
{
    Input::PressKey(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::AnyKeyDown());
    // The key was never released, so this second press must not raise GetKeyDown again.
    Input::PressKey(KeyCode::Space); // a repeat is not a new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::ReleaseKey(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    // Pressed and released between two frames: still seen as pressed once.
    Input::PressKey(KeyCode::E);
    Input::ReleaseKey(KeyCode::E);
    Frame();
    // Both edges are reported in the same frame, so a very quick press is not lost.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
}

TEST_F(InputTest, AxesSmoothAndSettleAtExactlyZero)
{
    struct Case {
        KeyCode key;
        const char* axis;
        float sign;
    };
    for (Case c : {Case {KeyCode::D, "Horizontal", 1}, {KeyCode::LeftArrow, "Horizontal", -1},
             {KeyCode::W, "Vertical", 1}, {KeyCode::DownArrow, "Vertical", -1}}) {
        Input::Reset();
        Input::PressKey(c.key);
        Frame(0.1);
        // A tenth of a second gives 0.3, so the axis climbs by 3 per second and needs a third of a
        // second to reach full value. The raw axis jumps there at once.
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), 0.3f * c.sign) << c.axis;
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.sign);
        for (int i = 0; i < 40; ++i)
            Frame(0.0173);
        // 40 frames of 0.0173 seconds are about 0.69 seconds, more than the climb needs, so the
        // value must have stopped at exactly 1 or -1.
        EXPECT_EQ(Input::GetAxis(c.axis), c.sign);
        Input::ReleaseKey(c.key);
        int frames = 0;
        // At 3 per second a frame moves the axis by 0.0519, which does not divide 1 evenly: after
        // 19 steps 0.0139 would be left, and a full step would overshoot. The value must be
        // clamped to zero or it would swing around it. The limit of 1000 makes such a swing fail
        // the test instead of hanging it.
        for (; Input::GetAxis(c.axis) != 0.0f && frames < 1000; ++frames)
            Frame(0.0173);
        EXPECT_EQ(Input::GetAxis(c.axis), 0.0f) << c.axis;
        EXPECT_LT(frames, 30);
        Frame(0.0173);
        EXPECT_EQ(Input::GetAxis(c.axis), 0.0f); // and stays there
    }
}

TEST_F(InputTest, AxisReversalSnapsThroughZeroAndOpposingKeysCancel)
{
    Input::PressKey(KeyCode::D);
    Frame(1);
    Input::ReleaseKey(KeyCode::D);
    Input::PressKey(KeyCode::A);
    Frame(0.1);
    // Sliding back from 1 would give 0.7 after a tenth of a second. The value -0.3 shows that a
    // reversal drops to zero first and then climbs the other way.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
    // A is still held, so left and right are now both pressed and cancel out.
    Input::PressKey(KeyCode::RightArrow);
    Frame(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
}

TEST_F(InputTest, KeysTypedIntoATextFieldDoNotSteer)
{
    Input::PressKey(KeyCode::W);
    Frame(1);
    ASSERT_EQ(Input::GetAxis("Vertical"), 1.0f);
    Input::SetTextFieldFocused(true);
    Input::PressKey(KeyCode::D);
    Input::TypeText("d");
    Frame(1);
    // W was pressed before the field took focus, and it is hidden all the same.
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    // The text field has its own query, so it can react to keys that the game no longer sees.
    EXPECT_TRUE(Input::GetKeyDownForText(KeyCode::D));
    EXPECT_EQ(Input::TypedText(), "d");
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // Typed text lasts for one frame only.
    Frame();
    EXPECT_TRUE(Input::TypedText().empty());

    // Leaving the field, keys still held steer again.
    Input::SetTextFieldFocused(false);
    Frame(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // D went down while the field had focus and was never released. Its state was tracked all
    // along, so it steers as soon as focus is gone.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputTest, BlockedInputShowsNothing)
{
    Input::SetBlocked(true);
    Input::PressKey(KeyCode::Space);
    Input::TypeText("x");
    Input::PointerDown(0, {10, 10});
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // Blocking goes further than text focus: here even the query for text fields shows nothing.
    EXPECT_FALSE(Input::GetKeyDownForText(KeyCode::Space));
    EXPECT_TRUE(Input::TypedText().empty());
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, SeveralTouchesAtOnceWithPhasesAndDeltas)
{
    Input::PointerDown(0, {100, 100});
    Input::PointerDown(1, {500, 300});
    Frame();
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Began);
    EXPECT_EQ(Input::Pointers()[1].id, 1);

    Input::PointerMove(1, {520, 310});
    Frame();
    EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Stationary);
    EXPECT_EQ(Input::Pointers()[1].phase, PointerPhase::Moved);
    // The delta is the movement since the previous frame: (520 - 500, 310 - 300).
    EXPECT_EQ(Input::Pointers()[1].delta, Vector2(20, 10));

    Input::PointerUp(0, {100, 100});
    Frame();
    // A lifted pointer stays listed for one frame so that its end can be seen. After that it is
    // removed and pointer 1 moves to index 0, so pointers are to be followed by id, not by index.
    EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Ended);
    Frame();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].id, 1);
    EXPECT_EQ(Input::Pointers()[0].delta, Vector2(0, 0));
}

TEST_F(InputTest, ATapWithinOneFrameStillBeginsThenEnds)
{
    Input::PointerDown(Pointer::mouseId, {40, 60});
    Input::PointerMove(Pointer::mouseId, {45, 60});
    Input::PointerUp(Pointer::mouseId, {45, 60});
    Frame();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].IsMouse());
    // A pointer has one phase per frame, so the release is held back until the next frame.
    // Otherwise the press would never be seen.
    EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Began);
    Frame();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Ended);
    EXPECT_EQ(Input::Pointers()[0].position, Vector2(45, 60));
    Frame();
    EXPECT_TRUE(Input::Pointers().empty());
    // The mouse position outlives the pointer entry.
    EXPECT_EQ(Input::MousePosition(), Vector2(45, 60));
}

TEST_F(InputTest, WindowEventsBecomeInput)
{
    // SDL_Event is a union, so the type and the fields that belong to it are filled in again for
    // each event.
    SDL_Event e {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    EXPECT_TRUE(SdlInput::Handle(e, 800, 600));
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 100;
    SdlInput::Handle(e, 800, 600);
    // Two fingers; the first lifts and a third takes its number.
    SDL_Event f {};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    SdlInput::Handle(f, 800, 600);
    f.tfinger.fingerId = 78;
    SdlInput::Handle(f, 800, 600);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    ASSERT_EQ(Input::Pointers().size(), 3u);
    EXPECT_EQ(Input::Pointers()[0].position, Vector2(10, 500)); // bottom-left origin
    EXPECT_EQ(Input::Pointers()[1].id, 0);
    // Finger coordinates are fractions of the window with y pointing down: 0.5 * 800 = 400 and (1
    // - 0.25) * 600 = 450. The mouse comes in pixels, so its y is 600 - 100 = 500.
    EXPECT_EQ(Input::Pointers()[1].position, Vector2(400, 450));
    EXPECT_EQ(Input::Pointers()[2].id, 1);

    f.type = SDL_FINGERUP;
    f.tfinger.fingerId = 77;
    SdlInput::Handle(f, 800, 600);
    // The lift needs a frame of its own before the next finger lands, so that number 0 is free
    // again.
    Frame();
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 79;
    SdlInput::Handle(f, 800, 600);
    Frame();
    ASSERT_EQ(Input::Pointers().size(), 3u);
    // Finger 79 gets the freed number 0 but is added at the end of the list, after the mouse and
    // finger 1.
    EXPECT_EQ(Input::Pointers()[2].id, 0);
}

TEST(KeyCode, NamesRoundTrip)
{
    // Running up to Count includes newly added keys without a change here; a key lacking a name
    // that maps back to it fails.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(i))), static_cast<KeyCode>(i));
    EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("nonsense"), KeyCode::None);
}
