/*
 * Lets a script press the game's controls by name. Names tells whether a path belongs to the input
 * hub, and Call strips the prefix, finds the rest in a fixed table and runs the matching entry.
 * Each entry converts the script's value to the type its raiser takes. Call relies on Names having
 * accepted the path first.
 */
#include "Tools/Playtest/PlayInput.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/ValueCodec.h"
#include "Game/Kestrum/Input.h"

namespace {

// The dot belongs to the prefix, so a path such as "Inputs.X" or a bare "Input" is not taken for
// the hub.
constexpr std::string_view prefix = "Input.";

// Converts the script's value to T for one raiser. The name is used only in the error message. A
// null argument means the script gave none, and is refused here before it is dereferenced.
template<class T> T Argument(std::string_view name, const Engine::Value* argument)
{
    if (!argument)
        throw std::runtime_error(std::string(name) + " wants an argument");
    T value {};
    Engine::ValueCodec<T>::Read(*argument, value);
    return value;
}

using Raiser = void (*)(std::string_view name, const Engine::Value* argument);

// Maps each raiser's name to a function without captures, so that all entries fit one plain
// pointer type. Entries whose raiser takes nothing ignore an argument if one is given. A raiser
// that is missing from this table cannot be called from a script.
const std::vector<std::pair<std::string_view, Raiser>>& Raisers()
{
    using Kestrum::Input;
    // Built on the first call and kept for the rest of the run. The string_view keys point at
    // string literals, so they stay valid as long as the table does.
    static const std::vector<std::pair<std::string_view, Raiser>> raisers {
        {"FireTouchRotate",
            [](auto name, auto argument) { Input::FireTouchRotate(Argument<Engine::Vector2>(name, argument)); }},
        {"FireJumpPressed", [](auto, auto) { Input::FireJumpPressed(); }},
        {"FireAttackPressed", [](auto, auto) { Input::FireAttackPressed(); }},
        {"FireInvisibilityPressed", [](auto, auto) { Input::FireInvisibilityPressed(); }},
        {"FireEatPressed", [](auto, auto) { Input::FireEatPressed(); }},
        {"FireDrinkPressed", [](auto, auto) { Input::FireDrinkPressed(); }},
        {"FirePickPressed", [](auto, auto) { Input::FirePickPressed(); }},
        {"FireDropPressed", [](auto, auto) { Input::FireDropPressed(); }},
        {"FireFamilyEatPressed", [](auto, auto) { Input::FireFamilyEatPressed(); }},
        {"SleepButtonPressed", [](auto, auto) { Input::SleepButtonPressed(); }},
        {"FirePlantPressed", [](auto, auto) { Input::FirePlantPressed(); }},
        {"FireSatisfyFarmResidentPressed", [](auto, auto) { Input::FireSatisfyFarmResidentPressed(); }},
        {"FireMakeChildPressed",
            [](auto name, auto argument) { Input::FireMakeChildPressed(Argument<std::string>(name, argument)); }},
        {"FireMakeSpousePressed",
            [](auto name, auto argument) { Input::FireMakeSpousePressed(Argument<std::string>(name, argument)); }},
        {"FireChangeGenderPressed", [](auto, auto) { Input::FireChangeGenderPressed(); }},
        {"FireStartGamePressed", [](auto, auto) { Input::FireStartGamePressed(); }},
        {"FireToMainMenuPressed", [](auto, auto) { Input::FireToMainMenuPressed(); }},
        {"FireQuestHintPressed", [](auto, auto) { Input::FireQuestHintPressed(); }},
        {"FireSelectResolutionEvent",
            [](auto name, auto argument) { Input::FireSelectResolutionEvent(Argument<int>(name, argument)); }},
        {"FirePressAntiAliasingToggleEvent",
            [](auto name, auto argument) { Input::FirePressAntiAliasingToggleEvent(Argument<bool>(name, argument)); }},
        {"FirePressJoystickTypeChangeToggleEvent",
            [](auto name, auto argument) {
                // The script gives the joystick type as the enum's integer value, not by its name.
                Input::FirePressJoystickTypeChangeToggleEvent(static_cast<JoystickType>(Argument<int>(name, argument)));
            }},
        {"FirePressVSyncTypeChangeToggleEvent",
            [](auto name, auto argument) {
                Input::FirePressVSyncTypeChangeToggleEvent(Argument<int>(name, argument));
            }},
    };
    return raisers;
}

} // namespace

namespace PlayInput {

bool Names(std::string_view path) { return path.starts_with(prefix); }

void Call(std::string_view path, const Engine::Value* argument)
{
    // "Input.FireJumpPressed" loses its six-character prefix and leaves "FireJumpPressed". The
    // view points into the caller's path, which outlives this call.
    const std::string_view name = path.substr(prefix.size());
    for (const auto& [raiserName, raiser] : Raisers())
        if (raiserName == name) {
            raiser(name, argument);
            return;
        }
    // Also the end for "Input." alone, whose empty name matches no entry.
    throw std::runtime_error("the input hub has no raiser " + std::string(name));
}

} // namespace PlayInput
