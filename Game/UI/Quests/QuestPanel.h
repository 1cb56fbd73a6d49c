#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
class LocalisedText;
class Object;
class RectTransform;
class Text;
} // namespace Engine
namespace Kestrum::UI {
class Bar;
} // namespace Kestrum::UI

class Quest;

/// The quest drawer: the running quest's name, its progress and a hint button. It slides in from
/// the side and out again; it opens by its toggle or on a completion, and closes by the toggle,
/// after a few seconds of walking, after the pause that follows a completion, or on a cancel.
class QuestPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    enum class PanelState : int {
        Pushed = 0,
        Pushing = 1,
        Pulled = 2,
        Pulling = 3,
    };

    static inline const std::string questCompleteTerm = "QuestComplete";
    static inline const std::string questNamesLocCategory = "QuestNames/";
    /// A slide has started.
    static inline Engine::Event<> switchPanelStateEvent;

    static void Describe(Engine::TypeBuilder<QuestPanel>& type);

    void OnInitializeUI() override;
    void SwitchPanel();
    void OpenHintWindow();
    void UpdateProgressUI(Quest& quest);
    void OnQuestPanelPushEnd() { SetCurPanelState(PanelState::Pushed); }
    void OnQuestPanelPullEnd() { SetCurPanelState(PanelState::Pulled); }

    PanelState CurPanelState() const { return _curPanelState; }
    void SetCurPanelState(PanelState value);
    PanelState PrevPanelState() const { return prevPanelState; }
    bool HaveQuest() const;
    float WaitAfterQuestCompleateTime() const;
    float OpenPanelXPos() const { return openPanelXPos; }
    float ClosePanelXPos() const { return closePanelXPos; }

    float drivingTime = 0; ///< Set by content: above 0 and below half of the pause between quests.
    Engine::Ref<Engine::Object> hintButton;
    Engine::Ref<Kestrum::UI::Bar> bar;
    Engine::Ref<Engine::LocalisedText> questNameLoc;
    float playerMoveToPushDuration = 3;

private:
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStartQuest(Quest& quest);
    void OnCompleteQuest(Quest& quest);
    void OnCancelQuest(Quest& quest);
    void ShowHintButton(bool shown);
    void SetX(float x);
    Engine::Routine Slide();

    float playerMoveTimer = 0;
    float waitAfterQuestCompleateTimer = 0;
    Engine::Ref<Engine::RectTransform> questPanelRectTransform;
    Engine::RoutineHandle slideRoutine;
    float openPanelXPos = 0;
    float closePanelXPos = 0;
    float curDrivingTime = 0;
    PanelState _curPanelState = PanelState::Pushed;
    PanelState prevPanelState = PanelState::Pushing;
};

/// The drawer's toggle; it blinks an exclamation mark when a new quest starts.
class SwitchQuestPanelButton final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SwitchQuestPanelButton>& type);

    void OnInitializeUI() override;
    void SwitchPanel();
    bool IsBlinking() const { return isBlinking; }

    float blinkTime = 1;
    Engine::Ref<QuestPanel> questPanel;
    Engine::Ref<Engine::Object> exclamationtObj;
    Engine::Ref<Engine::Image> exclamationtBlinkImg;
    Engine::Ref<Engine::Object> questionObj;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnQuestSpawnerInitialize();
    void OnStartQuest();
    void OnSwitchPanelState();
    void StopBlinking();
    void StartBlink(bool resetTime);
    Engine::Routine Blink();

    bool isBlinking = false;
    bool isFullAlphaBlink = true;
    float curBlinkTime = 0;
    Engine::RoutineHandle blinkRoutine;
};

/// The coins and experience a completed quest paid.
class QuestCompletePanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<QuestCompletePanel>& type);

    void OnInitializeUI() override;

    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Text> experienceText;

private:
    void OnDestroy() override;
    void OnCompleteQuest(Quest& quest);
};

/// The goal of one quest class; it shows while a quest of exactly that class runs.
class QuestGoalPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<QuestGoalPanel>& type);

    /// The class name of a quest, without namespace; empty for an unregistered one.
    static std::string QuestClassName(const Quest& quest);

    void OnInitializeUI() override;

    std::string questType;

private:
    void OnDestroy() override;
    void OnQuestSpawnerInitialize();
    void OnStartQuest(Quest& quest);
};
