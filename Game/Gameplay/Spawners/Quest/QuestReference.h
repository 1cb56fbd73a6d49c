#pragma once

#include "Engine/Scene/Behaviour.h"

/// A mark the scene may put on an object that stands for a quest; it does nothing.
class QuestReference final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<QuestReference>&) { }
};
