#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

class DebugManager;

/// The panel of cheat buttons: shown exactly while cheats are active, checked on every change of
/// the developer mode and when the remote configuration arrives. It keeps the state the scene
/// gives it until the first of those.
class CheatsPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<CheatsPanel>&) { }

    void OnInitializeUI() override;

private:
    void OnDestroy() override;
    void OnDebugModeChanged(DebugManager& manager);
    void OnRemoteConfigsLoaded();
    void Refresh();
};
