/*
 * Paces rewarded adverts by comparing the device clock with the saved time of the last watched
 * one. UpdateState, run at start and every frame, sets elapsed and raises the ready event once per
 * wait; a successful rewarded show announced by AdsLauncher starts a new wait.
 */
#include "Game/System/Managers/Advertisements/RewardedAdTimer.h"

#include "Game/Kestrum/Utils/TimeUtils.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"

void RewardedAdTimer::Describe(Engine::TypeBuilder<RewardedAdTimer>& type) { static_cast<void>(type); }

void RewardedAdTimer::OnInit()
{
    UpdateState();
    AdsLauncher::adShowEndEvent.Add(this, &RewardedAdTimer::OnAdShowEnd);
}

void RewardedAdTimer::OnFrame() { UpdateState(); }

void RewardedAdTimer::UpdateState()
{
    if (elapsed)
        return;
    const AdsManager& ads = *AdsManager::Instance();
    // With an advert watched at 10000 and a frequency of 15, readyAt is 10900: at 10900 the wait
    // still holds, at 10901 it is over.
    const std::int64_t readyAt = ads.rewardedAdShowedTime + static_cast<std::int64_t>(ads.rewardedAdFrequencyMin) * 60;
    if (readyAt < Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System)) {
        elapsed = true;
        rewardedAdReadyEvent.Raise();
    }
}

void RewardedAdTimer::OnAdShowEnd(AdsCreator::AdPlacement adPlacement, bool success)
{
    if (adPlacement != AdsCreator::AdPlacement::rewardedVideo || !success)
        return;
    AdsManager::Instance()->rewardedAdShowedTime
        = Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System);
    elapsed = false;
}
