/*
 * Runs the coin and clew counters of the HUD on top of the shared CollectablePanel base. Both
 * subscribe to game events at UI set-up, rewrite their text when the amount changes or a save has
 * loaded, and fade out at the end of a notification if nothing else holds them open. The coin
 * counter gives way to the level-up, bonus and clew panels: a coin change does not open it while
 * one of them is up, and it hides when one starts. Nearby planting spots also open it and keep it
 * open.
 */
#include "Game/UI/HUD/CollectableCounters.h"

#include <string>

#include "Engine/Core/Format.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/UI/HUD/Notices.h"
#include "Game/UI/HUD/Notifications.h"

namespace {

// A panel that does not exist counts as disabled, so its absence never blocks the coin counter.
bool IsDisabled(const Engine::Ref<ExtraPanel>& panel)
{
    return !panel || panel->CurState() == ExtraPanel::State::Disabled;
}

} // namespace

// Coins.

void PlayerCoinsPanel::Describe(Engine::TypeBuilder<PlayerCoinsPanel>& type)
{
    type.template Base<CollectablePanel<PlayerCoinsPanel>>();
    type.Property("IsCLewPanelProcessing", &PlayerCoinsPanel::IsCLewPanelProcessing, nullptr);
}

bool PlayerCoinsPanel::IsCLewPanelProcessing() const
{
    const Engine::Ref<PlayerClewsPanel> clews = PlayerClewsPanel::Instance();
    // Every state but Disabled counts, so a clew panel that is still fading out (Disabling) holds
    // the coin counter back too.
    return clews && clews->CurState() != PlayerClewsPanel::PanelState::Disabled;
}

bool PlayerCoinsPanel::HaveNearPotentialPlants()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerPlanter() && player->PlayerPlanter()->HaveNearPotentialPlants();
}

void PlayerCoinsPanel::OnInitializeUI()
{
    // Most of these events are static and can outlive the panel, so each Add here needs its Remove
    // in OnDestroy.
    PlayerManager::coinsChangeEvent.Add(this, &PlayerCoinsPanel::OnCoinsChange);
    NotificationPanel::endProcessingEvent.Add(this, &PlayerCoinsPanel::OnNotificationEnd);
    LevelUpPanel::startProcessingEvent.Add(this, &PlayerCoinsPanel::OnOtherPanelStart);
    SuperBonusPanel::startProcessingEvent.Add(this, &PlayerCoinsPanel::OnOtherPanelStart);
    PlayerPlanter::updateNearPotentialPlantEvent.Add(this, &PlayerCoinsPanel::OnUpdateNearPotentialPlant);
    // This event is reached through the clew panel's instance, so that panel must exist by now for
    // the subscription to be made.
    if (const Engine::Ref<PlayerClewsPanel> clews = PlayerClewsPanel::Instance())
        clews->startProcessingEvent.Add(this, &PlayerCoinsPanel::OnOtherPanelStart);
    SaveManager::LoadEndEvent.Add(this, &PlayerCoinsPanel::WriteBalance);
    CollectablePanel<PlayerCoinsPanel>::OnInitializeUI();
}

void PlayerCoinsPanel::OnDestroy()
{
    PlayerManager::coinsChangeEvent.Remove(this);
    NotificationPanel::endProcessingEvent.Remove(this);
    LevelUpPanel::startProcessingEvent.Remove(this);
    SuperBonusPanel::startProcessingEvent.Remove(this);
    PlayerPlanter::updateNearPotentialPlantEvent.Remove(this);
    if (const Engine::Ref<PlayerClewsPanel> clews = PlayerClewsPanel::Instance())
        clews->startProcessingEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
    CollectablePanel<PlayerCoinsPanel>::OnDestroy();
}

void PlayerCoinsPanel::WriteBalance()
{
    if (countText)
        countText->SetText(std::to_string(PlayerManager::Instance()->CurCoins()));
}

// The event's argument is ignored; the balance is read from PlayerManager. The text is refreshed
// even when the panel may not open, so it is current at the next showing.
void PlayerCoinsPanel::OnCoinsChange(int)
{
    WriteBalance();
    // Disabling counts as hidden, so coins gained during a fade-out open the panel again; in
    // Enabling or Enabled only the text changes.
    const bool hidden = curState == PanelState::Disabling || curState == PanelState::Disabled;
    if (Object().ActiveInHierarchy() && IsDisabled(LevelUpPanel::Instance()) && IsDisabled(SuperBonusPanel::Instance())
        && !IsCLewPanelProcessing() && hidden)
        StartProcessingPanel();
}

void PlayerCoinsPanel::OnUpdateNearPotentialPlant()
{
    WriteBalance();
    if (HaveNearPotentialPlants()) {
        if (curState == PanelState::Disabling || curState == PanelState::Disabled) {
            // The panel may be caught in mid-fade here, so full alpha is restored before it scales
            // in.
            if (canvasGroup)
                canvasGroup->SetAlpha(1);
            StartScaleIn();
        }
    } else if ((curState == PanelState::Enabling || curState == PanelState::Enabled)
        && !NotificationPanel::IsProcessing(NotificationPanel::Type::Coin)) {
        // With a coin notification still running the panel stays, and OnNotificationEnd closes it
        // later.
        StartFadeOut();
    }
}

void PlayerCoinsPanel::OnNotificationEnd()
{
    // Closes only a fully open panel, and leaves it up while planting spots are near;
    // OnUpdateNearPotentialPlant then closes it once they are gone.
    if (!NotificationPanel::IsProcessing(NotificationPanel::Type::Coin) && curState == PanelState::Enabled
        && Alpha() == 1 && !HaveNearPotentialPlants() && Object().ActiveInHierarchy())
        StartFadeOut();
}

void PlayerCoinsPanel::OnOtherPanelStart()
{
    if (Alpha() != 0)
        HideAtOnce();
}

// Clews.

void PlayerClewsPanel::Describe(Engine::TypeBuilder<PlayerClewsPanel>& type)
{
    type.template Base<CollectablePanel<PlayerClewsPanel>>();
}

void PlayerClewsPanel::OnInitializeUI()
{
    Clew::pickEvent.Add(this, &PlayerClewsPanel::OnClewPick);
    NotificationPanel::endProcessingEvent.Add(this, &PlayerClewsPanel::OnNotificationEnd);
    SaveManager::LoadEndEvent.Add(this, &PlayerClewsPanel::WriteCount);
    CollectablePanel<PlayerClewsPanel>::OnInitializeUI();
}

void PlayerClewsPanel::OnDestroy()
{
    Clew::pickEvent.Remove(this);
    NotificationPanel::endProcessingEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
    CollectablePanel<PlayerClewsPanel>::OnDestroy();
}

void PlayerClewsPanel::WriteCount()
{
    // ClewManager must exist whenever this runs. With 3 of 10 clews collected the text reads
    // "3/10".
    const ClewManager& clews = *ClewManager::Instance();
    if (countText)
        countText->SetText(Engine::Format("{0}/{1}", clews.ClewsCollected(), clews.ClewsCount()));
}

void PlayerClewsPanel::OnClewPick()
{
    // The count is written first, so the panel opens with the new number.
    WriteCount();
    StartProcessingPanel();
}

void PlayerClewsPanel::OnNotificationEnd()
{
    if (!NotificationPanel::IsProcessing(NotificationPanel::Type::Clew) && curState == PanelState::Enabled
        && Alpha() == 1 && Object().ActiveInHierarchy())
        StartFadeOut();
}
