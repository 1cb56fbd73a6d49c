#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"
#include "Game/UI/Quests/QuestPanel.h"

namespace Engine {
class Object;
} // namespace Engine
class Window;

/// Points a new player at the joystick until the cat has walked forward for a while, then at the
/// quest drawer's toggle until the drawer is used, then at the map control until the map opens.
/// Each arrow, once done, is saved as shown in HelpManager and never comes back.
class HelpArrowsController final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<HelpArrowsController>& type);

    void OnInitializeUI() override;

    float MoveTime() const { return moveTime; }

    Engine::Ref<Engine::Object> joystickArrow;
    float timeToCompleteJoystickHint = 3.5f; ///< Seconds of forward walking.
    Engine::Ref<Engine::Object> questArrow;
    Engine::Ref<Engine::Object> mapArrow;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuestPanelSwitchState();
    void OnMapWindowOpened(Engine::Ref<Window> prevWindow);
    void OnLoadEnd();
    static void SetShown(const Engine::Ref<Engine::Object>& arrow, bool shown);

    float moveTime = 0;
    bool active = false; ///< Set up with arrows left to show.
};
