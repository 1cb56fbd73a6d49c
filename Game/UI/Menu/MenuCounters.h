#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Text;
} // namespace Engine

class VegetableBehaviour;

/// The base of the menu's counters: one text, written at set-up, on the counter's own events and
/// after every cloud load.
class MenuCounter : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<MenuCounter>& type);

    void OnInitializeUI() override;
    /// The text the counter shows now.
    virtual std::string CountText() = 0;
    void Refresh();

    Engine::Ref<Engine::Text> text;

protected:
    virtual void Subscribe() { }
    virtual void Unsubscribe() { }

private:
    void OnEnable() override;
    void OnDestroy() override;
    bool isSetUp = false;
};

/// The coin balance.
class MenuCoinsPanel final : public MenuCounter {
public:
    static void Describe(Engine::TypeBuilder<MenuCoinsPanel>& type) { type.template Base<MenuCounter>(); }
    std::string CountText() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnCoinsChanged(int) { Refresh(); }
};

/// Clews found of all there are.
class MenuClewsPanel final : public MenuCounter {
public:
    static void Describe(Engine::TypeBuilder<MenuClewsPanel>& type) { type.template Base<MenuCounter>(); }
    std::string CountText() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnClewPicked() { Refresh(); }
};

/// Garden beds planted of all there are.
class PlantCountPanel final : public MenuCounter {
public:
    static void Describe(Engine::TypeBuilder<PlantCountPanel>& type) { type.template Base<MenuCounter>(); }
    std::string CountText() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnPlanted(Engine::Ref<VegetableBehaviour>) { Refresh(); }
};

/// Skins owned of all there are.
class SkinsCountPanel final : public MenuCounter {
public:
    static void Describe(Engine::TypeBuilder<SkinsCountPanel>& type) { type.template Base<MenuCounter>(); }
    std::string CountText() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};

/// How far the farm resident behind a super bonus has been helped.
class SuperBonusCountPanel final : public MenuCounter {
public:
    static void Describe(Engine::TypeBuilder<SuperBonusCountPanel>& type);
    std::string CountText() override;

    SuperBonus::Id id = SuperBonus::Id::BootsWalkers;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnUpgradeSuperBonus(SuperBonus::Id upgradedId);
    void FindRecord();

    /// Shared with the manager's list; a cloud load replaces the list, and the lookup is made again.
    std::shared_ptr<FarmResidentManager::FarmResidentData> farmResidentData;
};
