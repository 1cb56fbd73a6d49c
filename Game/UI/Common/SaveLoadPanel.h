#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

/// Writes the start and end of cloud loads and saves to the log.
class SaveLoadPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SaveLoadPanel>& type);

    void OnInitializeUI() override;
    void UpdateWindowState() { }

private:
    void OnDestroy() override;
    void OnLoadStart();
    void OnLoadEnd();
    void OnSaveStart();
    void OnSaveEnd();
};
