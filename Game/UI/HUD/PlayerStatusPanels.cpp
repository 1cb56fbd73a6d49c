/*
 * Keeps the HUD's status displays in step with the player, the family and the growing child. Most
 * panels subscribe to events when set up, and their Refresh rereads the managers instead of
 * relying on event arguments. Bars are either run to a value with SetValue or jumped with
 * SetValueInstantly where a fresh start is wanted. Panels that listen to the player object itself
 * remember it in subscribedPlayer, so the handlers can move when another player spawns. Action
 * progress and invisibility are polled in OnFrame instead.
 */
#include "Game/UI/HUD/PlayerStatusPanels.h"

#include <cmath>
#include <string>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/UIManager.h"

namespace {

// The result can be empty, so callers test it before use.
Engine::Ref<PlayerBrain> Player() { return PlayerSpawner::PlayerInstance(); }

// A missing bar counts as hidden, which lets OnEndCommand use the bar without another check.
bool ActionProgressBarShown(const Engine::Ref<Kestrum::UI::Bar>& bar) { return bar && bar->Object().ActiveSelf(); }

/// value / maximum, 0 where that is not a number.
float Part(float value, float maximum)
{
    // The zero test avoids the division, and isfinite catches inputs that are themselves not
    // finite. The result is not clamped: 150 of 100 gives 1.5.
    const float part = maximum != 0 ? value / maximum : 0.0f;
    return std::isfinite(part) ? part : 0.0f;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

// Health.

void PlayerHealthPanel::Describe(Engine::TypeBuilder<PlayerHealthPanel>& type)
{
    type.Field("healthText", &PlayerHealthPanel::healthText);
    type.Field("bar", &PlayerHealthPanel::bar);
    type.Field("paramStateImage", &PlayerHealthPanel::paramStateImage);
}

void PlayerHealthPanel::OnInitializeUI()
{
    prevHealthMaximum = PlayerManager::Instance()->HealthMaximum();
    // The bar is put in place first, so the refresh that follows has no difference to run through.
    JumpBar();
    PlayerSpawner::spawnPlayerEvent.Add(this, &PlayerHealthPanel::OnSpawnPlayer);
    // The player may have spawned before this panel subscribed, and that event will not come
    // again, so the handler is called by hand.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
    VegetableBehaviour::grownEvent.Add(this, &PlayerHealthPanel::OnGrown);
    PlayerManager::levelChangeEvent.Add(this, &PlayerHealthPanel::Refresh);
    PlayerManager::changeHealthMaximum.Add(this, &PlayerHealthPanel::Refresh);
    PlayerSpawner::respawnPlayerEvent.Add(this, &PlayerHealthPanel::Refresh);
    SaveManager::LoadEndEvent.Add(this, &PlayerHealthPanel::Refresh);
}

void PlayerHealthPanel::OnDestroy()
{
    // The player's own events are handled apart from the static ones below, because they belong to
    // one particular object.
    Unsubscribe();
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    VegetableBehaviour::grownEvent.Remove(this);
    PlayerManager::levelChangeEvent.Remove(this);
    PlayerManager::changeHealthMaximum.Remove(this);
    PlayerSpawner::respawnPlayerEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
}

void PlayerHealthPanel::Unsubscribe()
{
    // The player or its combat component may be gone by now; then there is nothing to remove and
    // only the reference is cleared.
    if (subscribedPlayer && subscribedPlayer->PlayerCombat()) {
        const Engine::Ref<PlayerCombat> combat = subscribedPlayer->PlayerCombat();
        combat->healEvent.Remove(this);
        combat->takeDamageEvent.Remove(this);
        combat->respawnEvent.Remove(this);
    }
    subscribedPlayer = {};
}

void PlayerHealthPanel::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> player = Player();
    // A repeated spawn event for the same player leaves the handlers alone, so they are not added
    // twice. The display is refreshed either way.
    if (player && player != subscribedPlayer) {
        Unsubscribe();
        subscribedPlayer = player;
        if (const Engine::Ref<PlayerCombat> combat = player->PlayerCombat()) {
            combat->healEvent.Add(this, &PlayerHealthPanel::Refresh);
            combat->takeDamageEvent.Add(this, &PlayerHealthPanel::OnTakeDamage);
            combat->respawnEvent.Add(this, &PlayerHealthPanel::OnRespawn);
        }
    }
    Refresh();
}

void PlayerHealthPanel::JumpBar()
{
    const PlayerManager& manager = *PlayerManager::Instance();
    if (bar)
        bar->SetValueInstantly(Part(manager.healthCurrent, manager.HealthMaximum()));
}

// After a respawn the bar jumps to the restored health instead of running up from the old value;
// Refresh then brings the number and icon up to date.
void PlayerHealthPanel::OnRespawn()
{
    JumpBar();
    Refresh();
}

void PlayerHealthPanel::OnGrown(Engine::Ref<VegetableBehaviour> vegetable)
{
    // Of the grown vegetables, only a pumpkin makes the panel reread the health and its maximum.
    if (vegetable && vegetable->Type() == VegetableManager::VegetableType::Pumpkin)
        Refresh();
}

void PlayerHealthPanel::Refresh()
{
    const PlayerManager& manager = *PlayerManager::Instance();
    if (bar)
        bar->SetValue(Part(manager.healthCurrent, manager.HealthMaximum()));
    // Rounding up keeps a living player from reading 0: health 0.4 shows as 1. The text is
    // rewritten only when this whole number changes.
    const int shown = static_cast<int>(std::ceil(manager.healthCurrent));
    if (shown != prevHealth) {
        prevHealth = shown;
        SetText(healthText, std::to_string(shown));
    }
    const Engine::Ref<PlayerBrain> player = Player();
    // Without a player or its eating component the icon keeps its last state.
    if (paramStateImage && player && player->PlayerEating())
        paramStateImage->SetEnabled(player->PlayerEating()->IsLosingHPDueSatiety());
}

// Satiety.

void PlayerSatietyPanel::Describe(Engine::TypeBuilder<PlayerSatietyPanel>& type)
{
    type.Field("bar", &PlayerSatietyPanel::bar);
    type.Field("satietyText", &PlayerSatietyPanel::satietyText);
    type.Field("paramStateImage", &PlayerSatietyPanel::paramStateImage);
}

void PlayerSatietyPanel::OnCreate()
{
    PlayerSpawner::spawnPlayerEvent.Add(this, &PlayerSatietyPanel::OnSpawnPlayer);
    // Covers a player that spawned before this panel was created.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
}

void PlayerSatietyPanel::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    // This event is static and shared by all players, so it is removed even when no player was
    // ever followed; respawnEvent belongs to a single player and needs one.
    PlayerEating::changeSatietyEvent.Remove(this);
    if (subscribedPlayer && subscribedPlayer->PlayerCombat())
        subscribedPlayer->PlayerCombat()->respawnEvent.Remove(this);
}

void PlayerSatietyPanel::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> player = Player();
    if (!player)
        return;
    const PlayerManager& manager = *PlayerManager::Instance();
    // The jump happens on each spawn event, even for the player already followed; only the
    // handlers depend on the player being a new one.
    if (bar)
        bar->SetValueInstantly(Part(manager.satietyCurrent, manager.SatietyMaximum()));
    if (player != subscribedPlayer) {
        if (subscribedPlayer && subscribedPlayer->PlayerCombat())
            subscribedPlayer->PlayerCombat()->respawnEvent.Remove(this);
        // The event does not belong to a player, so changing players would add the handler a
        // second time unless the earlier one is removed first.
        PlayerEating::changeSatietyEvent.Remove(this);
        subscribedPlayer = player;
        PlayerEating::changeSatietyEvent.Add(this, &PlayerSatietyPanel::Refresh);
        if (player->PlayerCombat())
            player->PlayerCombat()->respawnEvent.Add(this, &PlayerSatietyPanel::OnRespawn);
    }
    Refresh();
}

void PlayerSatietyPanel::OnRespawn()
{
    const PlayerManager& manager = *PlayerManager::Instance();
    // A respawn is a fresh start, so the bar jumps; the SetValue inside Refresh then repeats the
    // same part.
    if (bar)
        bar->SetValueInstantly(Part(manager.satietyCurrent, manager.SatietyMaximum()));
    Refresh();
}

void PlayerSatietyPanel::Refresh()
{
    const PlayerManager& manager = *PlayerManager::Instance();
    const float part = Part(manager.satietyCurrent, manager.SatietyMaximum());
    if (bar)
        bar->SetValue(part);
    // Rounded up, so a little satiety still shows: a part of 0.004 reads 1%, and 0% is left for an
    // empty bar.
    const int shown = static_cast<int>(std::ceil(part * 100));
    if (shown != curSatietyValue) {
        curSatietyValue = shown;
        SetText(satietyText, std::to_string(shown) + "%");
    }
    if (!paramStateImage)
        return;
    const Engine::Ref<PlayerBrain> player = Player();
    const bool falling = player && player->PlayerEating() && player->PlayerEating()->IsLosingSatietyDueThirst();
    const UIManager& ui = *UIManager::Instance();
    // An empty bar takes precedence over falling satiety. The null pointer stands for the third
    // case, in which the icon is switched off.
    const std::string* sprite = part == 0 ? &ui.ParamZeroSprite() : falling ? &ui.ParamFallSprite() : nullptr;
    if (sprite) {
        // The sprite is set before the icon is enabled, so it does not appear with the previous
        // picture.
        if (paramStateImage->SpriteName() != *sprite)
            paramStateImage->SetSpriteName(*sprite);
        paramStateImage->SetEnabled(true);
    } else {
        paramStateImage->SetEnabled(false);
    }
}

// Experience.

void PlayerExperiencePanel::Describe(Engine::TypeBuilder<PlayerExperiencePanel>& type)
{
    type.Field("experienceBar", &PlayerExperiencePanel::experienceBar);
    type.Property("notProcessedLevelUps", &PlayerExperiencePanel::NotProcessedLevelUps, nullptr);
}

namespace {

// Progress within the current level: 30 experience of the 120 needed gives 0.25.
float ExperiencePart()
{
    const PlayerManager& manager = *PlayerManager::Instance();
    return Part(manager.levelExperience, manager.LevelUpExperience());
}

} // namespace

void PlayerExperiencePanel::OnInitializeUI()
{
    // The bar starts at the current progress, so opening the HUD does not look like a gain.
    if (experienceBar)
        experienceBar->SetValueInstantly(ExperiencePart());
    Refresh();
    PlayerManager::experienceUpdateEvent.Add(this, &PlayerExperiencePanel::OnExperienceUpdate);
    SaveManager::LoadEndEvent.Add(this, &PlayerExperiencePanel::OnLoadEnd);
}

void PlayerExperiencePanel::OnDestroy()
{
    PlayerManager::experienceUpdateEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
}

// While level-ups are pending, the bar runs to full and OnLevelRunEnd empties it and calls back
// here. Two level-ups from 0.6 thus give a run to 1, a run from 0 to 1, and a last run from 0 to
// the real progress.
void PlayerExperiencePanel::Refresh()
{
    if (!experienceBar)
        return;
    if (notProcessedLevelUps > 0)
        experienceBar->SetValue(1, [this] { OnLevelRunEnd(); });
    else
        experienceBar->SetValue(ExperiencePart());
}

// The counter must drop before Refresh, or the same level-up would be run again without end. The
// bar needs no test, since this is called back from a run that Refresh started on it.
void PlayerExperiencePanel::OnLevelRunEnd()
{
    if (notProcessedLevelUps > 0)
        --notProcessedLevelUps;
    experienceBar->SetValueInstantly(0);
    Refresh();
}

void PlayerExperiencePanel::OnExperienceUpdate(float, int levelUps)
{
    // Noted before the counter grows. If a run is already under way, its end callback picks up the
    // added level-ups, so starting another one here would disturb it.
    const bool wasPending = notProcessedLevelUps > 0;
    notProcessedLevelUps += levelUps;
    if (!wasPending)
        Refresh();
}

void PlayerExperiencePanel::OnLoadEnd()
{
    // A pending run is left alone; it reads the loaded values itself once the last level-up has
    // been played.
    if (notProcessedLevelUps == 0)
        Refresh();
}

// Hides the fill of the experience bar while the player's command is partway through and shows it
// again at 0, at 1 or without a command.
void PlayerExperiencePanel::OnFrame()
{
    if (!experienceBar || !experienceBar->MainFillImage())
        return;
    const Engine::Ref<PlayerBrain> player = Player();
    const CommandBase* command = player ? player->CurCommand() : nullptr;
    const float part = command ? command->GetExecutedTimePart() : 0.0f;
    const bool acting = part > 0 && part < 1;
    // Enabled being equal to acting means the fill is in the wrong state, so it is switched only
    // when needed.
    if (experienceBar->MainFillImage()->Enabled() == acting)
        experienceBar->MainFillImage()->SetEnabled(!acting);
}

// Level.

void PlayerLevelPanel::Describe(Engine::TypeBuilder<PlayerLevelPanel>& type)
{
    type.Field("levelText", &PlayerLevelPanel::levelText);
}

// The text is filled once at the start, since neither event need fire before the player looks at
// the HUD.
void PlayerLevelPanel::OnInitializeUI()
{
    Refresh();
    PlayerManager::levelChangeEvent.Add(this, &PlayerLevelPanel::Refresh);
    SaveManager::LoadEndEvent.Add(this, &PlayerLevelPanel::Refresh);
}

void PlayerLevelPanel::OnDestroy()
{
    PlayerManager::levelChangeEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
}

void PlayerLevelPanel::Refresh() { SetText(levelText, std::to_string(PlayerManager::Instance()->level)); }

// Family satiety.

void FamilySatietyPanel::Describe(Engine::TypeBuilder<FamilySatietyPanel>& type)
{
    type.Field("bar", &FamilySatietyPanel::bar);
    type.Field("attackPowerPerText", &FamilySatietyPanel::attackPowerPerText);
    type.Field("paramStateImage", &FamilySatietyPanel::paramStateImage);
}

float FamilySatietyPanel::ShownSatietyPart()
{
    const float part = FamilyManager::Instance()->SatietyPart();
    // A part that is not finite counts as an empty bar.
    return std::isfinite(part) ? part : 0.0f;
}

void FamilySatietyPanel::OnInitializeUI()
{
    // The jump comes after Refresh, so whatever run Refresh started, the bar ends at the current
    // part when the HUD opens.
    Refresh();
    if (bar)
        bar->SetValueInstantly(ShownSatietyPart());
    PlayerFamilyController::addFamilyMemberEvent.Add(this, &FamilySatietyPanel::OnAddFamilyMember);
    PlayerFamilyController::familyChangeSatietyEvent.Add(this, &FamilySatietyPanel::Refresh);
}

void FamilySatietyPanel::OnDestroy()
{
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    PlayerFamilyController::familyChangeSatietyEvent.Remove(this);
}

// The new member changes the shared satiety at one stroke, so the bar jumps before the rest is
// refreshed.
void FamilySatietyPanel::OnAddFamilyMember(FamilyManager::FamilyMemberData&)
{
    if (bar)
        bar->SetValueInstantly(ShownSatietyPart());
    Refresh();
}

void FamilySatietyPanel::Refresh()
{
    const FamilyManager& family = *FamilyManager::Instance();
    // The panel hides its own object when there is no family. The handlers are removed only in
    // OnDestroy, so a later event can bring it back.
    if (Object().ActiveSelf() != family.HaveFamily())
        Object().SetActive(family.HaveFamily());
    const float power = family.AttackPowerPercentFromSatiety();
    // Converting a float that is not finite to int is undefined, hence the test. The fraction is
    // cut off: 12.8 shows as 12%.
    const int shown = std::isfinite(power) ? static_cast<int>(power) : 0;
    const float part = ShownSatietyPart();
    // Text and bar move together, only when the whole percentage changes: going from 12.2 to 12.8
    // leaves both as they are.
    if (shown != curAttackPowerPercent) {
        curAttackPowerPercent = shown;
        SetText(attackPowerPerText, std::to_string(shown) + "%");
        if (bar)
            bar->SetValue(part);
    }
    if (paramStateImage)
        paramStateImage->SetEnabled(part == 0);
}

// Growing child.

void GrowingChildPanel::Describe(Engine::TypeBuilder<GrowingChildPanel>& type)
{
    type.Field("bar", &GrowingChildPanel::bar);
    type.Field("progressTextUI", &GrowingChildPanel::progressTextUI);
    type.Field("growingIcon", &GrowingChildPanel::growingIcon);
}

// The growing child's experience as a part of what its next stage needs, held between 0 and 1: 150
// of 100 gives 1. Without a child or its parameters the part is 0.
float GrowingChildPanel::GrowthPart()
{
    const std::shared_ptr<FamilyManager::FamilyMemberData> child = FamilyManager::Instance()->GrowingChild();
    if (!child)
        return 0;
    const FamilyManager::FamilyMemberParams* params = child->Params();
    if (!params)
        return 0;
    return Engine::Clamp(Part(child->experience, params->LevelUpExperience()), 0.0f, 1.0f);
}

void GrowingChildPanel::OnInitializeUI()
{
    JumpThenRefresh();
    FamilyManager::gotExperienceEvent.Add(this, [this](FamilyManager::FamilyMemberData&, float, float) { Refresh(); });
    // A new stage counts from its own start, so the bar jumps to it, whereas gained experience
    // lets it run.
    FamilyManager::stageUpEvent.Add(this, [this](FamilyManager::FamilyMemberData&) { JumpThenRefresh(); });
    PlayerFamilyController::addFamilyMemberEvent.Add(this, [this](FamilyManager::FamilyMemberData& member) {
        // A spouse is not a growing child, so their arrival leaves the bar alone.
        if (member.role != FamilyManager::FamilyMemberRole::Spouse)
            JumpThenRefresh();
    });
    SaveManager::LoadEndEvent.Add(this, &GrowingChildPanel::Refresh);
}

void GrowingChildPanel::OnDestroy()
{
    FamilyManager::gotExperienceEvent.Remove(this);
    FamilyManager::stageUpEvent.Remove(this);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
}

void GrowingChildPanel::JumpThenRefresh()
{
    // Without a growing child the bar rests at 0 and the panel hides.
    if (bar)
        bar->SetValueInstantly(GrowthPart());
    Refresh();
}

void GrowingChildPanel::Refresh()
{
    const std::shared_ptr<FamilyManager::FamilyMemberData> child = FamilyManager::Instance()->GrowingChild();
    // The pointer's truth value decides visibility. The handlers stay registered while the panel
    // is hidden, so the next child shows it again.
    if (Object().ActiveSelf() != static_cast<bool>(child))
        Object().SetActive(static_cast<bool>(child));
    if (!child)
        return;
    if (growingIcon) {
        const std::string sprite = UIManager::Instance()->GetChildSprite(child->role, child->genderType);
        if (growingIcon->SpriteName() != sprite)
            growingIcon->SetSpriteName(sprite);
    }
    const float part = GrowthPart();
    if (bar)
        bar->SetValue(part);
    // The fraction is cut off, so 0.996 reads 99% and an unfinished stage does not claim to be
    // complete.
    SetText(progressTextUI, std::to_string(static_cast<int>(part * 100)) + "%");
}

// Action progress.

void ActionProgressBar::Describe(Engine::TypeBuilder<ActionProgressBar>& type)
{
    type.Field("eatActionColor", &ActionProgressBar::eatActionColor);
    type.Field("drinkActionColor", &ActionProgressBar::drinkActionColor);
    type.Field("bar", &ActionProgressBar::bar);
}

void ActionProgressBar::OnInitializeUI()
{
    PlayerSpawner::spawnPlayerEvent.Add(this, &ActionProgressBar::OnSpawnPlayer);
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
    // The bar starts empty and hidden; OnStartCommand reveals it.
    if (bar)
        bar->SetValueInstantly(0);
    ShowBar(false);
}

void ActionProgressBar::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    if (subscribedPlayer) {
        subscribedPlayer->startCommandEvent.Remove(this);
        subscribedPlayer->endCommandEvent.Remove(this);
    }
}

void ActionProgressBar::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> player = Player();
    // Returning early for the same player keeps the command handlers from being added twice.
    if (!player || player == subscribedPlayer)
        return;
    // The handlers leave the former player before the reference is overwritten, since afterwards
    // there would be no way to reach it.
    if (subscribedPlayer) {
        subscribedPlayer->startCommandEvent.Remove(this);
        subscribedPlayer->endCommandEvent.Remove(this);
    }
    subscribedPlayer = player;
    player->startCommandEvent.Add(this, &ActionProgressBar::OnStartCommand);
    player->endCommandEvent.Add(this, &ActionProgressBar::OnEndCommand);
}

void ActionProgressBar::ShowBar(bool shown)
{
    if (bar && bar->Object().ActiveSelf() != shown)
        bar->Object().SetActive(shown);
}

void ActionProgressBar::OnStartCommand(CommandBase* command)
{
    // A command that has started but is not executing shows no bar.
    if (!command || !command->IsExecuting() || !bar)
        return;
    ShowBar(true);
    // The progress of the last command is cleared here, and OnFrame fills the bar from the next
    // frame on.
    bar->SetValueInstantly(0);
    // Eating has its own colour; whatever else is executing gets the drinking colour.
    if (bar->MainFillImage())
        bar->MainFillImage()->colour = command->CommandId() == ::CommandId::Eat ? eatActionColor : drinkActionColor;
}

void ActionProgressBar::OnEndCommand(CommandBase*)
{
    if (!ActionProgressBarShown(bar))
        return;
    bar->SetValueInstantly(0);
    ShowBar(false);
}

// Progress is read from the command frame by frame. The raw pointer is fetched anew each time and
// not stored, so it cannot outlast the command between frames.
void ActionProgressBar::OnFrame()
{
    const Engine::Ref<PlayerBrain> player = Player();
    const CommandBase* command = player ? player->CurCommand() : nullptr;
    if (command && command->IsExecuting() && bar)
        bar->SetValueInstantly(command->GetExecutedTimePart());
}

// Stealth.

void InvisibilityIcon::Describe(Engine::TypeBuilder<InvisibilityIcon>& type)
{
    type.Field("iconGO", &InvisibilityIcon::iconGO);
}

void InvisibilityIcon::OnCreate()
{
    // The first child takes the place of an icon set through the described field; without children
    // that field is kept.
    if (Transform().ChildCount() > 0)
        iconGO = Engine::Ref<Engine::Object>(&Transform().GetChild(0).Object());
}

void InvisibilityIcon::OnFrame()
{
    const Engine::Ref<PlayerBrain> player = Player();
    // Without a player or its combat component the icon stays as it was.
    if (!iconGO || !player || !player->PlayerCombat())
        return;
    const bool hidden = player->PlayerCombat()->IsInvisibilityActive();
    // The object is switched only when the state differs, not on each frame.
    if (iconGO->ActiveSelf() != hidden)
        iconGO->SetActive(hidden);
}
