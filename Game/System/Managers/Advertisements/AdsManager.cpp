/*
 * Registers the advert settings and the saved advert state with the type system. Among the fields
 * marked SaveAttribute, rewardedAdShowedTime is written by RewardedAdTimer and the skippable pair
 * by SkippableAdTimer.
 */
#include "Game/System/Managers/Advertisements/AdsManager.h"

#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/Save/SaveAttribute.h"

void AdsManager::Describe(Engine::TypeBuilder<AdsManager>& type)
{
    const PostfixAttribute minutes {PostfixAttribute::Id::Minutes};
    type.Field("rewardedAdFrequencyMin", &AdsManager::rewardedAdFrequencyMin, minutes);
    type.Field("rewardedAdCoinsReward", &AdsManager::rewardedAdCoinsReward);
    type.Field("rewardedAdExperienceReward", &AdsManager::rewardedAdExperienceReward);
    // In minutes too; SkippableAdTimer multiplies by 60, so the default 7 gives a countdown of 420
    // seconds.
    type.Field("skippableAdsFrequencyMin", &AdsManager::skippableAdsFrequencyMin);
    type.Field("adAfterKillActive", &AdsManager::adAfterKillActive);
    type.Field("firstAdAfterSleep", &AdsManager::firstAdAfterSleep);
    type.Field("rewardedAdShowedTime", &AdsManager::rewardedAdShowedTime, SaveAttribute {});
    type.Field("skippableAdTimerLaunched", &AdsManager::skippableAdTimerLaunched, SaveAttribute {});
    type.Field("skippableAdTimer", &AdsManager::skippableAdTimer, SaveAttribute {});
    type.Field("multiplayerAdTimer", &AdsManager::multiplayerAdTimer, SaveAttribute {});
}
