/*
 * Holds the level-up notice, the super-bonus notice and the damage overlay, all driven by game
 * events. The two notices fill in their texts, hand over to ExtraPanel's stages and raise
 * startProcessingEvent so that others can react; a level-up is skipped while the super-bonus
 * notice is up. The overlay shares one image between two effects: a steady tint that deepens as
 * health falls, and a flash after an enemy's hit.
 */
#include "Game/UI/HUD/Notices.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

#include <algorithm>
#include <memory>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/UI/WorldPanels/PanelText.h"

// Level-up notice.

void LevelUpPanel::Describe(Engine::TypeBuilder<LevelUpPanel>& type)
{
    type.Base<ExtraPanel>();
    type.Field("levelParamLoc", &LevelUpPanel::levelParamLoc);
}

void LevelUpPanel::OnInitializeUI()
{
    instance = Engine::Ref<LevelUpPanel>(this);
    PlayerSpawner::spawnPlayerEvent.Add(this, &LevelUpPanel::OnSpawnPlayer);
    // The spawn event has already passed if the player is there, so the handler is called by hand.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
    CollectRenderers();
    curState = State::Disabled;
}

void LevelUpPanel::OnSpawnPlayer()
{
    // The spawn event can come again, and a second subscription would handle each level change
    // twice.
    if (subscribed)
        return;
    subscribed = true;
    PlayerManager::levelChangeEvent.Add(this, &LevelUpPanel::OnLevelChange);
    SuperBonusPanel::startProcessingEvent.Add(this, &LevelUpPanel::OnSuperBonusStart);
}

void LevelUpPanel::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    PlayerManager::levelChangeEvent.Remove(this);
    SuperBonusPanel::startProcessingEvent.Remove(this);
}

void LevelUpPanel::OnLevelChange()
{
    const Engine::Ref<SuperBonusPanel> superBonus = SuperBonusPanel::Instance();
    // A level-up during any stage of the super-bonus notice is dropped, not queued: no text
    // changes and no event is raised.
    if (superBonus && superBonus->CurState() != State::Disabled)
        return;
    // The object may have been switched off; StartShowing would then only note the stage and wait
    // for OnEnable.
    if (!Object().ActiveSelf())
        Object().SetActive(true);
    if (levelParamLoc)
        levelParamLoc->SetParameterValue("levelNumber", std::to_string(PlayerManager::Instance()->level));
    StartShowing();
    startProcessingEvent.Raise();
}

// Super-bonus notice.

void SuperBonusPanel::SuperBonusTerms::Describe(Engine::TypeBuilder<SuperBonusTerms>& type)
{
    type.Field("id", &SuperBonusTerms::id);
    type.Field("nameTerm", &SuperBonusTerms::nameTerm);
    type.Field("descriptionTerm", &SuperBonusTerms::descriptionTerm);
}

void SuperBonusPanel::Describe(Engine::TypeBuilder<SuperBonusPanel>& type)
{
    type.Base<ExtraPanel>();
    type.Field("superBonusNameLoc", &SuperBonusPanel::superBonusNameLoc);
    type.Field("superBonusDescriptionLoc", &SuperBonusPanel::superBonusDescriptionLoc);
    type.Field("superBonusDescriptionParam", &SuperBonusPanel::superBonusDescriptionParam);
    type.Field("superBonusCountText", &SuperBonusPanel::superBonusCountText);
    type.Field("superBonusIcon", &SuperBonusPanel::superBonusIcon);
    type.Property(
        "bonusTerms", [](const SuperBonusPanel& panel) { return panel.bonusTerms; }, nullptr);
}

SuperBonusPanel::SuperBonusPanel()
    : bonusTerms {
        {SuperBonus::Id::Acorn, "AcornName", "AcornDescription"},
        {SuperBonus::Id::BootsWalkers, "BootsName", "BootsDescription"},
        {SuperBonus::Id::Milk, "MilkName", "MilkDescription"},
    }
{
}

void SuperBonusPanel::OnInitializeUI()
{
    instance = Engine::Ref<SuperBonusPanel>(this);
    SuperBonus::pickEvent.Add(this, &SuperBonusPanel::OnPickSuperBonus);
    CollectRenderers();
    curState = State::Disabled;
    // The manager must exist before this set-up runs. Both totals add up the three stages: with
    // ExtraPanel's defaults 1 + 2 + 0.2 = 3.2 seconds, and 1 + 0.2 + 2.5 * 2 = 6.2 for a first
    // showing. They are computed once, so later changes of the fields do not reach the manager.
    FarmResidentManager& residents = *FarmResidentManager::Instance();
    residents.superBonusLifeTime = changeAlphaTime + viewPanelTime + changeScaleTime;
    residents.superBonusFirstLifeTime = changeAlphaTime + changeScaleTime + firstViewPanleTimeMulty * viewPanelTime;
}

void SuperBonusPanel::OnDestroy() { SuperBonus::pickEvent.Remove(this); }

void SuperBonusPanel::OnPickSuperBonus(FarmResidentManager::SuperBonusData& superBonusData)
{
    const SuperBonus::Id id = superBonusData.id;
    if (!Object().ActiveSelf())
        Object().SetActive(true);
    const auto terms = std::find_if(
        bonusTerms.begin(), bonusTerms.end(), [id](const SuperBonusTerms& entry) { return entry.id == id; });
    FarmResidentManager& residents = *FarmResidentManager::Instance();
    // An id without an entry leaves the previous name and description in place.
    if (terms != bonusTerms.end()) {
        if (superBonusNameLoc)
            superBonusNameLoc->SetTerm(superBonusesCategory + terms->nameTerm);
        if (superBonusDescriptionLoc)
            superBonusDescriptionLoc->SetTerm(superBonusesCategory + terms->descriptionTerm);
    }
    if (superBonusDescriptionParam)
        superBonusDescriptionParam->SetParameterValue(
            timeParameter, WorldPanelText::ShortNumber(residents.SuperBonusTime() / 60.0f));
    if (superBonusIcon)
        superBonusIcon->SetSpriteName(UIManager::Instance()->GetSuperBonusSprite(id));
    const std::shared_ptr<FarmResidentManager::FarmResidentData> resident
        = residents.FindFarmResidentData(FarmResidentManager::ConvertBonusToFarmResident(id));
    const int helped = resident ? resident->helpProgressCurrent : 0;
    if (superBonusCountText)
        superBonusCountText->SetText(Engine::Format("{0}/{1}", helped, residents.HelpProgressMaximum()));
    // The count must already include this pick: 1 then means the first help, and HoldTime becomes
    // 2 * 2.5 = 5 seconds by default. It is set before StartShowing because the hold stage reads
    // it.
    isFirstEnablePanel = helped == 1;
    StartShowing();
    startProcessingEvent.Raise();
}

// Damage overlay.

void TakeDamagePanel::Describe(Engine::TypeBuilder<TakeDamagePanel>& type)
{
    type.Field("animationDuration", &TakeDamagePanel::animationDuration);
    type.Field("startProcessingHealth", &TakeDamagePanel::startProcessingHealth,
        PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("minAlphaProcessing", &TakeDamagePanel::minAlphaProcessing);
    type.Field("maxAlphaProcessing", &TakeDamagePanel::maxAlphaProcessing);
    type.Property("curAlpha", &TakeDamagePanel::CurAlpha, nullptr);
    type.Property("ImageAlpha", &TakeDamagePanel::ImageAlpha, nullptr);
}

float TakeDamagePanel::ImageAlpha() const { return damageImage ? damageImage->colour.a : 0.0f; }

void TakeDamagePanel::SetImageAlpha(float alpha)
{
    if (damageImage)
        damageImage->colour.a = alpha;
}

void TakeDamagePanel::OnInitializeUI()
{
    damageImage = GetComponent<Engine::Image>();
    PlayerSpawner::spawnPlayerEvent.Add(this, &TakeDamagePanel::OnSpawnPlayer);
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
}

// Clears subscribedPlayer even when the player or its combat part is gone, so the next spawn
// counts as new.
void TakeDamagePanel::Unsubscribe()
{
    if (subscribedPlayer && subscribedPlayer->PlayerCombat()) {
        subscribedPlayer->PlayerCombat()->healEvent.Remove(this);
        subscribedPlayer->PlayerCombat()->takeDamageEvent.Remove(this);
    }
    subscribedPlayer = {};
}

void TakeDamagePanel::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // Subscribing to the same player again would double the handlers; for a new one, the old one's
    // events are released first.
    if (!player || player == subscribedPlayer)
        return;
    Unsubscribe();
    subscribedPlayer = player;
    if (const Engine::Ref<PlayerCombat> combat = player->PlayerCombat()) {
        combat->healEvent.Add(this, &TakeDamagePanel::OnHeal);
        combat->takeDamageEvent.Add(this, &TakeDamagePanel::OnTakeDamage);
    }
}

void TakeDamagePanel::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    Unsubscribe();
}

// Sets the steady opacity from the health part. Say the threshold is 0.4, the opacities run from
// 0.2 to 0.8 and a tenth of the health is left: t is 0.1 / 0.4 = 0.25 and the result 0.8 - 0.25 *
// 0.6 = 0.65. Zero health gives maxAlphaProcessing, the threshold itself minAlphaProcessing.
void TakeDamagePanel::Tint()
{
    const PlayerManager& manager = *PlayerManager::Instance();
    const float maximum = manager.HealthMaximum();
    const float part = maximum > 0 ? manager.healthCurrent / maximum : 0.0f;
    const float threshold = StartProcessingHealthPart();
    if (part <= threshold) {
        const float t = threshold > 0 ? Engine::Clamp(part / threshold, 0.0f, 1.0f) : 0.0f;
        curAlpha = maxAlphaProcessing + t * (minAlphaProcessing - maxAlphaProcessing);
        SetImageAlpha(curAlpha);
    } else if (curAlpha != 0) {
        // Written once, when the tint ends; with no tint before, the image is left alone, so this
        // call does not cut off a running flash.
        curAlpha = 0;
        SetImageAlpha(0);
    }
}

void TakeDamagePanel::OnTakeDamage(ActorCombat::TakeDamageType takeDamageType, float, Engine::Ref<ActorCombat>)
{
    // The tint is updated for every type of damage; the flash comes after it and takes the image
    // over from full opacity.
    Tint();
    if (takeDamageType == ActorCombat::TakeDamageType::AttackedByEnemy)
        StartFlash(1);
}

void TakeDamagePanel::StartFlash(float startAlpha)
{
    // Two flashes at once would both write the image's opacity, so the old one is stopped first.
    // An inactive object gets no new one.
    StopRoutine(flashRoutine);
    flashRoutine = {};
    if (Object().ActiveInHierarchy())
        flashRoutine = StartRoutine(Flash(startAlpha));
}

// Fades linearly to 0. With an animationDuration of 2 seconds, a start at 0.25 lasts 0.5 seconds;
// a duration of 0 ends in the first step.
Engine::Routine TakeDamagePanel::Flash(float startAlpha)
{
    // A flash resumed part-way fades from where it stands, at the same pace as a full one.
    const float duration = animationDuration * startAlpha;
    float time = 0;
    while (true) {
        time += Engine::Time::Delta();
        const float part = duration > 0 ? Engine::Clamp01(time / duration) : 1.0f;
        SetImageAlpha(startAlpha * (1 - part));
        if (part >= 1)
            break;
        co_await Engine::NextFrame();
    }
    flashRoutine = {};
}

// OnDisable leaves the image's opacity where the flash stopped, and that is the only record of it.
// It is taken as a flash only when curAlpha is 0, since otherwise it may be the tint.
void TakeDamagePanel::OnEnable()
{
    if (damageImage && curAlpha == 0 && damageImage->colour.a > 0)
        StartFlash(damageImage->colour.a);
}

void TakeDamagePanel::OnDisable()
{
    StopRoutine(flashRoutine);
    flashRoutine = {};
}
