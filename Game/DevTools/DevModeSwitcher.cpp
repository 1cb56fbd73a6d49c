/*
 * Counts taps until enough fall within a time window, then uses further taps to cycle the mode
 * held by DebugManager. The needed count and the window come from that manager too.
 */
#include "Game/DevTools/DevModeSwitcher.h"

#include "Engine/Core/Time.h"
#include "Game/DevTools/DebugManager.h"

void DevModeSwitcher::Describe(Engine::TypeBuilder<DevModeSwitcher>& type)
{
    type.Property("DevModeClickCount", &DevModeSwitcher::DevModeClickCount, nullptr);
    type.Property("DevModeClickTime", &DevModeSwitcher::DevModeClickTime, nullptr);
    // A lambda, because the flag is static and has no pointer to member to register.
    type.Property(
        "isDevModeAvailable", [](const DevModeSwitcher&) { return isDevModeAvailable; }, nullptr);
    type.Operation("OnClick", &DevModeSwitcher::OnClick);
    type.Operation("Tap", &DevModeSwitcher::Tap);
}

int DevModeSwitcher::DevModeClickCount() const { return DebugManager::Instance()->DevModeClickCount(); }

float DevModeSwitcher::DevModeClickTime() const { return DebugManager::Instance()->DevModeClickTime(); }

void DevModeSwitcher::OnClick(const Engine::PointerEvent&) { Tap(); }

void DevModeSwitcher::Tap()
{
    if (!isDevModeAvailable) {
        // Unscaled, so the gesture works while a window pauses the game; the unlocking tap itself
        // changes nothing else.
        const float now = Engine::Time::UnscaledTime();
        // Recorded before the test, so the current tap counts towards the total.
        clickTimes.push_back(now);
        TestUnlock(now);
        return;
    }
    DebugManager& debug = *DebugManager::Instance();
    switch (debug.DebugMode()) {
    case DebugManager::Mode::Development:
        debug.ChangeDebugState(DebugManager::Mode::PublicTest);
        break;
    case DebugManager::Mode::PublicTest:
        debug.ChangeDebugState(DebugManager::Mode::Release);
        break;
    case DebugManager::Mode::Release:
        debug.ChangeDebugState(DebugManager::Mode::Development);
        break;
    }
}

// Times are in order, so dropping from the front stops at the first recent tap. With a window of
// 10, a tap at 25 removes those before 15. With a count of 10, the tenth tap left in the window
// unlocks.
void DevModeSwitcher::TestUnlock(float now)
{
    // A tap exactly devModeClickTime old still counts.
    while (!clickTimes.empty() && clickTimes.front() < now - DevModeClickTime())
        clickTimes.pop_front();
    if (static_cast<int>(clickTimes.size()) >= DevModeClickCount())
        isDevModeAvailable = true;
}
