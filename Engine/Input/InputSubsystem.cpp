/*
 * Starts each input frame with Time's unscaled step and queues a release of everything on pause.
 */
#include "Engine/Input/InputSubsystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"

namespace Engine {

void InputSubsystem::FrameStart() { Input::BeginFrame(Time::UnscaledDelta()); }

void InputSubsystem::ApplicationPause(bool paused)
{
    if (paused)
        Input::ReleaseAll();
}

} // namespace Engine
