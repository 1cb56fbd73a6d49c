#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/ActorSound.h"

class FamilyMemberCombat;
class FamilyMemberController;

/// A family member's voice: a sound for every blow it lands, and now and then a meow from a
/// demanding child that is following or walking about.
class FamilyMemberSound final : public ActorSound {
public:
    static void Describe(Engine::TypeBuilder<FamilyMemberSound>& type);

    float MeowVolume() const { return static_cast<float>(meowVolume) / 100; }
    /// A first- or second-stage child.
    bool IsNecessaryRole();
    /// Following or walking about.
    bool IsNecessaryState();
    float Timer() const { return timer; }

    float minMeowDuration = 1.5f;
    float maxMeowDuration = 10;
    int meowVolume = 100;
    Clip meowSound;
    SoundEffectsVolume hitAttackSounds;

private:
    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);
    void DrawTimer();
    Engine::Ref<FamilyMemberController> FamilyMember();

    float timer = 0;
    Engine::Ref<FamilyMemberController> familyMember;
    Engine::Ref<FamilyMemberCombat> combat; ///< Whose blows this voice answers.
};
