#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
} // namespace Engine

/// A super bonus's round icon, filled by the time it has left. On the game window it shows only
/// while the bonus is active; in the menu it always shows.
class SuperBonusIcon final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SuperBonusIcon>& type);

    void OnInitializeUI() override;
    bool IsMenuIcon() const { return isMenuIcon; }

    SuperBonus::Id id = SuperBonus::Id::BootsWalkers;
    Engine::Ref<Engine::Image> fill;

private:
    void OnDestroy() override;
    void FindRecord();
    void Colour();
    void Refresh();
    void OnUpdateTimer(SuperBonus::Id changedId);
    void OnSwitchActiveState(SuperBonus::Id changedId);
    void OnLoadEnd();

    /// Shared with the manager's list, never a reference into it: a cloud load replaces the list.
    std::shared_ptr<FarmResidentManager::SuperBonusData> superBonusData;
    bool isMenuIcon = false;
};
