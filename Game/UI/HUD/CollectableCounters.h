#pragma once

#include "Game/UI/HUD/ExtraPanel.h"

/// The coin balance: it pops up on a change and while the cat stands at a bed it could plant, and
/// gives way to the level-up and super-bonus notices and to the clew counter.
class PlayerCoinsPanel final : public CollectablePanel<PlayerCoinsPanel> {
public:
    static void Describe(Engine::TypeBuilder<PlayerCoinsPanel>& type);

    void OnInitializeUI() override;
    /// The clew counter is not Disabled.
    bool IsCLewPanelProcessing() const;

private:
    void OnDestroy() override;
    void WriteBalance();
    void OnCoinsChange(int coinsInc);
    void OnUpdateNearPotentialPlant();
    void OnNotificationEnd();
    void OnOtherPanelStart();
    static bool HaveNearPotentialPlants();
};

/// Clews found of all there are; it pops up when one is found.
class PlayerClewsPanel final : public CollectablePanel<PlayerClewsPanel> {
public:
    static void Describe(Engine::TypeBuilder<PlayerClewsPanel>& type);

    void OnInitializeUI() override;

private:
    void OnDestroy() override;
    void WriteCount();
    void OnClewPick();
    void OnNotificationEnd();
};
