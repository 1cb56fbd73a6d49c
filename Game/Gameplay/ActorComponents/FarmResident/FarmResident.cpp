#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"

#include "Game/Gameplay/Items/Food.h"
#include "Game/System/Managers/PlayerManager.h"

void FarmResident::Describe(Engine::TypeBuilder<FarmResident>& type)
{
    type.Enum<State>("State",
        {{State::None, "None"}, {State::Walking, "Walking"}, {State::MeetingPlayer, "MeetingPlayer"},
            {State::ChangingHabitat, "ChangingHabitat"}});
    type.Field("worldFullOffset", &FarmResident::worldFullOffset);
    type.Field("worldIconOffset", &FarmResident::worldIconOffset);
    type.Property("ForceShowPanel", &FarmResident::ForceShowPanel, &FarmResident::SetForceShowPanel);
}

void FarmResident::SetCurState(State state)
{
    if (curState == state)
        return;
    curState = state;
    changeStateEvent.Raise(*this);
}

// A carcass answers with its archetype's name and every other food with its kind's name, which is
// how needs are written.
bool FarmResident::IsNeededFood(const Food* food) const
{
    return food && HaveValidNeed() && food->Name() == farmResidentData->curNeed;
}

void FarmResident::SatisfyNeed(Food* food)
{
    if (!IsNeededFood(food))
        return;
    food->Unspawn();
    ++farmResidentData->needProgressCurrent;
    updateNeedProgressEvent.Raise(*this);
    PlayerManager::Instance()->AddExperience(FarmResidentManager::Instance()->ExperiencePerNeedUnit());
    if (farmResidentData->needProgressCurrent >= farmResidentData->needProgressMaximum) {
        farmResidentData->curNeed.clear();
        farmResidentData->needProgressCurrent = 0;
    }
}
