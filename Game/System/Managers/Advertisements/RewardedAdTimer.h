#pragma once

#include "Engine/Core/Event.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"

/// The wait between rewarded adverts, in seconds of the device's wall clock, so it also runs while
/// the game is closed.
class RewardedAdTimer final : public Singleton<RewardedAdTimer> {
public:
    static void Describe(Engine::TypeBuilder<RewardedAdTimer>& type);

    /// Raised when Elapsed turns true.
    static inline Engine::Event<> rewardedAdReadyEvent;

    /// A rewarded advert may be offered.
    bool Elapsed() const { return elapsed; }

private:
    void OnInit() override;
    void OnFrame() override;
    void UpdateState();
    void OnAdShowEnd(AdsCreator::AdPlacement adPlacement, bool success);

    bool elapsed = false;
};
