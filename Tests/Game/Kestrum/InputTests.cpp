/*
 * Exercises the static input hub and the separator attribute through their public calls. The axis
 * tests set joystick values first and then press keys, so both sources are live when they are
 * compared. The event tests subscribe lambdas and read back, in order, what each one heard.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/KeyCode.h"
#include "Game/Kestrum/Attributes/SeparatorAttribute.h"
#include "Game/Kestrum/Input.h"

namespace {

TEST(InputHubTest, TheKeyboardWinsWheneverItIsNotZero)
{
    Kestrum::Input::SetHorAxis(0.7f);
    Kestrum::Input::SetVertAxis(-1.0f);
    EXPECT_EQ(Kestrum::Input::HorAxis(), 0.7f);
    EXPECT_EQ(Kestrum::Input::VertAxis(), -1.0f);
    // A pulls Horizontal below zero while the joystick still says 0.7, so a sum or average of the
    // two would differ from the plain keyboard value.
    Engine::Input::PressKey(Engine::KeyFromName("A"));
    Engine::Input::PressKey(Engine::KeyFromName("W"));
    for (int i = 0; i < 3; ++i)
        Engine::Input::BeginFrame(0.02);
    const float keyboard = Engine::Input::GetAxis("Horizontal");
    ASSERT_LT(keyboard, 0.0f);
    EXPECT_EQ(Kestrum::Input::HorAxis(), keyboard) << "no blending with the joystick";
    // The joystick still holds -1 here, so a positive value can come only from W.
    EXPECT_GT(Kestrum::Input::VertAxis(), 0.0f);
}

TEST(InputHubTest, RaisersPassTheirArgumentsToEverySubscriber)
{
    Kestrum::Input::FireJumpPressed(); // nobody listens: nothing happens
    std::vector<std::string> heard;
    Kestrum::Input::makeChildPressedEvent.Add(nullptr, [&heard](std::string name) { heard.push_back("a " + name); });
    Kestrum::Input::makeChildPressedEvent.Add(nullptr, [&heard](std::string name) { heard.push_back("b " + name); });
    Kestrum::Input::pressVSyncChangeToggleEvent.Add(
        nullptr, [&heard](int count) { heard.push_back(std::to_string(count)); });
    Kestrum::Input::FireMakeChildPressed("Child");
    Kestrum::Input::FirePressVSyncTypeChangeToggleEvent(2);
    // The order of the entries matters too: subscribers run in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string> {"a Child", "b Child", "2"}));
}

TEST(SeparatorAttributeTest, PresetsGiveTheirColours)
{
    const SeparatorAttribute titled("Title");
    EXPECT_EQ(titled.GetColor(), Engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(titled.height, 20);
    EXPECT_FALSE(titled.isReadOnly);
    EXPECT_EQ(SeparatorAttribute("t", SeparatorAttribute::Colors::NONE).GetColor(), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(
        SeparatorAttribute("t", SeparatorAttribute::Colors::YELLOW).GetColor(), Engine::Color(1, 0.92f, 0.016f, 0.5f));
    // The number 12 gives the same fully transparent colour as NONE.
    EXPECT_EQ(
        SeparatorAttribute("t", static_cast<SeparatorAttribute::Colors>(12)).GetColor(), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(SeparatorAttribute().GetColor(), Engine::Color(0, 0, 0, 0));
}

} // namespace
