/*
 * Shows one advert at a time as a routine that holds game time until AdsCreator reports the
 * outcome. LaunchAd checks CanLaunchAd and starts ShowAd; the report pays the reward and fills a
 * shared state, which the routine polls each frame before it announces the end. Pacing is
 * separate: LaunchAd does not consult IsTimeToLaunchAd, so a caller that wants it must ask first.
 */
#include "Game/System/Managers/Advertisements/AdsLauncher.h"

#include "Engine/Core/Time.h"
#include "Engine/Services/Services.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Advertisements/RewardedAdTimer.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/PlayerManager.h"

void AdsLauncher::Describe(Engine::TypeBuilder<AdsLauncher>& type) { static_cast<void>(type); }

bool AdsLauncher::CanLaunchAd(AdsCreator::AdPlacement adPlacement) const
{
    // The routine's handle also covers the frames in which a show is requested but not yet on
    // screen, or over but not yet announced.
    if (Engine::Services::Adverts().IsShowing() || showAdCor.IsRunning())
        return false;
    const bool loaded = AdsCreator::Instance()->IsLoaded(adPlacement);
    if (adPlacement == AdsCreator::AdPlacement::video)
        return loaded && PlayerSpawner::IsPlayerSpawned();
    return loaded;
}

bool AdsLauncher::IsTimeToLaunchAd(AdsCreator::AdPlacement adPlacement) const
{
    if (adPlacement == AdsCreator::AdPlacement::video)
        return SkippableAdTimer::Instance()->Elapsed();
    return RewardedAdTimer::Instance()->Elapsed();
}

void AdsLauncher::LaunchAd(AdsCreator::AdPlacement adPlacement, EndCallback endCallback)
{
    if (!CanLaunchAd(adPlacement)) {
        if (endCallback)
            endCallback();
        return;
    }
    showAdCor = StartRoutine(ShowAd(adPlacement, std::move(endCallback)));
}

void AdsLauncher::PayReward(AdsCreator::AdPlacement adPlacement)
{
    if (adPlacement != AdsCreator::AdPlacement::rewardedVideo)
        return;
    const AdsManager& ads = *AdsManager::Instance();
    PlayerManager::Instance()->ChangeCoins(ads.RewardedAdCoinsReward(), true);
    PlayerManager::Instance()->AddExperience(static_cast<float>(ads.RewardedAdExperienceReward()));
}

Engine::Routine AdsLauncher::ShowAd(AdsCreator::AdPlacement adPlacement, EndCallback endCallback)
{
    adShowStartEvent.Raise(adPlacement);
    // Shared with the service's report, which may outlive this routine.
    const std::shared_ptr<ShowState> state = std::make_shared<ShowState>();
    AdsCreator::Instance()->ShowAd(
        [state, adPlacement](bool success) {
            // Paid before adShowEndEvent is raised. PayReward is static, so the payment does not
            // depend on the routine still running.
            if (success)
                PayReward(adPlacement);
            state->success = success;
            state->ended = true;
        },
        adPlacement);
    const float timeScale = Engine::Time::Scale();
    Engine::Time::SetScale(0);
    // Frames go on at scale 0. If the advert was not loaded, the callback has already run and the
    // loop is skipped.
    while (!state->ended)
        co_await Engine::NextFrame();
    // Restored first, so that the event's listeners and the end callback run at the earlier scale.
    Engine::Time::SetScale(timeScale);
    adShowEndEvent.Raise(adPlacement, state->success);
    if (endCallback)
        endCallback();
}
