/*
 * Turns game events into short notices stacked in a column. NotificationsPanel listens for the
 * events, takes an idle notice or clones the template, fills it in and then places it at the
 * newest end, pushing older notices up. Each NotificationPanel runs its own fade-in, view and
 * fade-out as a routine, and its state doubles as the pool marker: None means free for reuse. Init
 * must come before the first setup, and setup before placing, because the layout looks only at
 * notices that are already processing.
 */
#include "Game/UI/HUD/Notifications.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/UIManager.h"

void NotificationPanel::Describe(Engine::TypeBuilder<NotificationPanel>& type)
{
    type.Enum<Type>("Type",
        {{Type::Experience, "Experience"}, {Type::Coin, "Coin"}, {Type::Quest, "Quest"}, {Type::Attacked, "Attacked"},
            {Type::Noticed, "Noticed"}, {Type::Clew, "Clew"}});
    type.Enum<State>("State",
        {{State::None, "None"}, {State::Enabling, "Enabling"}, {State::View, "View"}, {State::Disabling, "Disabling"},
            {State::Processing, "Processing"}});
    type.Field("enablingTime", &NotificationPanel::enablingTime);
    type.Field("viewTime", &NotificationPanel::viewTime);
    type.Field("disablingTime", &NotificationPanel::disablingTime);
    type.Field("withIconPanel", &NotificationPanel::withIconPanel);
    type.Field("withIconInfoText", &NotificationPanel::withIconInfoText);
    type.Field("withIconTypeImage", &NotificationPanel::withIconTypeImage);
    type.Field("framedPanel", &NotificationPanel::framedPanel);
    type.Field("framedTextLoc", &NotificationPanel::framedTextLoc);
    type.Field("notFramedPanel", &NotificationPanel::notFramedPanel);
    type.Field("notFramedTextLoc", &NotificationPanel::notFramedTextLoc);
    type.Field("canvasGroup", &NotificationPanel::canvasGroup);
    type.Property("CurState", &NotificationPanel::CurState, nullptr);
    type.Property("CurType", &NotificationPanel::CurType, nullptr);
}

bool NotificationPanel::IsProcessing(Type type)
{
    // Entries of destroyed notices stay in the list until the next Init, so a reference is tested
    // before it is used.
    return std::any_of(Instances.begin(), Instances.end(), [type](const Engine::Ref<NotificationPanel>& panel) {
        return panel && panel->curType == type && panel->IsProcessingNow();
    });
}

// Call it once for each new notice, before its first setup. A second call would add a duplicate
// entry to Instances and take the current, perhaps pushed-up, position as the resting one.
void NotificationPanel::Init()
{
    Instances.erase(
        std::remove_if(Instances.begin(), Instances.end(), [](const auto& panel) { return !panel; }), Instances.end());
    Instances.emplace_back(this);
    rectTransform = GetComponent<Engine::RectTransform>();
    if (rectTransform) {
        // This is the resting place that StartNotice returns to after the column has moved the
        // notice.
        const Engine::Vector2 position = rectTransform->AnchoredPosition();
        startPosition = {position.x, position.y, 0};
    }
}

void NotificationPanel::ShowOnly(const Engine::Ref<Engine::Object>& view)
{
    // The active flag is compared first, so a view that is already right is not switched again.
    // With a null view, whichever of the three exist are hidden.
    for (const Engine::Ref<Engine::Object>& candidate : {withIconPanel, framedPanel, notFramedPanel})
        if (candidate && candidate->ActiveSelf() != (candidate == view))
            candidate->SetActive(candidate == view);
}

void NotificationPanel::SetAlpha(float alpha)
{
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

void NotificationPanel::SetupAndSpawn(float incValue, Type type)
{
    curType = type;
    ShowOnly(withIconPanel);
    // The cast drops the fraction: 12.7 shows as "+12" and -5.9 as "-5". The minus comes from
    // to_string, so only the plus has to be added.
    const int value = static_cast<int>(incValue);
    if (withIconInfoText)
        withIconInfoText->SetText(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
    if (withIconTypeImage) {
        const UIManager& ui = *UIManager::Instance();
        withIconTypeImage->SetSpriteName(type == Type::Experience ? ui.ExperienceIcon()
                : type == Type::Clew                              ? ui.ClewIcon()
                                                                  : ui.SmallCoinSprite());
    }
    StartNotice();
}

void NotificationPanel::SetupAndSpawnFramedPanel(const std::string&, Type type)
{
    curType = type;
    ShowOnly(framedPanel);
    // The term is chosen by type; for a type other than Quest the label keeps the term it had.
    if (type == Type::Quest && framedTextLoc)
        framedTextLoc->SetTerm(notificationsCategory + questNotificationKey);
    StartNotice();
}

void NotificationPanel::SetupAndSpawnNotFramedPanel(const std::string&, Type type)
{
    curType = type;
    ShowOnly(notFramedPanel);
    // The term is the category joined to the key, so a Noticed notice asks for
    // "Notifications/NoticedNotification".
    if (notFramedTextLoc) {
        if (type == Type::Noticed)
            notFramedTextLoc->SetTerm(notificationsCategory + noticedNotificationKey);
        else if (type == Type::Attacked)
            notFramedTextLoc->SetTerm(notificationsCategory + attackedNotificationKey);
    }
    StartNotice();
}

// Shared last step of the three setups. State and timer are set before the routine starts, because
// Stages reads both to decide where to begin.
void NotificationPanel::StartNotice()
{
    // A reused notice may still stand where newer ones pushed it, so it goes back to its resting
    // place first.
    if (rectTransform)
        rectTransform->SetAnchoredPosition({startPosition.x, startPosition.y});
    // The old routine has to stop, or two of them would count down the same timer.
    StopRoutine(stageRoutine);
    stageRoutine = {};
    curState = State::Enabling;
    // A notice started while hidden begins its fade-in from the start once shown.
    timer = enablingTime;
    SetAlpha(0);
    // While hidden, the notice is only armed: OnEnable starts the routine later. Its state is
    // already Enabling, so TakePanel does not hand it out in the meantime.
    if (Object().ActiveInHierarchy()) {
        stageEverStarted = true;
        stageRoutine = StartRoutine(Stages());
    }
}

// The state becomes None before the event is raised, so a listener already sees the notice as
// free. A notice whose routine has never run ends silently.
void NotificationPanel::ForeEndProcessing()
{
    SetAlpha(0);
    curState = State::None;
    if (stageEverStarted) {
        StopRoutine(stageRoutine);
        stageRoutine = {};
        endProcessingEvent.Raise();
    }
}

void NotificationPanel::OnEnable()
{
    // State and timer outlive a disable, so the notice goes on where it stopped: hidden one second
    // into a four-second view, it has three seconds left.
    if (IsProcessingNow()) {
        stageEverStarted = true;
        stageRoutine = StartRoutine(Stages());
    }
}

void NotificationPanel::OnDisable()
{
    // Only the routine is dropped; state and timer stay for OnEnable to resume from.
    StopRoutine(stageRoutine);
    stageRoutine = {};
}

// The stages are separate ifs rather than else branches, so one run falls through from stage to
// stage, while a resumed run enters at the stage it was left in.
Engine::Routine NotificationPanel::Stages()
{
    if (curState == State::Enabling) {
        // Nothing advances while game time stands still; even a stage of zero length waits here
        // until time moves.
        while (Engine::Time::Delta() == 0)
            co_await Engine::NextFrame();
        while (true) {
            // Clamping at 0 keeps the alpha within range on a long frame. With enablingTime 0.5, a
            // timer of 0.2 gives 1 - 0.4 = 0.6, and an overshoot gives exactly 1.
            timer = std::max(0.0f, timer - Engine::Time::Delta());
            SetAlpha(enablingTime > 0 ? 1 - timer / enablingTime : 1.0f);
            // The loop leaves before waiting, so the next stage begins in the same frame.
            if (timer <= 0)
                break;
            co_await Engine::NextFrame();
        }
        curState = State::View;
        timer = viewTime;
    }
    if (curState == State::View) {
        while (Engine::Time::Delta() == 0)
            co_await Engine::NextFrame();
        while (true) {
            // The alpha is not touched here; it stays at the 1 reached by the fade-in.
            timer = std::max(0.0f, timer - Engine::Time::Delta());
            if (timer <= 0)
                break;
            co_await Engine::NextFrame();
        }
        curState = State::Disabling;
        timer = disablingTime;
    }
    if (curState == State::Disabling) {
        while (Engine::Time::Delta() == 0)
            co_await Engine::NextFrame();
        while (true) {
            timer = std::max(0.0f, timer - Engine::Time::Delta());
            // The fade runs the other way: with disablingTime 2, a timer of 0.5 gives an alpha of
            // 0.25. A zero duration skips the division and goes straight to 0.
            SetAlpha(disablingTime > 0 ? timer / disablingTime : 0.0f);
            if (timer <= 0)
                break;
            co_await Engine::NextFrame();
        }
        // State and handle are cleared before the event, so a listener may start a new notice on
        // this panel without its fresh handle being wiped afterwards.
        curState = State::None;
        stageRoutine = {};
        endProcessingEvent.Raise();
    }
}

// The column.

void NotificationsPanel::Describe(Engine::TypeBuilder<NotificationsPanel>& type)
{
    type.Field("notificationTemplate", &NotificationsPanel::notificationTemplate);
    type.Field("minOffset", &NotificationsPanel::minOffset);
    type.Field("forceEndProcessingPos", &NotificationsPanel::forceEndProcessingPos);
    type.Property(
        "spawnedPanels", [](const NotificationsPanel& panel) { return panel.spawnedPanels; }, nullptr);
}

// Handlers are registered under this panel as owner, which is the key OnDestroy uses to remove
// them.
void NotificationsPanel::OnInitializeUI()
{
    PlayerManager::coinsChangeEvent.Add(
        this, [this](int coinsInc) { SpawnValue(static_cast<float>(coinsInc), NotificationPanel::Type::Coin); });
    // Fractions are cut off for each update and not carried over: a gain of 0.6 becomes 0, which
    // SpawnValue drops.
    PlayerManager::experienceUpdateEvent.Add(
        this, [this](float expInc, int) { SpawnValue(std::trunc(expInc), NotificationPanel::Type::Experience); });
    Clew::pickEvent.Add(this, [this] { SpawnValue(1, NotificationPanel::Type::Clew); });
    Quest::startEvent.Add(this, [this](Quest&) { SpawnFramed(NotificationPanel::Type::Quest); });
    EnemyController::selfTransitionToAnyAttackStateEvent.Add(this, [this](bool isInAttack) {
        const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
        // Enemy notices are held back while the player is already in combat. Without a player or
        // its combat component they are shown.
        if (player && player->PlayerCombat() && player->PlayerCombat()->InCombat())
            return;
        SpawnNotFramed(isInAttack ? NotificationPanel::Type::Attacked : NotificationPanel::Type::Noticed);
    });
}

// These events are static and outlive the panel, while their handlers capture it, so each one must
// be removed here.
void NotificationsPanel::OnDestroy()
{
    PlayerManager::coinsChangeEvent.Remove(this);
    PlayerManager::experienceUpdateEvent.Remove(this);
    Clew::pickEvent.Remove(this);
    Quest::startEvent.Remove(this);
    EnemyController::selfTransitionToAnyAttackStateEvent.Remove(this);
}

// The list grows only when no notice is idle, so its length follows the largest number shown at
// once. The result is empty when there is no template or the copy has no NotificationPanel.
Engine::Ref<NotificationPanel> NotificationsPanel::TakePanel()
{
    for (const Engine::Ref<NotificationPanel>& panel : spawnedPanels)
        if (panel && panel->CurState() == NotificationPanel::State::None)
            return panel;
    if (!notificationTemplate)
        return {};
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(*notificationTemplate, &Transform());
    copy->SetActive(true);
    Engine::Ref<NotificationPanel> panel = copy->GetComponent<NotificationPanel>();
    if (!panel)
        return {};
    // The copy is still at the position it was created with, which Init records as its resting
    // place.
    panel->Init();
    spawnedPanels.push_back(panel);
    return panel;
}

// Run this after the setup call: RecalculatePositions skips a notice that is not yet processing.
// The last sibling counts as the newest.
void NotificationsPanel::Placed(const Engine::Ref<NotificationPanel>& panel)
{
    panel->Transform().SetAsLastSibling();
    RecalculatePositions();
}

void NotificationsPanel::SpawnValue(float incValue, NotificationPanel::Type type)
{
    // Values between -1 and 1 would read "0" and are skipped; losses such as -5 pass.
    if (static_cast<int>(incValue) == 0)
        return;
    if (const Engine::Ref<NotificationPanel> panel = TakePanel()) {
        panel->SetupAndSpawn(incValue, type);
        Placed(panel);
    }
}

void NotificationsPanel::SpawnFramed(NotificationPanel::Type type)
{
    if (const Engine::Ref<NotificationPanel> panel = TakePanel()) {
        panel->SetupAndSpawnFramedPanel({}, type);
        Placed(panel);
    }
}

void NotificationsPanel::SpawnNotFramed(NotificationPanel::Type type)
{
    if (const Engine::Ref<NotificationPanel> panel = TakePanel()) {
        panel->SetupAndSpawnNotFramedPanel({}, type);
        Placed(panel);
    }
}

// Walks from the newest notice to the oldest and lifts an older one just enough to clear its newer
// neighbour. With two notices 40 high, both at y 0, and minOffset 10, top is 30 and bottom -20, so
// the older one moves up by 50. A third at 0 is then measured against that new position and ends
// at 100.
void NotificationsPanel::RecalculatePositions()
{
    std::vector<Engine::Ref<NotificationPanel>> processing;
    for (const Engine::Ref<NotificationPanel>& panel : spawnedPanels)
        if (panel && panel->IsProcessingNow() && panel->RectTransform())
            processing.push_back(panel);
    if (processing.size() < 2)
        return;
    // A higher sibling index means newer, because Placed moves a notice to the end.
    std::stable_sort(processing.begin(), processing.end(),
        [](const auto& a, const auto& b) { return a->Transform().SiblingIndex() > b->Transform().SiblingIndex(); });
    for (std::size_t i = 0; i + 1 < processing.size(); ++i) {
        Engine::RectTransform& newer = *processing[i]->RectTransform();
        Engine::RectTransform& older = *processing[i + 1]->RectTransform();
        // Half the height is added to the anchored position, so the sums hold for notices whose
        // pivot is at mid-height.
        const float top = newer.AnchoredPosition().y + newer.Rect().height / 2 + minOffset;
        const float bottom = older.AnchoredPosition().y - older.Rect().height / 2;
        if (top > bottom) {
            Engine::Vector2 position = older.AnchoredPosition();
            position.y += top - bottom;
            older.SetAnchoredPosition(position);
            // Only a notice that has just been moved is tested. One that is ended here still
            // serves as the newer neighbour for the rest of this pass.
            if (position.y >= forceEndProcessingPos)
                processing[i + 1]->ForeEndProcessing();
        }
    }
}
