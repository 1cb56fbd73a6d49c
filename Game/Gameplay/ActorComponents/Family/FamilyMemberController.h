#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// The behaviour of one spouse or child. This holds what the world's places need of it: an owner
/// that a drink point can be held by.
class FamilyMemberController final : public Engine::Behaviour {
public:
    /// After a member drank: the member and the thirst segments it restored.
    static inline Engine::Event<Engine::Ref<FamilyMemberController>, int> endDrinkEvent;

    static void Describe(Engine::TypeBuilder<FamilyMemberController>& type) { static_cast<void>(type); }
};
