/*
 * Runs the launch-time chain that ends with remote values copied into the skin, advert and debug
 * managers. With a connection the steps are initialise, sign in and fetch, each started by the
 * success of the one before; without one the chain goes straight to the fetch. The values are
 * applied in the handler of the fetch event, which then tells listeners that they are in place.
 */
#include "Game/System/GameConfigManager.h"

#include "Engine/Services/Services.h"
#include "Game/DevTools/DebugManager.h"
#include "Game/Kestrum/Utils/InternetUtils.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/SkinManager.h"

void GameConfigManager::Describe(Engine::TypeBuilder<GameConfigManager>& type)
{
    type.Field("isFirstPlay", &GameConfigManager::isFirstPlay, SaveAttribute {});
    type.Field("isVisitedSkinsWindow", &GameConfigManager::isVisitedSkinsWindow, SaveAttribute {});
    type.Field("isGenderChoosed", &GameConfigManager::isGenderChoosed, SaveAttribute {});
}

void GameConfigManager::OnCreate()
{
    // Blocks the menu scene's creation for up to two request time-outs.
    if (Kestrum::InternetUtils::CheckConnection())
        InitializeServices();
    else
        FetchConfig();
}

// Takes back the subscription made in FetchConfig, so the event does not call a destroyed
// component.
void GameConfigManager::OnDestroy()
{
    if (Engine::Services::Installed())
        Engine::Services::Config().fetchCompleted.Remove(this, &GameConfigManager::OnFetchCompleted);
}

void GameConfigManager::InitializeServices()
{
    Engine::Ref<GameConfigManager> self(this);
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    Engine::Services::Config().Initialize([self](bool success) {
        if (self && success)
            self->SignInAnonymously();
    });
}

void GameConfigManager::SignInAnonymously()
{
    Engine::RemoteConfig& config = Engine::Services::Config();
    // A session that is already signed in needs no second sign-in.
    if (config.IsSignedIn()) {
        FetchConfig();
        return;
    }
    Engine::Ref<GameConfigManager> self(this);
    config.SignInAnonymously([self](bool success) {
        if (self && success)
            self->FetchConfig();
    });
}

void GameConfigManager::FetchConfig()
{
    Engine::RemoteConfig& config = Engine::Services::Config();
    // Subscribed before the fetch starts, so even an answer that comes at once reaches the
    // handler.
    config.fetchCompleted.Add(this, &GameConfigManager::OnFetchCompleted);
    // The handler does the work; the fetch's own answer is not needed.
    config.Fetch({});
}

void GameConfigManager::OnFetchCompleted(bool)
{
    const Engine::RemoteConfig& config = Engine::Services::Config();
    // Whether a configuration is present decides here, not the success flag passed in.
    if (!config.HasConfig())
        return;
    if (config.HasKey("skinsLevelLimits"))
        SkinManager::Instance()->SetHaveLevelLimits(config.GetBool("skinsLevelLimits", false));
    AdsManager& ads = *AdsManager::Instance();
    // The current value serves as the default, so a missing key leaves the setting as it was.
    ads.skippableAdsFrequencyMin = config.GetInt("skippableAdsFrequency", ads.skippableAdsFrequencyMin);
    ads.firstAdAfterSleep = config.GetBool("firstAdAfterSleep", ads.firstAdAfterSleep);
    DebugManager& debug = *DebugManager::Instance();
    debug.allowCheatsInBuild = config.GetBool("allowCheatsInBuild", debug.allowCheatsInBuild);
    // Raised last, so listeners read the new values.
    remoteConfigsLoadedEvent.Raise();
}
