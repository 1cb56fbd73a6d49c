#pragma once

#include "Engine/Scene/Behaviour.h"

/// Re-evaluates the distance switches a frame-sliced share at a time.
class ProcessingSwitchUpdater final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProcessingSwitchUpdater>& type);

private:
    void OnFrame() override;
};
