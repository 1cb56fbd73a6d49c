/*
 * Describes the player's tuning and saved state to the engine and works out the effective stats
 * from them. A stat getter starts from a base value and adds what the current skin, the planted
 * vegetables, the boots bonus, combat or stealth contribute, asking the other managers anew on
 * each call, so a changed skin or bed shows at once. Maximum health also needs a memory:
 * UpdateHealthMaximum compares it with the last recorded value and rescales current health. That
 * runs on a skin change, a planted pumpkin, a new family member or a level gained in
 * AddExperience.
 */
#include "Game/System/Managers/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Attributes/SeparatorAttribute.h"
#include "Game/Kestrum/Utils/CalculationsHelpUtils.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/UI/HUD/PlayerThirstPanel.h"

namespace {
// Unit marks for the fields below, which match how the code reads the numbers: percents are
// divided by 100 where they are applied, and the minutes of sleepFrequency are multiplied by 60 in
// OnInit.
const PostfixAttribute percents {PostfixAttribute::Id::Percents};
const PostfixAttribute seconds {PostfixAttribute::Id::Seconds};
const PostfixAttribute minutes {PostfixAttribute::Id::Minutes};
const PostfixAttribute pbs {PostfixAttribute::Id::PBS};

/// p percent of whole.
float Percent(float p, float whole) { return Kestrum::CalculationsHelpUtils::CalculateProp(whole, p, 100); }

using Skin = SkinManager::SkinId;
} // namespace

void PlayerManager::SurfaceTag::Describe(Engine::TypeBuilder<SurfaceTag>& type)
{
    type.Field("tag", &SurfaceTag::tag);
    type.Field("align", &SurfaceTag::align);
    type.Field("alignMaxAngle", &SurfaceTag::alignMaxAngle);
    type.Field("slide", &SurfaceTag::slide);
    type.Field("slideAngleMinimum", &SurfaceTag::slideAngleMinimum);
    type.Field("slideSpeed", &SurfaceTag::slideSpeed);
    type.Field("slowing", &SurfaceTag::slowing);
    type.Field("slowingPart", &SurfaceTag::slowingPart);
}

// A surface that does not slide reports the largest float, an angle no slope reaches, so a caller
// can compare angles without testing slide first.
float PlayerManager::SurfaceTag::SlideAngleMinimum() const
{
    return slide ? slideAngleMinimum : std::numeric_limits<float>::max();
}

void PlayerManager::Describe(Engine::TypeBuilder<PlayerManager>& type)
{
    Engine::TypeOf<FamilyManager>(); // names the gender type
    const SaveAttribute save;
    const ReadonlyInspectorAttribute readonly;
    type.Field("curSpeed", &PlayerManager::curSpeed, readonly);
    type.Field("speedMinimum", &PlayerManager::speedMinimum);
    type.Field("speedMedium", &PlayerManager::speedMedium);
    type.Field("speedMaximum", &PlayerManager::speedMaximum);
    type.Field("speedBackward", &PlayerManager::speedBackward);
    type.Field("speedAcceleration", &PlayerManager::speedAcceleration);
    type.Field("movementLimit", &PlayerManager::movementLimit);
    type.Field("rotationSpeed", &PlayerManager::rotationSpeed);
    type.Field("eatDrinkRotationSpeed", &PlayerManager::eatDrinkRotationSpeed);
    type.Field("jumpPower", &PlayerManager::jumpPower);
    type.Field("jumpPowerLimit", &PlayerManager::jumpPowerLimit);
    type.Field("jumpSpeedBoost", &PlayerManager::jumpSpeedBoost);
    type.Field("jumpFrequency", &PlayerManager::jumpFrequency, seconds);
    type.Field("gravity", &PlayerManager::gravity);
    type.Field("surfaceTags", &PlayerManager::surfaceTags);
    type.Field("switchToSittingTime", &PlayerManager::switchToSittingTime, seconds);
    type.Field("switchToRestTime", &PlayerManager::switchToRestTime, seconds);
    type.Field("graphicRotLerp", &PlayerManager::graphicRotLerp);
    type.Field("graphicAlignLerp", &PlayerManager::graphicAlignLerp);
    // The heading reads "Speed limit during pursuit".
    type.Field("speedLimitStartingDistance", &PlayerManager::speedLimitStartingDistance,
        SeparatorAttribute {"Ограничение скорости при преследовании"});
    type.Field("speedLimitFinalDistance", &PlayerManager::speedLimitFinalDistance);
    // The heading reads "Navigation help during pursuit".
    type.Field("useRaycastToCheckObstacles", &PlayerManager::useRaycastToCheckObstacles,
        SeparatorAttribute {"Помощь в навигации при преследовании"});
    type.Field("maxDistancePursuitAssistance", &PlayerManager::maxDistancePursuitAssistance);
    type.Field("minDistancePursuitAssistance", &PlayerManager::minDistancePursuitAssistance);
    type.Field("maxDistAnglePursuitAssistance", &PlayerManager::maxDistAnglePursuitAssistance);
    type.Field("minDistAnglePursuitAssistance", &PlayerManager::minDistAnglePursuitAssistance);

    type.Field("sleepFrequency", &PlayerManager::sleepFrequency, minutes);
    type.Field("health", &PlayerManager::health, pbs);
    type.Field("prevHealthMaximum", &PlayerManager::prevHealthMaximum);
    type.Field("satiety", &PlayerManager::satiety);
    type.Field("thirst", &PlayerManager::thirst);
    type.Field("eatingDuration", &PlayerManager::eatingDuration, seconds);
    type.Field("drinkingDuration", &PlayerManager::drinkingDuration, seconds);
    // The current values and the sleep state are saved; the full amounts above are tuning and are
    // not.
    type.Field("healthCurrent", &PlayerManager::healthCurrent, save);
    type.Field("satietyCurrent", &PlayerManager::satietyCurrent, save);
    type.Field("thirstCurrent", &PlayerManager::thirstCurrent, save);
    type.Field("sleepTimer", &PlayerManager::sleepTimer, save);
    type.Field("isSleeping", &PlayerManager::isSleeping, save);

    type.Field("healthFall", &PlayerManager::healthFall, percents);
    type.Field("satietyFall", &PlayerManager::satietyFall);
    type.Field("thirstFall", &PlayerManager::thirstFall);
    type.Field("satietyHitFall", &PlayerManager::satietyHitFall, percents);
    type.Field("thirstHitFall", &PlayerManager::thirstHitFall, percents);
    type.Field("healHealth", &PlayerManager::healHealth, percents);
    type.Field("healMinSatiety", &PlayerManager::healMinSatiety, percents);
    type.Field("healSatietyFallMod", &PlayerManager::healSatietyFallMod, percents);
    type.Field("thirstSatietyFallMod", &PlayerManager::thirstSatietyFallMod, percents);
    type.Field("fightThirstSatietyFallMod", &PlayerManager::fightThirstSatietyFallMod, percents);

    type.Field("hitFrequency", &PlayerManager::hitFrequency, seconds);
    type.Field("hitRegistrationAnimPerc", &PlayerManager::hitRegistrationAnimPerc, percents);
    type.Field("hitPower", &PlayerManager::hitPower, pbs);
    type.Field("hitSlowTime", &PlayerManager::hitSlowTime, seconds);
    type.Field("hitSlowSpeed", &PlayerManager::hitSlowSpeed);
    type.Field("minAngleTurnByAttack", &PlayerManager::minAngleTurnByAttack);
    type.Field("maxDistanceToObserving", &PlayerManager::maxDistanceToObserving);
    type.Field("enemyFieldOfViewCount", &PlayerManager::enemyFieldOfViewCount);
    type.Field("pursuitZoneAngles", &PlayerManager::pursuitZoneAngles);
    type.Field("escapeZoneAngles", &PlayerManager::escapeZoneAngles);
    type.Field("invisibility", &PlayerManager::invisibility);
    // The heading reads "The principle of an intuitively clear choice of attack target".
    type.Field("maxAngleToAttack", &PlayerManager::maxAngleToAttack,
        SeparatorAttribute {"Принцип интуитивно понятного выбора цели для атаки"});
    type.Field("maxDistanceToAttack", &PlayerManager::maxDistanceToAttack);
    type.Field("angleWeight", &PlayerManager::angleWeight);
    type.Field("distanceWeight", &PlayerManager::distanceWeight);
    type.Field("pursuitZoneAngles", &PlayerManager::pursuitZoneAngles);
    type.Field("escapeZoneAngles", &PlayerManager::escapeZoneAngles);
    type.Field("invisibility", &PlayerManager::invisibility);

    type.Field("maxLevel", &PlayerManager::maxLevel);
    type.Field("level", &PlayerManager::level, save);
    type.Field("levelExperience", &PlayerManager::levelExperience, save);
    type.Field("levelUpExperience", &PlayerManager::levelUpExperience);
    type.Field("thirstExperience", &PlayerManager::thirstExperience);
    type.Field("plantExperience", &PlayerManager::plantExperience);
    type.Field("curCoins", &PlayerManager::curCoins, save);
    type.Property("AllCollectedCoins", &PlayerManager::AllCollectedCoins, &PlayerManager::SetAllCollectedCoins, save);
    type.Field("coinsOnSpawnPoints", &PlayerManager::coinsOnSpawnPoints, save);
    type.Field("lastCoinSpawnTime", &PlayerManager::lastCoinSpawnTime, save);
    type.Field("coinValue", &PlayerManager::coinValue);
    type.Field("gender", &PlayerManager::gender, save);
    type.Field("deathsCount", &PlayerManager::deathsCount, save);
    type.Field("timeToManualSleepSec", &PlayerManager::timeToManualSleepSec, seconds);
    type.Field("sleepBlockingTime", &PlayerManager::sleepBlockingTime);
    type.Field("sleepUnblockingTime", &PlayerManager::sleepUnblockingTime);
}

void PlayerManager::OnInit()
{
    // The handlers are added before the early return below, so they are in place for a loaded game
    // as well as a new one.
    CoinsData::coinsValidateFailedEvent.Add(this, &PlayerManager::OnCoinsValidateFailed);
    VegetableBehaviour::plantEvent.Add(this, &PlayerManager::OnVegetablePlant);
    SkinManager::currentSkinChangedEvent.Add(this, &PlayerManager::UpdateHealthMaximum);
    PlayerFamilyController::addFamilyMemberEvent.Add(this, &PlayerManager::OnAddFamilyMember);
    // With save data loaded the vitals keep their values, since they are saved fields; filling
    // them here would undo the player's progress. The lines below give a new game full bars.
    if (SaveManager::Instance()->IsDataLoaded())
        return;
    // HealthMaximum asks other managers, which their Instance initialises on demand, so this does
    // not depend on the order in which the managers are enabled.
    healthCurrent = HealthMaximum();
    satietyCurrent = satiety;
    thirstCurrent = thirst;
    // sleepFrequency is in minutes and the timer in seconds, so 10 minutes become 600.
    sleepTimer = sleepFrequency * 60.0f;
}

// The events are static and can outlive this object, so each Add in OnInit has its Remove here; a
// new handler needs both.
void PlayerManager::OnDestroy()
{
    CoinsData::coinsValidateFailedEvent.Remove(this, &PlayerManager::OnCoinsValidateFailed);
    VegetableBehaviour::plantEvent.Remove(this, &PlayerManager::OnVegetablePlant);
    SkinManager::currentSkinChangedEvent.Remove(this, &PlayerManager::UpdateHealthMaximum);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this, &PlayerManager::OnAddFamilyMember);
}

void PlayerManager::OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable)
{
    // Pumpkins are the one vegetable HealthMaximum counts, so planting another kind changes
    // nothing here. A missing vegetable or one without data is ignored.
    const std::shared_ptr<VegetableManager::VegetableData> data = vegetable ? vegetable->VegetableData() : nullptr;
    if (data && data->vegetableParams.type == VegetableManager::VegetableType::Pumpkin)
        UpdateHealthMaximum();
}

void PlayerManager::OnAddFamilyMember(FamilyManager::FamilyMemberData&)
{
    // Burmilla is the one skin whose health bonus depends on the family size; for the others a new
    // member leaves the maximum as it was.
    if (static_cast<Skin>(CurrentSkinId()) == Skin::Burmilla)
        UpdateHealthMaximum();
}

// False without a spawned player or a combat component, so the fall rates can be asked for before
// the player exists.
bool PlayerManager::InCombat() const
{
    if (!PlayerSpawner::IsPlayerSpawned())
        return false;
    const Engine::Ref<PlayerCombat> combat = PlayerSpawner::PlayerInstance()->PlayerCombat();
    return combat && combat->InCombat();
}

// The player's horizontal reach as a navigation obstacle; 0 without a spawned player, its movement
// component or an obstacle.
float PlayerManager::ObstacleValue() const
{
    if (!PlayerSpawner::IsPlayerSpawned())
        return 0;
    const Engine::Ref<PlayerMovement> movement = PlayerSpawner::PlayerInstance()->PlayerMovement();
    const Engine::Ref<Engine::NavMeshObstacle> obstacle = movement ? movement->NavMeshObstacle() : nullptr;
    if (!obstacle)
        return 0;
    if (obstacle->Shape() == Engine::NavObstacleShape::Capsule)
        return obstacle->Radius();
    // Half the longer horizontal side, with the height left out: a box of 0.4 by 0.6 by 1.0 (x, y,
    // z) gives 0.5.
    const Engine::Vector3 size = obstacle->Size();
    return std::max(size.x, size.z) / 2.0f;
}

int PlayerManager::CountThirstObjs() const
{
    const Engine::Ref<PlayerThirstPanel> panel = PlayerThirstPanel::Instance();
    // A panel without segments reports 0; the division takes at least one part.
    return panel ? std::max(1, panel->ThirstObjsCount()) : 1;
}

// Handed out as int, so the methods here cast it back to Skin before comparing.
int PlayerManager::CurrentSkinId() const { return static_cast<int>(SkinManager::Instance()->CurrentSkin().id); }

// Active means permanent or with time left on the timer; a list without a record for the boots
// counts as inactive.
bool PlayerManager::IsBootsWalkersActive() const
{
    for (const auto& bonus : FarmResidentManager::Instance()->SuperBonusesData())
        if (bonus->id == SuperBonus::Id::BootsWalkers)
            return bonus->IsActive();
    return false;
}

int PlayerManager::PlantedCount(int vegetableType) const
{
    int count = 0;
    // A bed counts when it both has the type and is planted, so an empty bed prepared for carrots
    // adds nothing.
    for (const auto& bed : VegetableManager::Instance()->vegetablesData)
        if (static_cast<int>(bed->type) == vegetableType && bed->isPlanted)
            ++count;
    return count;
}

// The result is a percentage, not a speed, and its parts add up instead of compounding. With the
// boots at 15 and two carrots at 5 each it is 25, and a skin bonus of 10 makes it 35.
float PlayerManager::MoveSpeedBonusPerc() const
{
    const FarmResidentManager& farm = *FarmResidentManager::Instance();
    const SkinManager& skins = *SkinManager::Instance();
    float bonus = IsBootsWalkersActive() ? farm.BootsSpeedBonus() : 0;
    bonus += VegetableManager::Instance()->CarrotMoveSpeedBonus()
        * static_cast<float>(PlantedCount(static_cast<int>(VegetableManager::VegetableType::Carrot)));
    switch (static_cast<Skin>(CurrentSkinId())) {
    case Skin::Abyssinian:
        return bonus + skins.AbyssinianMoveSpeedBonus();
    case Skin::Egyptian:
        return bonus + skins.EgyptianMoveSpeedBonus();
    case Skin::Bengal:
        return bonus + skins.BengalMoveSpeedBonus();
    default:
        return bonus;
    }
}

// The bonuses are units of jump power, not percent, and the limit applies to the sum: a power of 8
// with boots adding 10 and a limit of 15 gives 15.
float PlayerManager::JumpPower() const
{
    float power = jumpPower;
    if (static_cast<Skin>(CurrentSkinId()) == Skin::Egyptian)
        power += SkinManager::Instance()->EgyptianJumpPowerBonus();
    if (IsBootsWalkersActive())
        power += FarmResidentManager::Instance()->BootsJumpPowerBonus();
    return Engine::Clamp(power, 0.0f, jumpPowerLimit);
}

float PlayerManager::HealthMaximum() const
{
    const float base = health.GetValue(level, 1);
    const SkinManager& skins = *SkinManager::Instance();
    float skinPercent = 0;
    switch (static_cast<Skin>(CurrentSkinId())) {
    case Skin::Russian:
        skinPercent = skins.RussianMaxHealthBonus();
        break;
    case Skin::Mainecoon:
        skinPercent = skins.MainecoonMaxHealthBonus();
        break;
    case Skin::Burmilla:
        // The 1 counts the player as part of the family, so a bonus of 2 percent with three
        // members gives 8 percent, and a cat without family still gets 2.
        skinPercent = skins.BurmillaHealthByFamilyCountBonus()
            * static_cast<float>(1 + FamilyManager::Instance()->family.size());
        break;
    case Skin::Alien:
        skinPercent = skins.AlienMaxHealthBonus();
        break;
    default:
        break;
    }
    const float pumpkins = static_cast<float>(PlantedCount(static_cast<int>(VegetableManager::VegetableType::Pumpkin)));
    // Skin and pumpkin percentages are both taken from the base, so neither enlarges the other. A
    // base of 200 with a 10 percent skin and three pumpkins at 5 percent gives 20 + 200 + 30 =
    // 250.
    return Percent(skinPercent, base)
        + (base + base / 100.0f * (VegetableManager::Instance()->PumpkinHealthBonus() * pumpkins));
}

float PlayerManager::HitPower() const
{
    const float base = hitPower.GetValue(level, 1);
    const SkinManager& skins = *SkinManager::Instance();
    // Read once, so the Bombay bonus and the stealth branch below work from the same answer.
    const bool invisible = IsInvisible();
    float skinPercent = 0;
    switch (static_cast<Skin>(CurrentSkinId())) {
    case Skin::Siamese:
        // The bonus needs the health fraction strictly below the threshold: with a part of 0.5, 49
        // of 100 health earns it and 50 does not.
        if (healthCurrent / HealthMaximum() < skins.SiameseHealthPart())
            skinPercent = skins.SiameseHitPowerBonus();
        break;
    case Skin::Bengal:
        skinPercent = skins.BengalHitPowerBonus();
        break;
    case Skin::Alien:
        skinPercent = skins.AlienHitPowerBonus();
        break;
    case Skin::Bombay:
        if (invisible)
            skinPercent = skins.BombayStealthHitPowerBonus();
        break;
    default:
        break;
    }
    // Beets count only in stealth.
    if (invisible) {
        const float beets = static_cast<float>(PlantedCount(static_cast<int>(VegetableManager::VegetableType::Beet)));
        const float vegetablePart = Percent(VegetableManager::Instance()->BeetHitPowerBonus() * beets, base);
        // The multiplier covers the whole sum, so it enlarges the bonuses as well. A base of 50, a
        // skin bonus of 20 percent and two beets at 10 percent give 50 + 10 + 10 = 70, which a
        // multiplier of 2 turns into 140.
        return (base + Percent(skinPercent, base) + vegetablePart) * invisibility.InvisibilityAttackPowerMulty();
    }
    return base + Percent(skinPercent, base);
}

float PlayerManager::EatingDuration() const
{
    // The bonus raises the speed, so it divides the time: 25 percent turns 5 seconds into 4, not
    // into 3.75.
    if (static_cast<Skin>(CurrentSkinId()) == Skin::Pixibob)
        return eatingDuration / (1 + SkinManager::Instance()->PixibobEatingSpeedBonus() / 100.0f);
    return eatingDuration;
}

float PlayerManager::DrinkingDuration() const
{
    // A speed bonus divides here just as it does in EatingDuration.
    if (static_cast<Skin>(CurrentSkinId()) == Skin::Egyptian)
        return drinkingDuration / (1 + SkinManager::Instance()->EgyptianDrinkSpeedBonus() / 100.0f);
    return drinkingDuration;
}

// The surcharges for combat, healing and empty thirst are each taken from the basic rate, so their
// order does not matter, while the Abyssinian saving is taken from the total and has to come last.
// A basic 2 with 50 percent for combat and 50 for healing makes 4; a saving of 25 percent leaves
// 3.
float PlayerManager::SatietyFall() const
{
    float fall = satietyFall;
    if (InCombat())
        fall += satietyFall * fightThirstSatietyFallMod / 100.0f;
    // The surcharge follows CanHeal, so it ends once health is full or satiety has dropped to the
    // healing threshold.
    if (CanHeal())
        fall += satietyFall * healSatietyFallMod / 100.0f;
    // Applies at exactly 0; thirst that is merely low adds nothing.
    if (thirstCurrent == 0)
        fall += satietyFall * thirstSatietyFallMod / 100.0f;
    if (static_cast<Skin>(CurrentSkinId()) == Skin::Abyssinian)
        fall -= Percent(SkinManager::Instance()->AbyssinianThirstAndSatietyBonus(), fall);
    return fall;
}

float PlayerManager::ThirstFall() const
{
    float fall = thirstFall;
    if (InCombat())
        fall += thirstFall * fightThirstSatietyFallMod / 100.0f;
    float result = fall;
    if (static_cast<Skin>(CurrentSkinId()) == Skin::Abyssinian)
        result -= Percent(SkinManager::Instance()->AbyssinianThirstAndSatietyBonus(), fall);
    const float turnips = static_cast<float>(PlantedCount(static_cast<int>(VegetableManager::VegetableType::Turnip)));
    // Both savings are percentages of fall, not of what the other one left, which is why fall is
    // kept beside result. With a fall of 4, a skin saving of 25 percent and two turnips at 5
    // percent, it is 4 - 1 - 0.4 = 2.6.
    return result - Percent(VegetableManager::Instance()->TurnipThirstBonus() * turnips, fall);
}

int PlayerManager::ThirstParts() const
{
    // Counts the whole portions of ThirstEffect that fit into the missing thirst and drops the
    // rest: 100 full, 35 left and an effect of 20 give 65 / 20 = 3.25, so 3. Full thirst gives 0.
    return static_cast<int>(std::floor((thirst - thirstCurrent) / ThirstEffect()));
}

bool PlayerManager::CanHeal() const
{
    // Satiety has to be strictly above the threshold: with 100 full and 30 percent, 30 does not
    // heal and 31 does. Full health stops healing whatever the satiety.
    return satietyCurrent > satiety * healMinSatiety / 100.0f && healthCurrent < HealthMaximum();
}

// Raises the event even when the clamped level equals the old one. Health is not rescaled here;
// AddExperience does that after its last level-up.
void PlayerManager::SetLevel(int value)
{
    level = Engine::Clamp(value, 0, maxLevel);
    levelChangeEvent();
}

// Supplies the player's current level to the shared formula.
float PlayerManager::CalculcatePBF(float value, float pbf) const
{
    return Kestrum::CalculationsHelpUtils::CalculcatePBF(value, pbf, level);
}

// A negative amount spends coins. The balance stops at 0, while the events carry the amount asked
// for: 30 coins with -50 leave 0 and report -50.
void PlayerManager::ChangeCoins(int coinsInc, bool isRewardedCoins)
{
    const int balance = curCoins->CoinsCount() + coinsInc;
    curCoins->SetCoinsCount(balance < 0 ? 0 : balance);
    // The lifetime total takes gains alone, so spending does not lower it.
    if (coinsInc > 0)
        allCollectedCoins += coinsInc;
    // The new balance is stored before the events, so a listener that reads it sees the result.
    // Rewarded coins raise this event but not the second one.
    coinsChangeEvent(coinsInc);
    if (!isRewardedCoins)
        notRewardedChangeCoinsEvent(coinsInc);
}

// Adds experience with its percentage bonus, turns full bars into levels and reports the gain once
// at the end.
void PlayerManager::AddExperience(float experience)
{
    // A NaN would stay in the saved bar and an infinite amount would run straight to the top
    // level, so neither is let in. A full bar at the top level has no room left either.
    if (!std::isfinite(experience) || (level == maxLevel && levelExperience == levelUpExperience))
        return;
    if (experience < 0) {
        Engine::Log::Error("negative experience");
        return;
    }
    if (experience == 0)
        return;
    // The gain is rounded to a whole number after the bonus: 15 with 25 percent is 18.75 and
    // counts as 19.
    const float gain = std::nearbyint(experience + experience / 100.0f * ExperienceBonusPerc());
    const float old = levelExperience;
    const float sum = old + gain;
    // Below the top level the sum may exceed the bar, because the loop needs the surplus to pay
    // for levels; at the top it is cut to the bar.
    const float updated = level >= maxLevel ? Engine::Clamp(sum, 0.0f, levelUpExperience) : sum;
    levelExperience = updated;
    // Reached when the gain rounds to 0, as 0.3 without a bonus does; no event is raised then.
    if (updated == old)
        return;
    int levelUps = 0;
    while (level < maxLevel && levelExperience >= levelUpExperience) {
        // The cost is taken off before SetLevel raises its event, so listeners see the remainder.
        // If a level costs 100 throughout, a bar of 80 with a gain of 150 holds 230, which buys
        // two levels and leaves 30.
        levelExperience -= levelUpExperience;
        SetLevel(level + 1);
        ++levelUps;
    }
    // A gain that crosses the top level stops there with the bar at most full.
    if (level >= maxLevel && levelExperience > levelUpExperience)
        levelExperience = levelUpExperience;
    // Once after the loop is enough, since the rescaling depends on the final level, and it
    // precedes the event so that listeners find health up to date.
    if (levelUps > 0)
        UpdateHealthMaximum();
    // Reports the experience gained, not the change of the bar: in the example above 150 with two
    // level-ups, although the bar went from 80 to 30.
    experienceUpdateEvent(updated - old, levelUps);
}

// Keeps the health fraction when the maximum changes: 50 of 100 becomes 75 of 150, so a bonus
// neither heals nor hurts in proportion.
void PlayerManager::UpdateHealthMaximum()
{
    const float maximum = HealthMaximum();
    if (maximum == prevHealthMaximum)
        return;
    // A recorded maximum of 0 means there is nothing to scale from, and dividing by it would ruin
    // the health value; the first call therefore just records the maximum, without an event.
    if (prevHealthMaximum != 0) {
        healthCurrent = healthCurrent / prevHealthMaximum * maximum;
        // Stored before the event, so a listener that calls this method again finds the maximum
        // unchanged and returns at once.
        prevHealthMaximum = maximum;
        changeHealthMaximum();
        return;
    }
    prevHealthMaximum = maximum;
}
