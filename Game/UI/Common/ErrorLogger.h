#pragma once

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Button;
class Object;
class Text;
} // namespace Engine

/// An in-scene list of the latest errors, for a build handed to testers. It is not attached to the
/// log: whoever wants it hands it the entries.
class ErrorLogger final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ErrorLogger>& type);

    void OnInitializeUI() override { }
    /// Lists an entry of type Error or Exception; others are ignored.
    void HandleLog(const Engine::LogEntry& entry);
    void ShowErrorPanel();
    void CloseErrorPanel();

    int errorCount = 0;
    std::vector<Engine::Ref<Engine::Object>> errorMessages; ///< The message objects, each holding a text.
    Engine::Ref<Engine::Object> scrollViewGO;
    Engine::Ref<Engine::Text> errorCountTXT;
    Engine::Ref<Engine::Button> openPanelBTN;
    Engine::Ref<Engine::Object> messageTemplate; ///< Holds a text.
    Engine::Ref<Engine::Object> errorPanelGroup;
    int countDisplayedMessages = 5;
};
