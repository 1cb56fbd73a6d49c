/*
 * Drives the world panel above one enemy, along with its health and stamina bars. Spawn is the
 * entry point: it drops the previous enemy, binds the new one, passes it to the two bar panels and
 * sets icon, range and texts. From then on, events from the enemy refresh bars and texts, while
 * OnLateFrame picks the opacity and the icon or full form. Panels serve one enemy after another,
 * so Setup and Spawn must remove old subscriptions before they store a new target.
 */
#include "Game/UI/WorldPanels/EnemyInfoPanel.h"

#include <cmath>
#include <limits>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/Kestrum/Utils/CameraUtils.h"
#include "Game/System/Managers/UIManager.h"

namespace {

// A missing scheme, or one without a variant, counts as Simple, so callers need no null test.
EnemyScheme::SchemeType SchemeTypeOf(const std::shared_ptr<EnemyCurrentScheme>& scheme)
{
    if (!scheme)
        return EnemyScheme::SchemeType::Simple;
    const Engine::Ref<EnemyScheme> variant = scheme->Scheme();
    return variant ? variant->Type() : EnemyScheme::SchemeType::Simple;
}

} // namespace

// Health.

void ActorHealthPanel::Describe(Engine::TypeBuilder<ActorHealthPanel>& type)
{
    type.Field("bar", &ActorHealthPanel::bar);
    type.Field("healthText", &ActorHealthPanel::healthText);
}

// Reaches the old events through myCombat, so it has to run before myCombat is replaced.
void ActorHealthPanel::Unsubscribe()
{
    if (!myCombat)
        return;
    myCombat->takeDamageEvent.Remove(this);
    myCombat->healEvent.Remove(this);
    myCombat->changeLifeStateEvent.Remove(this);
    myCombat->respawnEvent.Remove(this);
}

// With a null argument the old binding ends, SetupHealthBar returns early, and bar and text keep
// their last values.
void ActorHealthPanel::Setup(Engine::Ref<ActorCombat> enemyCombat)
{
    Unsubscribe();
    myCombat = enemyCombat;
    if (myCombat) {
        myCombat->takeDamageEvent.Add(
            this, [this](ActorCombat::TakeDamageType, float, Engine::Ref<ActorCombat>) { UpdateHealthBar(); });
        myCombat->healEvent.Add(this, &ActorHealthPanel::UpdateHealthBar);
        myCombat->changeLifeStateEvent.Add(this, [](ActorCombat::LifeState) {});
        myCombat->respawnEvent.Add(this, &ActorHealthPanel::OnRespawn);
    }
    SetupHealthBar();
}

// Rounds up, so that a fraction of a point does not read as zero: 0.2 shows "1" and 37.5 shows
// "38".
void ActorHealthPanel::ShowHealthText()
{
    if (healthText && myCombat)
        healthText->SetText(std::to_string(static_cast<long long>(std::ceil(myCombat->CurHealth()))));
}

void ActorHealthPanel::SetupHealthBar()
{
    if (!myCombat)
        return;
    // The bar takes a fraction, so 30 of 120 health gives 0.25; the test avoids a division by
    // zero. The instant setter is used because the bar may still hold the previous enemy's value.
    if (bar && myCombat->MaxHealth() > 0)
        bar->SetValueInstantly(myCombat->CurHealth() / myCombat->MaxHealth());
    ShowHealthText();
}

void ActorHealthPanel::UpdateHealthBar()
{
    if (!myCombat)
        return;
    if (bar && myCombat->MaxHealth() > 0)
        bar->SetValue(myCombat->CurHealth() / myCombat->MaxHealth());
    ShowHealthText();
}

void ActorHealthPanel::OnRespawn()
{
    if (bar && myCombat && myCombat->MaxHealth() > 0)
        bar->SetValueInstantly(myCombat->CurHealth() / myCombat->MaxHealth());
    UpdateHealthBar();
}

// Stamina.

void EnemyStaminaPanel::Describe(Engine::TypeBuilder<EnemyStaminaPanel>& type)
{
    type.Field("staminaBar", &EnemyStaminaPanel::staminaBar);
}

// changeStateEvent belongs to the class and not to one enemy, so it is removed even when no enemy
// is bound.
void EnemyStaminaPanel::Unsubscribe()
{
    if (enemyController)
        enemyController->staminaChangeEvent.Remove(this);
    EnemyController::changeStateEvent.Remove(this);
}

void EnemyStaminaPanel::Setup(Engine::Ref<::EnemyController> enemy)
{
    Unsubscribe();
    enemyController = enemy;
    if (!enemyController)
        return;
    enemyController->staminaChangeEvent.Add(this, &EnemyStaminaPanel::OnStaminaChange);
    EnemyController::changeStateEvent.Add(this, &EnemyStaminaPanel::OnChangeState);
    // The events only report later changes, so the present stamina and state are applied by hand.
    // Otherwise the bar would stay as the previous enemy left it.
    OnStaminaChange();
    OnChangeState(*enemyController, enemyController->CurState());
}

void EnemyStaminaPanel::OnStaminaChange()
{
    if (staminaBar && enemyController && enemyController->MaxStamina() > 0)
        staminaBar->SetFillAmount(enemyController->CurStamina() / enemyController->MaxStamina());
}

// The shared event also brings state changes of other enemies; comparing addresses filters them
// out.
void EnemyStaminaPanel::OnChangeState(EnemyController& enemy, EnemyController::State newState)
{
    if (&enemy != enemyController.Get())
        return;
    if (staminaBar)
        staminaBar->SetEnabled(newState == EnemyController::State::Escape);
}

// The panel.

void EnemyInfoPanel::Describe(Engine::TypeBuilder<EnemyInfoPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("switchPanelsDistance", &EnemyInfoPanel::switchPanelsDistance);
    type.Field("fullInfoPanel", &EnemyInfoPanel::fullInfoPanel);
    type.Field("iconInfoPanel", &EnemyInfoPanel::iconInfoPanel);
    type.Field("elitsimInfoPanels", &EnemyInfoPanel::elitsimInfoPanels);
    type.Field("levelText", &EnemyInfoPanel::levelText);
    type.Field("nameLoc", &EnemyInfoPanel::nameLoc);
    type.Field("nameLocParams", &EnemyInfoPanel::nameLocParams);
    type.Field("iconImage", &EnemyInfoPanel::iconImage);
    type.Field("elitsimIcons", &EnemyInfoPanel::elitsimIcons);
    type.Field("enemyHealthPanel", &EnemyInfoPanel::enemyHealthPanel);
    type.Field("enemyStaminaPanel", &EnemyInfoPanel::enemyStaminaPanel);
    type.Field("processingSwitch", &EnemyInfoPanel::processingSwitch);
    type.Field("bossIcon", &EnemyInfoPanel::bossIcon);
    type.Field("miniBossIcon", &EnemyInfoPanel::miniBossIcon);
}

// Needs only the enemy and the camera, so it can run before a panel exists. Without a camera or
// model the distance is the largest float; a dead enemy reports false but keeps its real distance.
std::pair<bool, float> EnemyInfoPanel::GetProcessingData(const ::EnemyController& enemy)
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    const Engine::Ref<EnemyModel> model = enemy.EnemyModel();
    if (!camera || !model)
        return {false, std::numeric_limits<float>::max()};
    const float sqrDistance = (camera->Object().Transform().Position() - model->Transform().Position()).SqrMagnitude();
    const Engine::Ref<EnemyCombat> combat = enemy.MyCombat();
    if (combat && combat->CurLifeState() == ActorCombat::LifeState::Dead)
        return {false, sqrDistance};
    const Engine::Ref<EnemyProcessingSwitch> enemySwitch = enemy.EnemyProcessingSwitch();
    // The range is the midpoint of two distances: 20 and 40 give 30, and an enemy 25 units away
    // passes because 625 < 900. Without a switch the range is 0 and the strict comparison never
    // passes. Spawn gives the panel's own switch the same midpoint, so change both together.
    const float range
        = enemySwitch ? (enemySwitch->distanceToSwitchMoveMode + enemySwitch->maxProcessingDistance) * 0.5f : 0.0f;
    return {sqrDistance < range * range, sqrDistance};
}

Engine::Ref<::PlayerCombat> EnemyInfoPanel::PlayerCombat() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerCombat() : nullptr;
}

bool EnemyInfoPanel::IsPlayerInCombat() const
{
    const Engine::Ref<::PlayerCombat> combat = PlayerCombat();
    return combat && combat->InCombat();
}

Engine::Vector3 EnemyInfoPanel::GetTargetPosition() const
{
    const Engine::Ref<EnemyModel> model = enemyController ? enemyController->EnemyModel() : nullptr;
    return model ? model->Transform().Position() : enemyController->Transform().Position();
}

// Falls back to the full form's rectangle whenever the icon is off, even if both forms are hidden.
Engine::Ref<Engine::RectTransform> EnemyInfoPanel::GetEnabledRectTransform() const
{
    return iconInfoPanel && iconInfoPanel->ActiveSelf() ? iconRectTransform : fullRectTransform;
}

Engine::Vector3 EnemyInfoPanel::GetWorldPositionOffset() const
{
    const Engine::Ref<EnemyModel> model = enemyController ? enemyController->EnemyModel() : nullptr;
    Engine::Vector3 offset = model ? model->WorldPanelOffset() : Engine::Vector3 {};
    // The agent's height is added to the model's offset: 0.5 and a height of 2 give a y of 2.5. A
    // missing model or agent adds nothing.
    if (const Engine::Ref<Engine::NavMeshAgent> agent = enemyController ? enemyController->NavAgent() : nullptr)
        offset.y += agent->Height();
    return offset;
}

void EnemyInfoPanel::OnCreate()
{
    // Both rectangles are looked up before the base OnCreate, so GetEnabledRectTransform can
    // already return them while it runs.
    if (iconInfoPanel)
        iconRectTransform = iconInfoPanel->GetComponent<Engine::RectTransform>();
    if (fullInfoPanel)
        fullRectTransform = fullInfoPanel->GetComponent<Engine::RectTransform>();
    WorldRelativePanel::OnCreate();
}

void EnemyInfoPanel::OnEnable()
{
    WorldRelativePanel::OnEnable();
    if (enemyController)
        UpdateTexts();
}

void EnemyInfoPanel::OnDisable()
{
    // Hidden with the game window, it keeps its enemy; taken back to the pool, it lets go.
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void EnemyInfoPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

// Each reference is tested, then cleared, so a repeated call does nothing. That matters because
// pooling can reach it twice, through OnDisable and directly. The health and stamina panels keep
// their own subscriptions until their next Setup or their destruction.
void EnemyInfoPanel::ForgetTarget()
{
    if (subscribedCombat)
        subscribedCombat->changeLifeStateEvent.Remove(this);
    if (scheme)
        scheme->correctLevelEvent.Remove(this);
    subscribedCombat = nullptr;
    scheme = nullptr;
    enemyController = nullptr;
}

// A null enemy leaves the panel without a target and ends the call there.
void EnemyInfoPanel::Spawn(Engine::Ref<::EnemyController> enemy)
{
    ForgetTarget();
    if (!enemy)
        return;
    enemyController = enemy;
    scheme = enemy->CurrentScheme();
    subscribedCombat = enemy->MyCombat();
    // Death makes the same Switch call as the out-of-range branch below.
    if (subscribedCombat)
        subscribedCombat->changeLifeStateEvent.Add(this, [this](ActorCombat::LifeState state) {
            if (state == ActorCombat::LifeState::Dead && processingSwitch)
                processingSwitch->Switch(false, true, false, true);
        });
    if (scheme)
        scheme->correctLevelEvent.Add(this, &EnemyInfoPanel::UpdateTexts);

    if (enemyStaminaPanel)
        enemyStaminaPanel->Setup(enemy);
    if (enemyHealthPanel)
        enemyHealthPanel->Setup(subscribedCombat);

    const Engine::Ref<EnemyArchetype> archetype = scheme ? scheme->Archetype() : nullptr;
    if (iconImage && archetype)
        if (const Engine::Ref<UIManager> ui = UIManager::Instance())
            iconImage->SetSpriteName(ui->GetArchetypeSprite(archetype->name));

    // The measured object and the range are set before MeasureDistance, because the branch after
    // it must judge the new enemy and not the one this panel showed before.
    if (processingSwitch) {
        const Engine::Ref<EnemyModel> model = enemy->EnemyModel();
        const Engine::Ref<EnemyProcessingSwitch> enemySwitch = enemy->EnemyProcessingSwitch();
        if (model)
            processingSwitch->SetCheckDistanceGO(&model->Object());
        if (enemySwitch)
            processingSwitch->maxProcessingDistance
                = (enemySwitch->distanceToSwitchMoveMode + enemySwitch->maxProcessingDistance) * 0.5f;
        processingSwitch->MeasureDistance();
        if (processingSwitch->OnProcessingDistance())
            processingSwitch->Switch(true, true);
        else
            processingSwitch->Switch(false, true, false, true);
    }

    UpdatePanel();
    UpdateTexts();
    if (iconInfoPanel)
        iconInfoPanel->SetActive(true);
    if (fullInfoPanel)
        fullInfoPanel->SetActive(false);
    Object().SetActive(true);

    // Both branches set the parts outright: a reused panel may have shown a boss before, and an
    // ordinary enemy must turn those parts off again.
    const EnemyScheme::SchemeType type = SchemeTypeOf(scheme);
    if (type == EnemyScheme::SchemeType::Boss || type == EnemyScheme::SchemeType::MiniBoss) {
        const std::string& mark = type == EnemyScheme::SchemeType::Boss ? bossIcon : miniBossIcon;
        for (const Engine::Ref<Engine::Object>& part : elitsimInfoPanels)
            if (part)
                part->SetActive(true);
        for (const Engine::Ref<Engine::Image>& image : elitsimIcons)
            if (image)
                image->SetSpriteName(mark);
    } else {
        for (const Engine::Ref<Engine::Object>& part : elitsimInfoPanels)
            if (part)
                part->SetActive(false);
    }
}

void EnemyInfoPanel::UpdateTexts()
{
    if (!scheme)
        return;
    if (levelText)
        levelText->SetText(std::to_string(scheme->Level()));
    if (!nameLocParams)
        return;
    const Engine::Localisation& texts = Engine::Localisation::Instance();
    const Engine::Ref<EnemyArchetype> archetype = scheme->Archetype();
    // The key is category plus archetype name, so "Wolf" is looked up as
    // "EnemyArchetypeNames/Wolf". A missing archetype clears the name left by an earlier enemy.
    nameLocParams->SetParameterValue(archetypeNameParam,
        archetype ? texts.Text(std::string(enemyArchetypeTermCategory) + archetype->name) : std::string());
    std::string schemeText;
    switch (SchemeTypeOf(scheme)) {
    case EnemyScheme::SchemeType::MiniBoss:
        schemeText = "(" + texts.Text(std::string(enemySchemeTermCategory) + miniBossTerm) + ")";
        break;
    case EnemyScheme::SchemeType::Boss:
        schemeText = "(" + texts.Text(std::string(enemySchemeTermCategory) + bossTerm) + ")";
        break;
    default:
        break;
    }
    // Set even when empty, so that a former boss's bracketed mark disappears.
    nameLocParams->SetParameterValue(schemeNameParam, schemeText);
}

// Opacity is settled before UpdatePanel, and the choice between icon and full form comes after it.
void EnemyInfoPanel::OnLateFrame()
{
    if (!enemyController) {
        UpdatePanel();
        return;
    }
    const EnemyController::State state = enemyController->CurState();
    const bool engaged = state == EnemyController::State::Attack || state == EnemyController::State::Escape
        || state == EnemyController::State::Pursuit;
    const Engine::Ref<::PlayerCombat> combat = PlayerCombat();
    const bool inCombat = combat && combat->InCombat();
    const bool pursued = combat && combat->HavePursuitedEnemy() && combat->PursuitedEnemy() == enemyController;

    if (engaged || inCombat) {
        alphaManualControl = true;
        const bool recommended = combat && combat->RecommendedTargetForAttack()
            && combat->RecommendedTargetForAttack() == Engine::Ref<ActorCombat>(enemyController->MyCombat());
        // At 90 or more even the advised target is hidden. Below that it gets full opacity and the
        // other enemies half.
        if (GetViewAngle(GetTargetPosition()) >= 90)
            targetAlpha = 0;
        else
            targetAlpha = recommended ? 1.0f : 0.5f;
    } else {
        alphaManualControl = false;
    }

    UpdatePanel();

    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera || !enemyController)
        return;
    const float sqrDistance = (camera->Object().Transform().Position() - GetTargetPosition()).SqrMagnitude();
    // Compared squared: with the default of 30 the limit is 900, so 30 units away is still near
    // and 31 (961) is not. A pursued or engaged enemy gets the full form at any distance.
    const bool near = sqrDistance <= switchPanelsDistance * switchPanelsDistance;
    if (pursued || engaged || near) {
        if (iconInfoPanel)
            iconInfoPanel->SetActive(false);
        if (fullInfoPanel)
            fullInfoPanel->SetActive(true);
    } else {
        // During a fight a distant enemy that takes no part shows neither form; outside one it
        // shows its icon.
        if (iconInfoPanel)
            iconInfoPanel->SetActive(!inCombat);
        if (fullInfoPanel)
            fullInfoPanel->SetActive(false);
    }
}
