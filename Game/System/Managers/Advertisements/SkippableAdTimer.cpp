/*
 * Counts down the play time until the next skippable advert, on state held in AdsManager. OnInit
 * or the first wake-up starts it, OnFrame lowers it, and it rests at 0 until RestartTimer fills it
 * again.
 */
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"

void SkippableAdTimer::Describe(Engine::TypeBuilder<SkippableAdTimer>& type) { static_cast<void>(type); }

bool SkippableAdTimer::IsAdTimerLaunched() const { return AdsManager::Instance()->skippableAdTimerLaunched; }

void SkippableAdTimer::RestartTimer() { SetAdTimer(AdFrequency()); }

void SkippableAdTimer::OnInit()
{
    if (!AdsManager::Instance()->firstAdAfterSleep)
        StartTimer();
    // A started countdown takes a lowered frequency at once.
    UpdateTimer(0);
    PlayerSleepController::awakeEndEvent.Add(this, &SkippableAdTimer::StartTimer);
}

void SkippableAdTimer::OnFrame() { UpdateTimer(Engine::Time::Delta()); }

void SkippableAdTimer::StartTimer()
{
    // Later wake-ups, and later sessions with the saved flag, keep the countdown they find.
    if (IsAdTimerLaunched())
        return;
    SetIsAdTimerLaunched(true);
    SetAdTimer(AdFrequency());
}

void SkippableAdTimer::UpdateTimer(float deltaTime)
{
    if (AdTimer() != 0 && IsAdTimerLaunched())
        SetAdTimer(AdTimer() - deltaTime);
}

float SkippableAdTimer::AdTimer() const { return AdsManager::Instance()->skippableAdTimer; }

void SkippableAdTimer::SetAdTimer(float seconds)
{
    // The lower bound makes the countdown land on exactly 0, which Elapsed compares with: 0.01
    // left minus a frame of 0.016 is stored as 0.
    AdsManager::Instance()->skippableAdTimer = std::clamp(seconds, 0.0f, AdFrequency());
}

void SkippableAdTimer::SetIsAdTimerLaunched(bool launched)
{
    AdsManager::Instance()->skippableAdTimerLaunched = launched;
}

float SkippableAdTimer::AdFrequency() const
{
    // std::clamp needs an upper bound that is not below the lower one, so a negative setting must
    // not reach SetAdTimer.
    return std::max(static_cast<float>(AdsManager::Instance()->skippableAdsFrequencyMin) * 60, 0.0f);
}
