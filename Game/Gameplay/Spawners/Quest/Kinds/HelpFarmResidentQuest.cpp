/*
 * Finds the spawned resident with the configured id and copies that resident's need progress into
 * the quest. CanStart has to succeed first, because the goal and the starting progress are read
 * from the resident without another check.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"

#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"

void HelpFarmResidentQuest::Describe(Engine::TypeBuilder<HelpFarmResidentQuest>& type)
{
    type.Base<Quest>();
    type.Field("farmResidentId", &HelpFarmResidentQuest::farmResidentId);
    type.Field("_farmResident", &HelpFarmResidentQuest::_farmResident);
}

Engine::Ref<FarmResident> HelpFarmResidentQuest::FarmResident()
{
    // A resident once found is reused; a failed search is not remembered, so a later call looks
    // again among those spawned since.
    if (_farmResident)
        return _farmResident;
    if (const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance()) {
        for (const Engine::Ref<::FarmResident>& resident : spawner->SpawnedFarmResidents()) {
            const auto data = resident ? resident->FarmResidentData() : nullptr;
            if (data && data->farmResidentId == farmResidentId) {
                _farmResident = resident;
                break;
            }
        }
    }
    return _farmResident;
}

bool HelpFarmResidentQuest::CanStart()
{
    if (!FarmResidentSpawner::IsExist())
        return false;
    const Engine::Ref<::FarmResident> resident = FarmResident();
    return resident && resident->HaveValidNeed();
}

float HelpFarmResidentQuest::CalculateMaxProgress()
{
    return static_cast<float>(FarmResident()->FarmResidentData()->needProgressMaximum);
}

void HelpFarmResidentQuest::OnStart()
{
    // Before a scope operator, name lookup ignores functions, so this means the class and not the
    // method of the same name. Elsewhere in the member functions the type needs its leading
    // colons.
    FarmResident::updateNeedProgressEvent.Add(this, &HelpFarmResidentQuest::OnUpdateNeedProgress);
    // The need may already be partly met: at 2 of 5 the quest begins at 2.
    SetCurProgress(static_cast<float>(FarmResident()->FarmResidentData()->needProgressCurrent));
}

void HelpFarmResidentQuest::OnUpdateNeedProgress(::FarmResident& resident)
{
    // The event covers every resident, so the others are filtered out by address.
    if (&resident == FarmResident().Get())
        SetCurProgress(static_cast<float>(resident.FarmResidentData()->needProgressCurrent));
}

void HelpFarmResidentQuest::OnEnd()
{
    FarmResident::updateNeedProgressEvent.Remove(this, &HelpFarmResidentQuest::OnUpdateNeedProgress);
}
