/*
 * Chooses between keyboard and joystick for each axis separately; the two are not added, so any
 * keyboard deflection hides the joystick's.
 */
#include "Game/Kestrum/Input.h"

#include "Engine/Input/Input.h"

namespace Kestrum {

float Input::HorAxis()
{
    const float keyboard = Engine::Input::GetAxis("Horizontal");
    return keyboard != 0 ? keyboard : horAxis;
}

float Input::VertAxis()
{
    const float keyboard = Engine::Input::GetAxis("Vertical");
    return keyboard != 0 ? keyboard : vertAxis;
}

} // namespace Kestrum
