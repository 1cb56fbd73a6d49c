#pragma once

#include "Engine/Scene/Behaviour.h"

/// A mark the scene may put on an object that stands for a kind of quest; it does nothing.
class QuestTypeReference final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<QuestTypeReference>&) { }
};
