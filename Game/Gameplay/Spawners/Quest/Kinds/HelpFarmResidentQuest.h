#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"

class FarmResident;

/// Satisfy the current need of one farm resident; the progress follows the resident's own.
class HelpFarmResidentQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<HelpFarmResidentQuest>& type);

    ::FarmResidentId FarmResidentId() const { return farmResidentId; }
    /// The spawned resident this quest is about; none when the spawner did not create it.
    Engine::Ref<::FarmResident> FarmResident();

    bool CanStart() override;
    float CalculateMaxProgress() override;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnUpdateNeedProgress(::FarmResident& resident);

    ::FarmResidentId farmResidentId = ::FarmResidentId::None;
    Engine::Ref<::FarmResident> _farmResident;
};
