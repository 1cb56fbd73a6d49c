#pragma once

#include <cstdint>

#include "Game/System/Managers/ManagerBase.h"

/// The advert tuning and the saved advert state. Two values can be replaced by the remote
/// configuration for the run.
class AdsManager final : public ManagerBase<AdsManager> {
public:
    static void Describe(Engine::TypeBuilder<AdsManager>& type);

    int RewardedAdFrequencySec() const { return rewardedAdFrequencyMin * 60; }
    int RewardedAdCoinsReward() const { return rewardedAdCoinsReward; }
    int RewardedAdExperienceReward() const { return rewardedAdExperienceReward; }
    int SkippableAdsFrequencySec() const { return skippableAdsFrequencyMin * 60; }
    bool IsAdAfterKillActive() const { return adAfterKillActive; }

    int rewardedAdFrequencyMin = 15; ///< Minutes of wall-clock time between two watched rewarded adverts.
    int rewardedAdCoinsReward = 15;
    int rewardedAdExperienceReward = 300;
    int skippableAdsFrequencyMin = 7; ///< Minutes of play between skippable adverts.
    bool adAfterKillActive = true;
    bool firstAdAfterSleep = true; ///< The countdown starts at the first wake-up instead of at start-up.

    std::int64_t rewardedAdShowedTime = 0; ///< Device time of the last watched rewarded advert; 0 for never.
    bool skippableAdTimerLaunched = false;
    float skippableAdTimer = 0; ///< Seconds left of the skippable countdown.
    float multiplayerAdTimer = 0;

private:
    void OnInit() override { }
};
