/*
 * Runs three arrows as a small state machine whose progress lives in the HelpManager flags. Setup
 * shows the first arrow still due and subscribes to the events that finish the later ones, while
 * the frame update times the joystick step. The quest and map steps can be finished out of turn,
 * so each handler checks the other flags before it shows the next arrow. A finished load applies
 * the flags again.
 */
#include "Game/UI/Hints/HelpArrowsController.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/UI/Common/Window.h"
#include "Game/UI/Windows/MapWindow.h"

void HelpArrowsController::Describe(Engine::TypeBuilder<HelpArrowsController>& type)
{
    type.Field("joystickArrow", &HelpArrowsController::joystickArrow);
    type.Field("timeToCompleteJoystickHint", &HelpArrowsController::timeToCompleteJoystickHint);
    type.Field("questArrow", &HelpArrowsController::questArrow);
    type.Field("mapArrow", &HelpArrowsController::mapArrow);
    type.Property("MoveTime", &HelpArrowsController::MoveTime, nullptr);
}

void HelpArrowsController::SetShown(const Engine::Ref<Engine::Object>& arrow, bool shown)
{
    // The frame update calls this constantly, so SetActive runs only on a real change; an
    // unassigned arrow is skipped.
    if (arrow && arrow->ActiveSelf() != shown)
        arrow->SetActive(shown);
}

void HelpArrowsController::OnInitializeUI()
{
    const HelpManager& help = *HelpManager::Instance();
    if (help.IsAllArrowShowed())
        return;
    active = true;
    moveTime = 0;
    QuestPanel::switchPanelStateEvent.Add(this, &HelpArrowsController::OnQuestPanelSwitchState);
    Window::windowOpenedEvent.Add(this, &HelpArrowsController::OnMapWindowOpened);
    SaveManager::LoadEndEvent.Add(this, &HelpArrowsController::OnLoadEnd);
    if (!help.joystickArrowShowed)
        SetShown(joystickArrow, true);
    else if (!help.questArrowShowed)
        SetShown(questArrow, true);
    else
        SetShown(mapArrow, true);
}

void HelpArrowsController::OnDestroy()
{
    QuestPanel::switchPanelStateEvent.Remove(this);
    Window::windowOpenedEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
}

void HelpArrowsController::OnFrame()
{
    HelpManager& help = *HelpManager::Instance();
    if (!active || help.IsAllArrowShowed() || help.joystickArrowShowed)
        return;
    if (PlayerManager::Instance()->curSpeed > 0) {
        // The arrow hides as soon as the cat moves, but the step is done only once enough walking
        // time has built up.
        SetShown(joystickArrow, false);
        if (moveTime >= timeToCompleteJoystickHint) {
            help.joystickArrowShowed = true;
            if (!help.questArrowShowed)
                SetShown(questArrow, true);
            else if (!help.mapArrowShowed)
                SetShown(mapArrow, true);
        }
        // Time adds up over separate walks, since standing still does not reset it: 2 seconds, a
        // pause and 1.5 more reach 3.5. The check comes before the addition, so the step ends on
        // the next moving frame.
        moveTime += Engine::Time::Delta();
    } else {
        SetShown(joystickArrow, true);
    }
}

void HelpArrowsController::OnQuestPanelSwitchState()
{
    HelpManager& help = *HelpManager::Instance();
    SetShown(questArrow, false);
    help.questArrowShowed = true;
    // If the drawer is used before the joystick step is done, the map arrow waits and OnFrame
    // shows it later.
    if (!help.mapArrowShowed && help.joystickArrowShowed)
        SetShown(mapArrow, true);
    QuestPanel::switchPanelStateEvent.Remove(this);
}

void HelpArrowsController::OnMapWindowOpened(Engine::Ref<Window>)
{
    // The event fires for other windows too, so the current window is compared with the map; any
    // other leaves the handler subscribed.
    const Engine::Ref<Window> current = Window::CurWindow();
    if (!current || current.Get() != MapWindow::Instance().Get())
        return;
    SetShown(mapArrow, false);
    HelpManager::Instance()->mapArrowShowed = true;
    Window::windowOpenedEvent.Remove(this);
}

void HelpArrowsController::OnLoadEnd()
{
    const HelpManager& help = *HelpManager::Instance();
    // The order matters, as each later block overrides the one before. With joystick and quest
    // done, the quest arrow goes on, then off again, and the map arrow stays on.
    if (help.joystickArrowShowed) {
        SetShown(joystickArrow, false);
        SetShown(questArrow, true);
    }
    if (help.questArrowShowed) {
        SetShown(questArrow, false);
        SetShown(mapArrow, true);
        QuestPanel::switchPanelStateEvent.Remove(this);
    }
    if (help.mapArrowShowed) {
        SetShown(mapArrow, false);
        Window::windowOpenedEvent.Remove(this);
    }
}
