/*
 * Runs a Bar through its fills by advancing simulated frames, then checks its value, state, images
 * and end callbacks. BarFixture builds the window, the bar below it and one or two images, and
 * links the images to the bar before initialising it. A test then sets a value, advances frames
 * and compares the bar with hand-worked frame counts. The counts rest on 60 frames a second and a
 * fill speed of one whole bar a second, so a change of d takes about 60 × d frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/UI/Bar.h"
#include "KestrumFixture.h"

using Engine::Image;
using Engine::Object;
using Engine::Ref;
using Kestrum::UI::Bar;

namespace {

/// A bar with a filled main image and, optionally, a filled background image (object active,
/// image hidden), as bars are authored.
struct BarFixture : KestrumFixture {
    Ref<Object> window = Object::Create("Window");
    // The bar hangs below the window so that tests can hide it through its parent, leaving the
    // bar's own active flag alone. The window has to be declared first, because members are
    // initialised in declaration order.
    Ref<Object> barObject = Object::Create("Bar", &window->Transform());
    Ref<Image> main;
    Ref<Image> background;
    Ref<Bar> bar;

    explicit BarFixture(bool withBackground = true, Engine::ImageFill::Type kind = Engine::ImageFill::Type::Filled)
    {
        main = MakeImage("Main", kind);
        bar = barObject->AddComponent<Bar>();
        SetField(*bar, "mainFillImage", main);
        if (withBackground) {
            background = MakeImage("Background", kind);
            background->SetEnabled(false);
            SetField(*bar, "backgroundFillImage", background);
        }
        // Comes last so that initialisation finds the image fields already filled in.
        bar->OnInitializeUI();
    }

    Ref<Image> MakeImage(const std::string& name, Engine::ImageFill::Type kind)
    {
        Ref<Object> object = Object::Create(name, &barObject->Transform());
        Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
        // Authored full: a tiled bar's full position is its maximum anchor.
        rect->SetAnchorMin({0.1f, 0});
        rect->SetAnchorMax({0.9f, 1});
        Ref<Image> image = object->AddComponent<Image>();
        image->type = kind;
        return image;
    }

    /// Frames until the bar is idle; the count run.
    int RunToIdle(int limit = 600)
    {
        // The limit turns a fill that never ends into a failed check instead of a hanging test. A
        // bar that is already idle gives 0.
        int frames = 0;
        while (bar->IsProcessing() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

} // namespace

TEST(Bar, DecreaseJumpsTheMainImageAndShrinksTheBackgroundBehindIt)
{
    BarFixture fixture;
    int ended = 0;
    fixture.bar->SetValue(0.5f, [&ended] { ++ended; });
    EXPECT_EQ(fixture.bar->CurState(), Bar::State::DecreaseValueSlowly);
    EXPECT_EQ(fixture.main->FillAmount(), 0.5f);
    EXPECT_TRUE(fixture.background->Enabled());
    // No value was set before, so the background starts to shrink from a full bar.
    EXPECT_EQ(fixture.background->FillAmount(), 1);
    fixture.Frames(15); // about a quarter of a second
    // After 15 frames the background has shrunk by about 0.25 to 0.75; the bounds leave room for a
    // frame of difference.
    EXPECT_GT(fixture.background->FillAmount(), 0.6f);
    EXPECT_LT(fixture.background->FillAmount(), 0.9f);
    // The callback waits for the background to arrive, although the main image has shown the
    // target since the call.
    EXPECT_EQ(ended, 0);
    const int frames = fixture.RunToIdle();
    EXPECT_NEAR(15 + frames, 30, 2);
    // Exact comparison is intended: the last step lands on the target and does not overshoot it by
    // part of a frame.
    EXPECT_EQ(fixture.bar->CurBarValue(), 0.5f);
    EXPECT_EQ(fixture.background->FillAmount(), 0.5f);
    EXPECT_FALSE(fixture.background->Enabled());
    EXPECT_EQ(ended, 1);
}

TEST(Bar, IncreaseMovesOnlyTheMainImage)
{
    BarFixture fixture;
    fixture.bar->SetValueInstantly(0.2f);
    fixture.bar->SetValue(0.8f);
    EXPECT_EQ(fixture.bar->CurState(), Bar::State::IncreaseValueSlowly);
    EXPECT_FALSE(fixture.background->Enabled());
    const int frames = fixture.RunToIdle();
    EXPECT_NEAR(frames, 36, 2); // 0.6 s at one bar a second
    EXPECT_EQ(fixture.main->FillAmount(), 0.8f);
    EXPECT_FALSE(fixture.background->Enabled());
}

TEST(Bar, EndCallbacksOfReplacedAndReversedFills)
{
    BarFixture fixture(false);
    fixture.bar->SetValueInstantly(0);
    std::vector<std::string> ends;
    fixture.bar->SetValue(0.5f, [&ends] { ends.push_back("first"); });
    fixture.Frames(3);
    // The same direction only moves the target; the first callback runs now.
    fixture.bar->SetValue(0.9f, [&ends] { ends.push_back("second"); });
    // Only the replaced fill has reported. The second callback stays pending until its own fill is
    // replaced or ends.
    EXPECT_EQ(ends, std::vector<std::string> {"first"});
    fixture.Frames(3);
    const float reached = fixture.bar->CurBarValue();
    // A decrease stops the increase and starts from the value reached.
    fixture.bar->SetValue(0.1f, [&ends] { ends.push_back("third"); });
    EXPECT_EQ(ends, (std::vector<std::string> {"first", "second"}));
    // The call itself does not move the value; that is left to the frames that follow.
    EXPECT_EQ(fixture.bar->CurBarValue(), reached);
    fixture.RunToIdle();
    EXPECT_EQ(ends, (std::vector<std::string> {"first", "second", "third"}));
    EXPECT_EQ(fixture.bar->CurBarValue(), 0.1f);

    // Same value, or no fill speed: at once, callback at once.
    fixture.bar->SetValue(0.1f, [&ends] { ends.push_back("same"); });
    EXPECT_EQ(ends.back(), "same");
    EXPECT_FALSE(fixture.bar->IsProcessing());
}

TEST(Bar, EndCallbackMaySetTheSameBarAgain)
{
    // The experience bar fills to full, then starts over from empty toward the rest.
    BarFixture fixture;
    fixture.bar->SetValueInstantly(0.5f);
    int levelUps = 0;
    int restEnded = 0;
    // The callback sets the bar that is still finishing its fill, so the bar must be ready for a
    // new fill and a new callback before it runs this one.
    fixture.bar->SetValue(1, [&] {
        ++levelUps;
        fixture.bar->SetValueInstantly(0);
        fixture.bar->SetValue(0.3f, [&restEnded] { ++restEnded; });
    });
    // One run covers both fills: the callback starts the second before the loop next asks whether
    // the bar is processing.
    fixture.RunToIdle();
    // A count of 1 shows that the calls made inside the callback do not run it again.
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(restEnded, 1);
    EXPECT_EQ(fixture.bar->CurBarValue(), 0.3f);
    EXPECT_EQ(fixture.main->FillAmount(), 0.3f);
    EXPECT_TRUE(fixture.errors.empty());
}

TEST(Bar, HiddenBarWaitsAndCatchesUpWhenAskedTo)
{
    for (const bool catchUp : {false, true}) {
        BarFixture fixture(false);
        SetField(*fixture.bar, "continueUpdateWhileDisabled", catchUp);
        fixture.bar->SetValueInstantly(0);
        fixture.window->SetActive(false);
        fixture.bar->SetValue(0.5f);
        EXPECT_EQ(fixture.bar->CurState(), Bar::State::Paused) << catchUp;
        // One second would be twice the time the fill needs, so a value still at 0 shows that the
        // hidden bar did not move.
        fixture.Frames(60);
        EXPECT_EQ(fixture.bar->CurBarValue(), 0) << catchUp;
        fixture.window->SetActive(true);
        if (catchUp) {
            // No frame has run since the window was shown, so the missed fill is made up during
            // activation itself.
            EXPECT_EQ(fixture.bar->CurBarValue(), 0.5f);
            EXPECT_FALSE(fixture.bar->IsProcessing());
        } else {
            EXPECT_EQ(fixture.bar->CurState(), Bar::State::IncreaseValueSlowly);
            // Without catching up, the whole 0.5 is still ahead: about 30 frames.
            EXPECT_NEAR(fixture.RunToIdle(), 30, 2);
        }
    }
}

TEST(Bar, HidingMidFillPausesAndShowingResumes)
{
    BarFixture fixture(false);
    fixture.bar->SetValueInstantly(0);
    fixture.bar->SetValue(1);
    fixture.Frames(10);
    fixture.window->SetActive(false);
    EXPECT_EQ(fixture.bar->CurState(), Bar::State::Paused);
    const float reached = fixture.bar->CurBarValue();
    fixture.Frames(10);
    fixture.window->SetActive(true);
    EXPECT_EQ(fixture.bar->CurState(), Bar::State::IncreaseValueSlowly);
    // The ten hidden frames added nothing, and showing the bar does not make it jump.
    EXPECT_EQ(fixture.bar->CurBarValue(), reached);
    fixture.RunToIdle();
    EXPECT_EQ(fixture.bar->CurBarValue(), 1);
}

TEST(Bar, RealtimeBarFillsWhileTheGameIsPaused)
{
    for (const bool realtime : {false, true}) {
        BarFixture fixture(false);
        SetField(*fixture.bar, "useRealtime", realtime);
        fixture.bar->SetValueInstantly(0);
        // Stops scaled time only. The 60 frames still amount to a second of real time, enough for
        // a realtime bar to finish 0.5.
        Engine::Time::SetScale(0);
        fixture.bar->SetValue(0.5f);
        fixture.Frames(60);
        EXPECT_EQ(fixture.bar->CurBarValue(), realtime ? 0.5f : 0.0f) << realtime;
        // The scale is global and would otherwise stay at 0 for the next pass and for later tests.
        Engine::Time::SetScale(1);
    }
}

TEST(Bar, TiledImageStretchesByItsAnchorsWithinTheFullPosition)
{
    BarFixture fixture(false, Engine::ImageFill::Type::Tiled);
    auto rect = fixture.main->Object().GetComponent<Engine::RectTransform>();
    fixture.bar->SetValueInstantly(0.25f);
    // A quarter of the 0.8 span on top of the minimum anchor: 0.1 + 0.2 = 0.3.
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.1f + 0.25f * 0.8f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1);
    fixture.bar->SetValueInstantly(3);
    // A value of 3 counts as full; unclamped, the anchor would land at 0.1 + 3 × 0.8 = 2.5.
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.9f);
}
