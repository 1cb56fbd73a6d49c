#pragma once

#include "Engine/Scene/Behaviour.h"

/// The behaviour of one spouse or child. This holds what the world's places need of it: an owner
/// that a drink point can be held by.
class FamilyMemberController final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FamilyMemberController>& type) { static_cast<void>(type); }
};
