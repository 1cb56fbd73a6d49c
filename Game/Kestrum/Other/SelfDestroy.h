#pragma once

#include "Engine/Scene/Behaviour.h"

/// Removes its object when it starts: helper objects that only the editor should keep.
class SelfDestroy final : public Engine::Behaviour {
public:
    enum class DestroyTime : int {
        OnEditorPlay = 0,
        OnBuildPlay = 1,
        Everyting = 2,
    };

    static void Describe(Engine::TypeBuilder<SelfDestroy>& type);

private:
    void OnBegin() override;

    DestroyTime destroyTime = DestroyTime::Everyting;
};
