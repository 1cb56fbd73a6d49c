/*
 * Declares a component that is driven by events once Initialize has subscribed its private
 * handlers; it has no fields of its own.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class ActorCombat;
class FamilyMemberController;
class Quest;
class VegetableBehaviour;

/// Turns the cat's deeds into experience.
class PlayerExperienceController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerExperienceController>&) { }

    // The eating and family components must already be on the object, because they are looked up
    // here once and not again.
    void Initialize() override;

private:
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    void OnEndEating(float satietyInc, float foodEffect);
    void OnEndDrinking(int quenchThirstCount);
    void OnPlant(Engine::Ref<VegetableBehaviour> vegetable);
    void OnCompleteQuest(Quest& quest);
    void OnClewPick();
    // Pays by satietyInc; foodEffect is there to match the event's signature and is ignored.
    void OnFamilyMemberEndEat(float satietyInc, float foodEffect);
    void OnFamilyMemberControllerEndDrink(
        Engine::Ref<FamilyMemberController> familyMemberController, int quenchThirstCount);
};
