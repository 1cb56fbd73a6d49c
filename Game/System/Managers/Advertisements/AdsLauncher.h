#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"

/// The one entry point for showing an advert: whether one can be shown now and whether its pacing
/// allows it, and the show itself, which holds the time scale at 0, pays a watched rewarded advert
/// and announces the end. Every launch ends with exactly one call of its end callback.
class AdsLauncher final : public Singleton<AdsLauncher> {
public:
    using EndCallback = std::function<void()>;

    static void Describe(Engine::TypeBuilder<AdsLauncher>& type);

    using AdShowStartHandler = void(AdsCreator::AdPlacement adPlacement);
    using AdShowEndHandler = void(AdsCreator::AdPlacement adPlacement, bool success);

    static inline Engine::Event<AdsCreator::AdPlacement> adShowStartEvent;
    static inline Engine::Event<AdsCreator::AdPlacement, bool> adShowEndEvent;

    /// No advert is showing, the placement is loaded and, for the skippable one, the cat exists.
    bool CanLaunchAd(AdsCreator::AdPlacement adPlacement) const;
    /// The placement's pacing timer has run out.
    bool IsTimeToLaunchAd(AdsCreator::AdPlacement adPlacement) const;
    /// Shows the advert when one can be shown, else calls back at once.
    void LaunchAd(AdsCreator::AdPlacement adPlacement, EndCallback endCallback = {});

private:
    /// What the service's report hands to the waiting show.
    struct ShowState {
        bool success = false;
        bool ended = false;
    };

    void OnInit() override { }
    Engine::Routine ShowAd(AdsCreator::AdPlacement adPlacement, EndCallback endCallback);
    static void PayReward(AdsCreator::AdPlacement adPlacement);

    Engine::RoutineHandle showAdCor;
};
