/*
 * Drives the menu's small controls: the rewarded advert offer, the spinning ring that points at
 * the next control to press, and the exit and web page buttons. The advert panel polls its
 * readiness on each frame and also refreshes when an advert ends. The ring only spins itself; its
 * controller decides from the game config which control it sits on, at each enabling and after
 * each load. Buttons reach these classes through the operations named in the Describe methods.
 */
#include "Game/UI/Menu/MenuControls.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Advertisements/RewardedAdTimer.h"
#include "Game/System/Managers/Save/SaveManager.h"

void RewardedAdsPanel::Describe(Engine::TypeBuilder<RewardedAdsPanel>& type)
{
    type.Field("rewardCoinsText", &RewardedAdsPanel::rewardCoinsText);
    type.Field("rewardExperienceText", &RewardedAdsPanel::rewardExperienceText);
    type.Field("canvasGroup", &RewardedAdsPanel::canvasGroup);
    type.Field("viewAdButton", &RewardedAdsPanel::viewAdButton);
    type.Operation("ShowRewardedAd", &RewardedAdsPanel::ShowRewardedAd);
}

// The reward amounts are written once, here; a reward of 50 reads "+50". Refresh comes last so
// that the panel doesn't wait for its first frame to show the right state.
void RewardedAdsPanel::OnInitializeUI()
{
    const AdsManager& ads = *AdsManager::Instance();
    if (rewardCoinsText)
        rewardCoinsText->SetText("+" + std::to_string(ads.RewardedAdCoinsReward()));
    if (rewardExperienceText)
        rewardExperienceText->SetText("+" + std::to_string(ads.RewardedAdExperienceReward()));
    AdsLauncher::adShowEndEvent.Add(this, &RewardedAdsPanel::OnAdShowEnd);
    Refresh();
}

void RewardedAdsPanel::OnDestroy() { AdsLauncher::adShowEndEvent.Remove(this, &RewardedAdsPanel::OnAdShowEnd); }

void RewardedAdsPanel::OnAdShowEnd(AdsCreator::AdPlacement, bool) { Refresh(); }

// Both singletons are tested, so a missing creator or timer simply means that there is no offer.
bool RewardedAdsPanel::IsOfferReady()
{
    const Engine::Ref<AdsCreator> creator = AdsCreator::Instance();
    const Engine::Ref<RewardedAdTimer> timer = RewardedAdTimer::Instance();
    return creator && creator->IsLoaded(AdsCreator::AdPlacement::rewardedVideo) && timer && timer->Elapsed();
}

// The panel is hidden by alpha and its object stays active, so OnFrame goes on polling and can
// bring the offer back. Alpha changes only the look, which is why the button is switched as well.
void RewardedAdsPanel::Refresh()
{
    const bool ready = IsOfferReady();
    if (canvasGroup)
        canvasGroup->SetAlpha(ready ? 1.0f : 0.0f);
    if (viewAdButton)
        viewAdButton->interactable = ready;
}

void RewardedAdsPanel::ShowRewardedAd()
{
    if (const Engine::Ref<AdsLauncher> launcher = AdsLauncher::Instance()) {
        // The advert ends some time after this call returns, and the panel may be gone by then.
        // The callback therefore holds a Ref and tests it instead of using a bare this.
        const Engine::Ref<RewardedAdsPanel> self(this);
        launcher->LaunchAd(AdsCreator::AdPlacement::rewardedVideo, [self] {
            if (self)
                self->Refresh();
        });
    }
}

void MenuPriorityRing::Describe(Engine::TypeBuilder<MenuPriorityRing>& type)
{
    type.Field("rectIndent", &MenuPriorityRing::rectIndent);
    type.Field("rotationSpeed", &MenuPriorityRing::rotationSpeed);
}

Engine::Ref<Engine::RectTransform> MenuPriorityRing::RectTransform() const
{
    return GetComponent<Engine::RectTransform>();
}

void MenuPriorityRing::OnFrame()
{
    angle += rotationSpeed * Engine::Time::UnscaledDelta();
    // Whole turns are taken off so that the angle stays small and keeps its float precision. The
    // cast cuts towards zero, so both directions work: 365 becomes 5, and -725 becomes -5.
    if (angle >= 360 || angle <= -360)
        angle -= 360 * static_cast<float>(static_cast<int>(angle / 360));
    Transform().SetLocalEulerAngles(Engine::Vector3(0, 0, angle));
}

// The ring starts upright the next time it is shown, not at the angle where it was hidden.
void MenuPriorityRing::OnDisable()
{
    angle = 0;
    Transform().SetLocalRotation(Engine::Quaternion::Identity());
}

void MenuPriorityRingController::Describe(Engine::TypeBuilder<MenuPriorityRingController>& type)
{
    type.Field("priorityRing", &MenuPriorityRingController::priorityRing);
    type.Field("playButtonParent", &MenuPriorityRingController::playButtonParent);
    type.Field("skinsButtonParent", &MenuPriorityRingController::skinsButtonParent);
    type.Operation("UpdateRing", &MenuPriorityRingController::UpdateRing);
}

// The flag keeps a second set-up call from subscribing UpdateRing twice. No update is made here:
// OnEnable and the load event do that.
void MenuPriorityRingController::OnInitializeUI()
{
    if (isSetUp)
        return;
    isSetUp = true;
    SaveManager::LoadEndEvent.Add(this, &MenuPriorityRingController::UpdateRing);
}

void MenuPriorityRingController::OnEnable() { UpdateRing(); }

void MenuPriorityRingController::OnDestroy()
{
    SaveManager::LoadEndEvent.Remove(this, &MenuPriorityRingController::UpdateRing);
}

void MenuPriorityRingController::UpdateRing()
{
    if (!priorityRing)
        return;
    const GameConfigManager& config = *GameConfigManager::Instance();
    // The first play outranks the skins window: while isFirstPlay is set the ring goes on the play
    // control, whatever isVisitedSkinsWindow says. When hidden, the ring is brought back under
    // this controller and no longer hangs on either button.
    if (!config.isFirstPlay && config.isVisitedSkinsWindow) {
        priorityRing->Transform().SetParent(&Transform(), false);
        priorityRing->Object().SetActive(false);
    } else if (config.isFirstPlay) {
        PutRingOn(playButtonParent);
    } else {
        PutRingOn(skinsButtonParent);
    }
}

// If the target or the ring's rectangle is missing, the ring stays where it is, shown or hidden as
// before.
void MenuPriorityRingController::PutRingOn(const Engine::Ref<Engine::RectTransform>& parent)
{
    const Engine::Ref<Engine::RectTransform> ring = priorityRing->RectTransform();
    if (!parent || !ring)
        return;
    ring->Transform().SetParent(&parent->Transform(), false);
    // Beneath the control and its caption, so that the dots pass behind the caption's letters.
    ring->Transform().SetAsFirstSibling();
    const float indent = priorityRing->rectIndent;
    // Set after the change of parent, because offsets are measured from the anchors in the parent.
    // With stretched anchors and an indent of 36, a control 200 wide gets a ring 272 wide.
    ring->SetOffsetMin(Engine::Vector2(-indent, -indent));
    ring->SetOffsetMax(Engine::Vector2(indent, indent));
    priorityRing->Object().SetActive(true);
}

void ExitButton::Describe(Engine::TypeBuilder<ExitButton>& type) { type.Operation("Exit", &ExitButton::Exit); }

// The save must come before the quit request, or progress since the last save could be lost.
void ExitButton::Exit()
{
    SaveManager::Instance()->SaveToLocal();
    Engine::Device::RequestQuit();
}

void OpenURLButton::Describe(Engine::TypeBuilder<OpenURLButton>& type)
{
    type.Field("url", &OpenURLButton::url);
    type.Operation("OpenURL", &OpenURLButton::OpenURL);
}

void OpenURLButton::OnCreate()
{
    if (url.empty())
        Object().SetActive(false);
}

// Tested again here because url is a public field and the operation can be called without going
// through the button's visibility.
void OpenURLButton::OpenURL()
{
    if (!url.empty())
        Engine::Device::OpenUrl(url);
}
