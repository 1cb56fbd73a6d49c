#pragma once

#include <deque>

#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Scene/Behaviour.h"

/// The hidden gesture on the level panel: enough taps within a short time unlock switching the
/// developer mode, and every later tap moves it one step (Development, PublicTest, Release, round).
class DevModeSwitcher final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DevModeSwitcher>& type);

    /// Lasts for the life of the process; it is not saved.
    static inline bool isDevModeAvailable = false;

    int DevModeClickCount() const;
    float DevModeClickTime() const;
    /// Bound to the pointer-click trigger of the object it sits on.
    void OnClick(const Engine::PointerEvent& eventData);
    /// The same tap without a pointer event, for code and play scripts.
    void Tap();

    /// Unscaled times of recent taps, oldest first; only kept while locked.
    std::deque<float> clickTimes;

private:
    void TestUnlock(float now);
};
