#include "Engine/Services/ServicesSubsystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/Services.h"

namespace Engine {

void ServicesSubsystem::FrameStart()
{
    // The frame before this one ran its start callbacks; answers may come from now on.
    if (firstFrameDone)
        MainThreadQueue::MarkStarted();
    firstFrameDone = true;
    Services::Update(Time::UnscaledDelta());
    Input::SetBlocked(Services::Installed() && Services::Adverts().IsShowing());
}

void ServicesSubsystem::Quit() { Input::SetBlocked(false); }

} // namespace Engine
