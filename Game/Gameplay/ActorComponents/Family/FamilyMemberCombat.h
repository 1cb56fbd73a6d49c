#pragma once

#include "Game/Gameplay/ActorComponents/ActorCombat.h"

/// A family member's fighting.
class FamilyMemberCombat : public ActorCombat {
public:
    static void Describe(Engine::TypeBuilder<FamilyMemberCombat>& type) { type.Base<ActorCombat>(); }
};
