/*
 * Connects four UI pieces to the quest events: a sliding drawer, its toggle, the reward panel and
 * the goal panels. Each subscribes in OnInitializeUI and unsubscribes in OnDestroy, so hidden
 * objects still hear events and can show themselves again. The drawer moves through Pushed,
 * Pulling, Pulled and Pushing: SwitchPanel starts a slide, Slide carries it out and sets the
 * resting state, and OnFrame closes an open drawer by timers. At the start of each slide a shared
 * event tells the toggle to read the drawer's new state.
 */
#include "Game/UI/Quests/QuestPanel.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

#include <cmath>
#include <string>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/SceneController.h"
#include "Game/UI/HUD/ActionButtons.h"

namespace {

Engine::Ref<Quest> ActiveQuest()
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    return spawner ? spawner->ActiveQuest() : Engine::Ref<Quest> {};
}

// Filled part of the bar: 2 of 5 gives 0.4. A quest with no maximum counts as empty, which also
// avoids dividing by zero.
float ProgressPart(const Quest& quest)
{
    return quest.MaxProgress() > 0 ? quest.CurProgress() / quest.MaxProgress() : 0.0f;
}

} // namespace

// The drawer.

void QuestPanel::Describe(Engine::TypeBuilder<QuestPanel>& type)
{
    type.Enum<PanelState>("PanelState",
        {{PanelState::Pushed, "Pushed"}, {PanelState::Pushing, "Pushing"}, {PanelState::Pulled, "Pulled"},
            {PanelState::Pulling, "Pulling"}});
    type.Field("drivingTime", &QuestPanel::drivingTime);
    type.Field("hintButton", &QuestPanel::hintButton);
    type.Field("bar", &QuestPanel::bar);
    type.Field("questNameLoc", &QuestPanel::questNameLoc);
    type.Field("playerMoveToPushDuration", &QuestPanel::playerMoveToPushDuration,
        PostfixAttribute {PostfixAttribute::Id::Seconds});
    type.Property("CurPanelState", &QuestPanel::CurPanelState, nullptr);
    type.Property("prevPanelState", &QuestPanel::PrevPanelState, nullptr);
    type.Property("HaveQuest", &QuestPanel::HaveQuest, nullptr);
    type.Property("WaitAfterQuestCompleateTime", &QuestPanel::WaitAfterQuestCompleateTime, nullptr);
    type.Property("openPanelXPos", &QuestPanel::OpenPanelXPos, nullptr);
    type.Property("closePanelXPos", &QuestPanel::ClosePanelXPos, nullptr);
    type.Operation("SwitchPanel", &QuestPanel::SwitchPanel);
    type.Operation("OpenHintWindow", &QuestPanel::OpenHintWindow);
    type.Operation("OnQuestPanelPushEnd", &QuestPanel::OnQuestPanelPushEnd);
    type.Operation("OnQuestPanelPullEnd", &QuestPanel::OnQuestPanelPullEnd);
}

// State changes go through here so that the previous state stays in step. Setting the same state
// twice makes both equal.
void QuestPanel::SetCurPanelState(PanelState value)
{
    prevPanelState = _curPanelState;
    _curPanelState = value;
}

bool QuestPanel::HaveQuest() const
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    return spawner && spawner->HaveActiveQuest();
}

// How long an open drawer waits once no quest is active. Opening and closing both take drivingTime
// out of the pause: a pause of 5 with slides of 0.5 leaves 4. With no spawner the result is not
// positive for a drivingTime of 0 or more, so the wait ends at its first countdown.
float QuestPanel::WaitAfterQuestCompleateTime() const
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    return (spawner ? spawner->BetweenQuestsPauseDuration() : 0.0f) - 2 * drivingTime;
}

void QuestPanel::OnInitializeUI()
{
    Quest::startEvent.Add(this, &QuestPanel::OnStartQuest);
    Quest::updateProgressEvent.Add(this, &QuestPanel::UpdateProgressUI);
    Quest::completeEvent.Add(this, &QuestPanel::OnCompleteQuest);
    Quest::cancelEvent.Add(this, &QuestPanel::OnCancelQuest);
    questPanelRectTransform = GetComponent<Engine::RectTransform>();
    // A quest may already be running when the game scene is the start scene. Its start event would
    // have been missed, so the handlers are called by hand.
    const Engine::Ref<SceneController> scenes = SceneController::Instance();
    if (scenes && scenes->StartScene() == SceneController::SceneType::Game) {
        if (const Engine::Ref<Quest> quest = ActiveQuest()) {
            UpdateProgressUI(*quest);
            OnStartQuest(*quest);
        } else if (bar) {
            bar->SetValueInstantly(0);
        }
    }
    if (!questPanelRectTransform)
        return;
    // The x found at initialisation becomes the closed position, so the panel must be laid out
    // closed. Without a menu button under the same parent, the open position equals it and slides
    // do not move the panel.
    closePanelXPos = questPanelRectTransform->AnchoredPosition().x;
    openPanelXPos = closePanelXPos;
    const Engine::Transform* parent = Transform().Parent();
    const Engine::Ref<MenuButton> menuButton
        = parent ? parent->Object().GetComponentInChildren<MenuButton>(true) : Engine::Ref<MenuButton> {};
    if (menuButton)
        if (const Engine::Ref<Engine::RectTransform> menuRect = menuButton->GetComponent<Engine::RectTransform>()) {
            const float w = menuRect->Rect().width;
            const float x = menuRect->AnchoredPosition().x;
            // The open x is negative and depends on the menu button's place and half the panel's
            // width. With a button 100 wide at x -70 and a panel 300 wide: |50 - 70| + 150 = 170,
            // so x is -170.
            openPanelXPos = -(std::fabs(w / 2 - std::fabs(x)) + questPanelRectTransform->Rect().width / 2);
        }
}

void QuestPanel::OnDestroy()
{
    Quest::startEvent.Remove(this);
    Quest::updateProgressEvent.Remove(this);
    Quest::completeEvent.Remove(this);
    Quest::cancelEvent.Remove(this);
}

void QuestPanel::ShowHintButton(bool shown)
{
    if (hintButton && hintButton->ActiveSelf() != shown)
        hintButton->SetActive(shown);
}

void QuestPanel::OnStartQuest(Quest& quest)
{
    if (questNameLoc)
        questNameLoc->SetTerm(questNamesLocCategory + quest.Name());
    ShowHintButton(true);
    if (bar) {
        // The bar is set at once, so a new quest does not start from the last quest's value.
        bar->SetValueInstantly(ProgressPart(quest));
        bar->SetValue(ProgressPart(quest));
    }
}

void QuestPanel::UpdateProgressUI(Quest& quest)
{
    if (!bar)
        return;
    // Late progress calls with no active quest empty the bar instead of showing a finished quest's
    // part.
    if (HaveQuest())
        bar->SetValue(ProgressPart(quest));
    else
        bar->SetValueInstantly(0);
}

void QuestPanel::OnCompleteQuest(Quest&)
{
    if (questNameLoc)
        questNameLoc->SetTerm(questNamesLocCategory + questCompleteTerm);
    ShowHintButton(false);
    // Only a drawer resting closed is opened for the completion text. An open one already shows
    // it, and one in motion finishes its slide.
    if (_curPanelState == PanelState::Pushed)
        SwitchPanel();
}

void QuestPanel::OnCancelQuest(Quest&)
{
    ShowHintButton(false);
    if (_curPanelState == PanelState::Pulled || _curPanelState == PanelState::Pulling)
        SwitchPanel();
}

void QuestPanel::OpenHintWindow() { Kestrum::Input::FireQuestHintPressed(); }

void QuestPanel::SwitchPanel()
{
    // A slide cannot be reversed or restarted midway: calls are dropped until it reaches a resting
    // state.
    if (_curPanelState != PanelState::Pushed && _curPanelState != PanelState::Pulled)
        return;
    if (!Object().ActiveInHierarchy())
        return;
    // The new state must be set before the event is raised, because the toggle's handler reads it
    // to choose what to show.
    SetCurPanelState(_curPanelState == PanelState::Pushed ? PanelState::Pulling : PanelState::Pushing);
    StopRoutine(slideRoutine);
    // Reset here and not in Slide, so that OnEnable can resume an interrupted slide from the time
    // already spent.
    curDrivingTime = 0;
    // Listeners hear of the slide before its first step: after a long frame that step ends it.
    switchPanelStateEvent.Raise();
    slideRoutine = StartRoutine(Slide());
}

void QuestPanel::SetX(float x)
{
    if (!questPanelRectTransform)
        return;
    Engine::Vector2 position = questPanelRectTransform->AnchoredPosition();
    position.x = x;
    questPanelRectTransform->SetAnchoredPosition(position);
}

Engine::Routine QuestPanel::Slide()
{
    while (true) {
        curDrivingTime += Engine::Time::Delta();
        // The clamp makes a long frame land exactly on the end position. With a drivingTime of 0.5
        // and 0.2 spent, t is 0.4: a slide from 100 to -170 stands at -8. A drivingTime of 0 gives
        // 1 and ends the slide in its first step.
        const float t = drivingTime > 0 ? Engine::Clamp01(curDrivingTime / drivingTime) : 1.0f;
        if (_curPanelState == PanelState::Pushing)
            SetX(openPanelXPos + t * (closePanelXPos - openPanelXPos));
        else if (_curPanelState == PanelState::Pulling)
            SetX(closePanelXPos + t * (openPanelXPos - closePanelXPos));
        // Checked after the move, so the panel is at its final x when the resting state is set. If
        // something else has already set a resting state, neither branch changes it.
        if (curDrivingTime >= drivingTime) {
            if (_curPanelState == PanelState::Pushing)
                SetCurPanelState(PanelState::Pushed);
            else if (_curPanelState == PanelState::Pulling)
                SetCurPanelState(PanelState::Pulled);
            slideRoutine = {};
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void QuestPanel::OnEnable()
{
    // Picks up a slide cut off by OnDisable. Without this the state would stay Pushing or Pulling,
    // and SwitchPanel would refuse every later call.
    if (_curPanelState == PanelState::Pushing || _curPanelState == PanelState::Pulling)
        slideRoutine = StartRoutine(Slide());
}

void QuestPanel::OnDisable()
{
    StopRoutine(slideRoutine);
    slideRoutine = {};
}

void QuestPanel::OnFrame()
{
    const float delta = Engine::Time::Delta();
    if (delta == 0)
        return;
    // The walking time must be unbroken: a frame without vertical input refills the timer. With
    // the default 3 seconds, walking for 2, stopping and walking again needs another full 3.
    if (_curPanelState == PanelState::Pulled && Kestrum::Input::VertAxis() != 0) {
        playerMoveTimer -= delta;
        if (playerMoveTimer <= 0) {
            playerMoveTimer = playerMoveToPushDuration;
            SwitchPanel();
        }
    } else {
        playerMoveTimer = playerMoveToPushDuration;
    }
    // The wait is kept full while a quest is active or the drawer is not fully open, so it counts
    // only an open drawer without a quest. The state is read again here, so a close just started
    // by walking is not followed by a second switch.
    if (HaveQuest() || _curPanelState != PanelState::Pulled) {
        waitAfterQuestCompleateTimer = WaitAfterQuestCompleateTime();
    } else {
        waitAfterQuestCompleateTimer -= delta;
        if (waitAfterQuestCompleateTimer <= 0)
            SwitchPanel();
    }
}

// The toggle.

void SwitchQuestPanelButton::Describe(Engine::TypeBuilder<SwitchQuestPanelButton>& type)
{
    type.Field("blinkTime", &SwitchQuestPanelButton::blinkTime);
    type.Field("questPanel", &SwitchQuestPanelButton::questPanel);
    type.Field("exclamationtObj", &SwitchQuestPanelButton::exclamationtObj);
    type.Field("exclamationtBlinkImg", &SwitchQuestPanelButton::exclamationtBlinkImg);
    type.Field("questionObj", &SwitchQuestPanelButton::questionObj);
    type.Property("isBlinking", &SwitchQuestPanelButton::IsBlinking, nullptr);
    type.Operation("SwitchPanel", &SwitchQuestPanelButton::SwitchPanel);
}

void SwitchQuestPanelButton::OnInitializeUI()
{
    Quest::startEvent.Add(this, [this](Quest&) { OnStartQuest(); });
    QuestPanel::switchPanelStateEvent.Add(this, &SwitchQuestPanelButton::OnSwitchPanelState);
    // The spawner may exist already or appear later. The direct call covers the first case, the
    // subscription the second.
    if (QuestSpawner::IsExist())
        OnQuestSpawnerInitialize();
    QuestSpawner::initializeEvent.Add(this, &SwitchQuestPanelButton::OnQuestSpawnerInitialize);
}

void SwitchQuestPanelButton::OnDestroy()
{
    Quest::startEvent.Remove(this);
    QuestPanel::switchPanelStateEvent.Remove(this);
    QuestSpawner::initializeEvent.Remove(this);
}

void SwitchQuestPanelButton::OnQuestSpawnerInitialize()
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    if (spawner && spawner->HaveActiveQuest())
        OnStartQuest();
}

namespace {

void Show(const Engine::Ref<Engine::Object>& object, bool shown)
{
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

void SwitchQuestPanelButton::OnStartQuest()
{
    // The button is shown first, since the blink is started only on an object active in the
    // hierarchy. If a parent is inactive, isBlinking stays set and OnEnable starts the blink
    // later.
    Show(Engine::Ref<Engine::Object>(&Object()), true);
    Show(exclamationtObj, true);
    Show(questionObj, false);
    if (!isBlinking) {
        isBlinking = true;
        if (Object().ActiveInHierarchy())
            StartBlink(true);
    }
}

// Any slide ends the blinking and hides the exclamation mark. The button hides while the drawer
// opens and returns on closing only if a quest is active, then with the question mark.
void SwitchQuestPanelButton::OnSwitchPanelState()
{
    StopBlinking();
    if (questPanel) {
        const QuestPanel::PanelState state = questPanel->CurPanelState();
        if (state == QuestPanel::PanelState::Pushing) {
            const bool haveQuest = questPanel->HaveQuest();
            Show(questionObj, haveQuest);
            Show(Engine::Ref<Engine::Object>(&Object()), haveQuest);
        } else if (state == QuestPanel::PanelState::Pulling) {
            Show(questionObj, false);
            Show(Engine::Ref<Engine::Object>(&Object()), false);
        }
    }
    Show(exclamationtObj, false);
}

void SwitchQuestPanelButton::SwitchPanel()
{
    if (questPanel)
        questPanel->SwitchPanel();
    StopBlinking();
}

void SwitchQuestPanelButton::StopBlinking()
{
    // The flag is cleared as well as the routine, or OnEnable would start the blink again.
    isBlinking = false;
    StopRoutine(blinkRoutine);
    blinkRoutine = {};
}

void SwitchQuestPanelButton::StartBlink(bool resetTime)
{
    StopRoutine(blinkRoutine);
    // Without a reset the blink goes on from the phase it had when the object was disabled.
    if (resetTime) {
        curBlinkTime = 0;
        isFullAlphaBlink = true;
    }
    blinkRoutine = StartRoutine(Blink());
}

Engine::Routine SwitchQuestPanelButton::Blink()
{
    while (true) {
        // Alpha rises from 0 to 1 over one blinkTime and falls over the next. At a quarter of the
        // time it is 0.25 when rising and 0.75 when falling.
        const float t = blinkTime > 0 ? Engine::Clamp01(curBlinkTime / blinkTime) : 1.0f;
        if (exclamationtBlinkImg)
            exclamationtBlinkImg->colour.a = isFullAlphaBlink ? t : 1 - t;
        curBlinkTime += Engine::Time::Delta();
        if (curBlinkTime >= blinkTime) {
            // The excess is carried over to keep the rhythm: 1.1 of a blinkTime of 1 starts the
            // next phase at 0.1.
            curBlinkTime -= blinkTime;
            isFullAlphaBlink = !isFullAlphaBlink;
        }
        co_await Engine::NextFrame();
    }
}

void SwitchQuestPanelButton::OnEnable()
{
    if (QuestSpawner::IsExist() && isBlinking)
        StartBlink(false);
}

void SwitchQuestPanelButton::OnDisable()
{
    StopRoutine(blinkRoutine);
    blinkRoutine = {};
}

// The reward.

void QuestCompletePanel::Describe(Engine::TypeBuilder<QuestCompletePanel>& type)
{
    type.Field("coinsText", &QuestCompletePanel::coinsText);
    type.Field("experienceText", &QuestCompletePanel::experienceText);
}

void QuestCompletePanel::OnInitializeUI()
{
    Quest::startEvent.Add(this, [this](Quest&) {
        if (Object().ActiveSelf())
            Object().SetActive(false);
    });
    Quest::completeEvent.Add(this, &QuestCompletePanel::OnCompleteQuest);
}

void QuestCompletePanel::OnDestroy()
{
    Quest::startEvent.Remove(this);
    Quest::completeEvent.Remove(this);
}

void QuestCompletePanel::OnCompleteQuest(Quest& quest)
{
    if (!Object().ActiveSelf())
        Object().SetActive(true);
    if (coinsText)
        coinsText->SetText("+" + std::to_string(quest.Reward.Coins()));
    // The bonus is a percentage added to the base: 200 with a bonus of 15 shows +230. In the
    // default rounding mode lrint takes halves to the even number, so 52.5 shows as 52.
    const float experience = quest.Reward.Experience();
    const float bonus = PlayerManager::Instance()->ExperienceBonusPerc();
    const long shown = std::lrint(experience + experience / 100.0f * bonus);
    if (experienceText)
        experienceText->SetText("+" + std::to_string(shown));
}

// Goal panels.

void QuestGoalPanel::Describe(Engine::TypeBuilder<QuestGoalPanel>& type)
{
    type.Field("questType", &QuestGoalPanel::questType);
}

std::string QuestGoalPanel::QuestClassName(const Quest& quest)
{
    const Engine::TypeInfo* info = quest.Type();
    return info ? info->Name() : std::string {};
}

void QuestGoalPanel::OnInitializeUI()
{
    Quest::startEvent.Add(this, &QuestGoalPanel::OnStartQuest);
    Quest::completeEvent.Add(this, [this](Quest&) {
        if (Object().ActiveSelf())
            Object().SetActive(false);
    });
    if (QuestSpawner::IsExist())
        OnQuestSpawnerInitialize();
    QuestSpawner::initializeEvent.Add(this, &QuestGoalPanel::OnQuestSpawnerInitialize);
}

void QuestGoalPanel::OnDestroy()
{
    Quest::startEvent.Remove(this);
    Quest::completeEvent.Remove(this);
    QuestSpawner::initializeEvent.Remove(this);
}

void QuestGoalPanel::OnQuestSpawnerInitialize()
{
    if (const Engine::Ref<Quest> quest = ActiveQuest())
        OnStartQuest(*quest);
}

// Runs for every started quest, so a panel of another class hides itself as the matching one
// appears. The names must be equal; a quest of a derived class does not match its base.
void QuestGoalPanel::OnStartQuest(Quest& quest)
{
    const bool shown = QuestClassName(quest) == questType;
    if (Object().ActiveSelf() != shown)
        Object().SetActive(shown);
}
