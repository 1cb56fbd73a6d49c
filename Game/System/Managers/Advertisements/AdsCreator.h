#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Services/AdvertService.h"
#include "Game/Kestrum/Tools/Timer.h"

/// The game's one wrapper around the advertising service: starts it, keeps one advert loaded for
/// each placement, shows one on request and reports the outcome of every show through a callback.
/// When to show one is AdsLauncher's business.
class AdsCreator final : public Engine::Behaviour {
public:
    /// The enumerator names are the service's placement identifiers.
    enum class AdPlacement {
        video = 0,         ///< The skippable advert.
        rewardedVideo = 1, ///< The rewarded advert.
    };
    using ShowCallback = std::function<void(bool success)>;

    static constexpr const char* skippableVideoPlacementId = "video";
    static constexpr const char* rewardedVideoPlacementId = "rewardedVideo";

    static void Describe(Engine::TypeBuilder<AdsCreator>& type);

    /// Raised each time the rewarded placement reports a loaded advert.
    static inline Engine::Event<> rewardedAdLoadedEvent;
    /// Raised when a show of a loaded placement is requested.
    static inline Engine::Event<> adShowStartEvent;

    /// The registered object; the scene's one is registered and initialised when none is.
    static Engine::Ref<AdsCreator> Instance();

    static std::string PlacementId(AdPlacement placement);
    /// The placement of an identifier; one that names none counts as video.
    static AdPlacement PlacementOf(const std::string& placementId);

    /// Shows the placement when it is loaded; otherwise calls back false at once.
    void ShowAd(ShowCallback endCallback, AdPlacement adPlacement);
    /// A show without callback, for the developer tools; nothing while a show is in progress.
    void TestShowAd(AdPlacement adPlacement);

    const std::map<AdPlacement, bool>& AdLoadStates() const { return adLoadStates; }
    bool IsLoaded(AdPlacement placement) const;
    bool IsInitialized() const { return isInitialized; }

private:
    void OnBegin() override;
    void OnFrame() override;
    void Init();
    void LoadAll();
    void Load(const std::string& placementId);

    void OnInitializationComplete();
    void OnInitializationFailed(Engine::AdvertError error, const std::string& message);
    void OnAdLoaded(const std::string& placementId);
    void OnAdFailedToLoad(const std::string& placementId, Engine::AdvertError error, const std::string& message);
    void OnShowFailure(const std::string& placementId, Engine::AdvertError error, const std::string& message);
    void OnShowStart(const std::string& placementId);
    void OnShowClick(const std::string& placementId);
    void OnShowComplete(const std::string& placementId, Engine::AdvertCompletion completion);

    static inline Engine::Ref<AdsCreator> _instance;

    std::string gameId = "meadowpaw-adverts"; ///< The game's identifier at the advertising service.
    bool isInitialized = false;
    std::vector<AdPlacement> adPlacements;
    Kestrum::Timer adLoadPauseTimer {30, Kestrum::Timer::StartState::Elapsed}; ///< Between a failed load and the next.
    ShowCallback adShowCallback;
    bool showInProgress = false; ///< From a show request until its completion or failure.
    std::map<AdPlacement, bool> adLoadStates;
};
