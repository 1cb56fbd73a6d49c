#pragma once

#include "Engine/Scene/Behaviour.h"

/// Applies the frame-rate cap choice: 1 caps the game at 60 frames per second, any other value at
/// 30. The engine's own vertical sync is left as it is.
class VSyncSetting final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<VSyncSetting>& type);

private:
    void OnBegin() override;
    void OnVSyncChange(int vSyncCount);
    void OnLoadEnd();
    static void Apply(int vSyncCount);
};
