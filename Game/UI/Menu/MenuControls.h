#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

/// The menu's offer of coins and experience for watching a rewarded advert; shown and usable only
/// while one is loaded and the wait since the last has passed.
class RewardedAdsPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<RewardedAdsPanel>& type);

    void OnInitializeUI() override;
    void ShowRewardedAd();
    void Refresh();
    /// The offer may be taken now.
    static bool IsOfferReady();

    Engine::Ref<Engine::Text> rewardCoinsText;
    Engine::Ref<Engine::Text> rewardExperienceText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> viewAdButton;

private:
    void OnFrame() override { Refresh(); }
    void OnDestroy() override;
    void OnAdShowEnd(AdsCreator::AdPlacement placement, bool success);
};

/// A ring that spins around the control a first-time player should press next.
class MenuPriorityRing final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MenuPriorityRing>& type);

    Engine::Ref<Engine::RectTransform> RectTransform() const;

    float rectIndent = 36;
    float rotationSpeed = 180; ///< Degrees a second, on unscaled time.

private:
    void OnFrame() override;
    void OnDisable() override;

    float angle = 0;
};

/// Puts the ring on the play control until the first play, then on the skins control until the
/// skins window has been seen, then hides it.
class MenuPriorityRingController final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<MenuPriorityRingController>& type);

    void OnInitializeUI() override;
    void UpdateRing();

    Engine::Ref<MenuPriorityRing> priorityRing;
    Engine::Ref<Engine::RectTransform> playButtonParent;
    Engine::Ref<Engine::RectTransform> skinsButtonParent;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void PutRingOn(const Engine::Ref<Engine::RectTransform>& parent);

    bool isSetUp = false;
};

/// Saves and quits.
class ExitButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ExitButton>& type);
    void Exit();
};

/// Opens a web page in the device's browser. Shown only when it has an address.
class OpenURLButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<OpenURLButton>& type);
    void OpenURL();

    std::string url;

private:
    void OnCreate() override;
};
