#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/System/Managers/CoinsData.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/ManagerBase.h"
#include "Game/System/Other/FloatPBS.h"

/// Every tuning number of the player cat and its saved state: needs, sleep timer, level and
/// experience, coins and the coin-spawn bookkeeping, gender and deaths. It applies the modifiers of
/// the current skin, the planted vegetables and the farm super bonuses, and owns the rules for
/// changing the coin balance and adding experience.
class VegetableBehaviour;

class PlayerManager final : public ManagerBase<PlayerManager> {
public:
    /// How the cat moves on ground of one tag; a switched-off behaviour reads as neutral.
    struct SurfaceTag {
        static void Describe(Engine::TypeBuilder<SurfaceTag>& type);

        float AlignMaxAngle() const { return align ? alignMaxAngle : 0; }
        float SlideAngleMinimum() const;
        float SlideSpeed() const { return slide ? slideSpeed : 0; }
        float SlowingPart() const { return slowing ? slowingPart : 0; }

        std::string tag;
        bool align = false;
        float alignMaxAngle = 0; ///< Degrees.
        bool slide = false;
        float slideAngleMinimum = 0; ///< Degrees between the surface normal and up.
        float slideSpeed = 0;        ///< Units per second.
        bool slowing = false;
        float slowingPart = 0; ///< 0..1.
    };

    using CoinsUpdateHandler = void(int coinsInc);
    using ExperienceUpdateHandler = void(float experience, int levelUps);

    static inline Engine::Event<int> coinsChangeEvent;
    static inline Engine::Event<int> notRewardedChangeCoinsEvent;
    /// The change of levelExperience before any level-up subtraction, and the number of level-ups.
    static inline Engine::Event<float, int> experienceUpdateEvent;
    static inline Engine::Event<> levelChangeEvent;
    static inline Engine::Event<> changeHealthMaximum;

    static void Describe(Engine::TypeBuilder<PlayerManager>& type);

    float MoveSpeedBonusPerc() const;
    float SpeedMinimum() const { return WithMoveBonus(speedMinimum); }
    float SpeedMedium() const { return WithMoveBonus(speedMedium); }
    float SpeedMaximum() const { return WithMoveBonus(speedMaximum); }
    float SpeedBackward() const { return WithMoveBonus(speedBackward); }
    float SpeedAcceleration() const { return WithMoveBonus(speedAcceleration); }
    float OriginalSpeedMedium() const { return speedMedium; }
    float OriginalSpeedMaximum() const { return speedMaximum; }
    float GetOriginalSpeedMedium() const { return speedMedium; }
    void SetCheatMediumSpeed(float newMediumSpeed) { speedMedium = newMediumSpeed; }

    float MovementLimit() const { return movementLimit; }
    float RotationSpeed() const { return rotationSpeed; }
    float EatDrinkRotationSpeed() const { return eatDrinkRotationSpeed; }
    float JumpSpeedBoost() const { return jumpSpeedBoost; }
    float JumpFrequency() const { return jumpFrequency; }
    float Gravity() const { return gravity; }
    const std::vector<SurfaceTag>& SurfaceTags() const { return surfaceTags; }
    float SwitchToSittingTime() const { return switchToSittingTime; }
    float SwitchToRestTime() const { return switchToRestTime; }
    float GraphicRotLerp() const { return graphicRotLerp; }
    float GraphicAlignLerp() const { return graphicAlignLerp; }
    float SpeedLimitStartingDistance() const { return speedLimitStartingDistance; }
    float SpeedLimitFinalDistance() const { return speedLimitFinalDistance; }
    bool UseRaycastToCheckObstacles() const { return useRaycastToCheckObstacles; }
    float MaxDistancePursuitAssistance() const { return maxDistancePursuitAssistance; }
    float MinDistancePursuitAssistance() const { return minDistancePursuitAssistance; }
    float MaxDistAnglePursuitAssistance() const { return maxDistAnglePursuitAssistance; }
    float MinDistAnglePursuitAssistance() const { return minDistAnglePursuitAssistance; }
    float SatietyHitFallPerc() const { return satietyHitFall; }
    float ThirstHitFallPerc() const { return thirstHitFall; }
    float HealHealth() const { return healHealth; }
    float HitFrequency() const { return hitFrequency; }
    float HitSlowTime() const { return hitSlowTime; }
    float HitSlowSpeed() const { return hitSlowSpeed; }
    float MinAngleTurnByAttack() const { return minAngleTurnByAttack; }
    float MaxDistanceToObserving() const { return maxDistanceToObserving; }
    int EnemyFieldOfViewCount() const { return enemyFieldOfViewCount; }
    const PlayerCombat::AggressionZoneAngles& PursuitZoneAngles() const { return pursuitZoneAngles; }
    const PlayerCombat::AggressionZoneAngles& EscapeZoneAngles() const { return escapeZoneAngles; }
    PlayerCombat::InvisibilityAbility& Invisibility() { return invisibility; }
    const PlayerCombat::InvisibilityAbility& Invisibility() const { return invisibility; }
    float MaxAngleToAttack() const { return maxAngleToAttack; }
    float MaxDistanceToAttack() const { return maxDistanceToAttack; }
    float AngleWeight() const { return angleWeight; }
    float DistanceWeight() const { return distanceWeight; }
    float LevelUpExperience() const { return levelUpExperience; }
    float ThirstExperience() const { return thirstExperience; }
    float PlantExperience() const { return plantExperience; }
    int CoinValue() const { return coinValue; }
    float TimeToManualSleepSec() const { return timeToManualSleepSec; }
    float SleepBlockingTime() const { return sleepBlockingTime; }
    float SleepUnblockingTime() const { return sleepUnblockingTime; }

    /// The size of the spawned cat's navigation obstacle; 0 while no cat exists.
    float ObstacleValue() const;
    /// Upward jump speed with the skin and boots bonuses, within 0..jumpPowerLimit.
    float JumpPower() const;
    /// Seconds between two sleeps.
    float SleepFrequency() const { return sleepFrequency * 60.0f; }
    float HealthMaximum() const;
    float SatietyMaximum() const { return satiety; }
    float ThirstMaximum() const { return thirst; }
    float EatingDuration() const;
    float DrinkingDuration() const;
    /// Health lost per second while starving.
    float HealthFall() const { return healthFall / 100.0f * HealthMaximum(); }
    float SatietyFall() const;
    float ThirstFall() const;
    /// Segments of the thirst panel; 1 while no panel exists.
    int CountThirstObjs() const;
    /// Thirst of one segment.
    float ThirstEffect() const { return thirst / static_cast<float>(CountThirstObjs()); }
    bool HaveThirst() const { return thirst - thirstCurrent >= ThirstEffect(); }
    bool ThirstIsMaximum() const { return thirstCurrent == thirst; }
    /// Whole segments missing.
    int ThirstParts() const;
    float GetDrinkTimeNeeded(int thirstParts) const { return DrinkingDuration() * static_cast<float>(thirstParts); }
    bool CanHeal() const;
    float TimeToFullHeal() const { return 100.0f / healHealth; }
    float HitRegistrationAnimNormalizedTime() const { return hitRegistrationAnimPerc / 100.0f; }
    float HitPower() const;
    int Level() const { return level; }
    /// Kept within 0..maxLevel; raises levelChangeEvent.
    void SetLevel(int value);
    float ExperienceBonusPerc() const { return 0; }
    int CurCoins() const { return curCoins->CoinsCount(); }
    void SetCurCoins(int value) { curCoins->SetCoinsCount(value); }
    int AllCollectedCoins() const { return allCollectedCoins; }
    void SetAllCollectedCoins(int value) { allCollectedCoins = value; }
    float CalculcatePBF(float value, float pbf) const;

    /// Moves the balance by coinsInc, never below 0; gains count into AllCollectedCoins. Both events
    /// carry the requested change, even when the balance was floored.
    void ChangeCoins(int coinsInc, bool isRewardedCoins);
    /// Adds the nearest whole number of points (halves to even) and levels up every
    /// levelUpExperience points; at maxLevel the bar fills but does not overflow.
    void AddExperience(float experience);
    /// Keeps the health fraction when the maximum changes; the first call only records the maximum.
    void UpdateHealthMaximum();

    float curSpeed = 0; ///< Signed, written by the movement every frame.
    float healthCurrent = 100;
    float satietyCurrent = 100;
    float thirstCurrent = 100;
    float sleepTimer = 0; ///< Seconds until the cat must sleep.
    bool isSleeping = false;
    int level = 0;
    float levelExperience = 0; ///< Gathered within the current level.
    std::shared_ptr<CoinsData> curCoins = std::make_shared<CoinsData>();
    int coinsOnSpawnPoints = 0;
    std::int64_t lastCoinSpawnTime = 0; ///< Device seconds of the last coin spawn; 0 before the first.
    FamilyManager::GenderType gender = FamilyManager::GenderType::Male;
    int deathsCount = 0;

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    void OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable);
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& familyMember);
    bool InCombat() const;
    bool IsInvisible() const { return invisibility.IsActive(); }
    float WithMoveBonus(float speed) const { return speed + speed / 100.0f * MoveSpeedBonusPerc(); }
    void OnCoinsValidateFailed() { coinsChangeEvent(0); }
    bool IsBootsWalkersActive() const;
    int PlantedCount(int vegetableType) const;
    int CurrentSkinId() const;

    float speedMinimum = 10;
    float speedMedium = 20;
    float speedMaximum = 30;
    float speedBackward = -5;
    float speedAcceleration = 10;
    float movementLimit = 50;
    float rotationSpeed = 100;
    float eatDrinkRotationSpeed = 120;
    float jumpPower = 70;
    float jumpPowerLimit = 100;
    float jumpSpeedBoost = 10;
    float jumpFrequency = 0.3f;
    float gravity = 130;
    std::vector<SurfaceTag> surfaceTags;
    float switchToSittingTime = 4;
    float switchToRestTime = 6;
    float graphicRotLerp = 300;
    float graphicAlignLerp = 10;
    float speedLimitStartingDistance = 30;
    float speedLimitFinalDistance = 5;
    bool useRaycastToCheckObstacles = true;
    float maxDistancePursuitAssistance = 50;
    float minDistancePursuitAssistance = 10;
    float maxDistAnglePursuitAssistance = 25;
    float minDistAnglePursuitAssistance = 50;

    float sleepFrequency = 13; ///< Minutes.
    FloatPBS health;
    float prevHealthMaximum = 0;
    float satiety = 100;
    float thirst = 100;
    float eatingDuration = 1;
    float drinkingDuration = 1;

    float healthFall = 1;
    float satietyFall = 1;
    float thirstFall = 1;
    float satietyHitFall = 0.5f;
    float thirstHitFall = 0.5f;
    float healHealth = 1;
    float healMinSatiety = 10;
    float healSatietyFallMod = 10;
    float thirstSatietyFallMod = 10;
    float fightThirstSatietyFallMod = 10;

    float hitFrequency = 1;
    float hitRegistrationAnimPerc = 30;
    FloatPBS hitPower;
    float hitSlowTime = 0.5f;
    float hitSlowSpeed = 50;
    float minAngleTurnByAttack = 30;
    float maxDistanceToObserving = 40;
    int enemyFieldOfViewCount = 2;
    PlayerCombat::AggressionZoneAngles pursuitZoneAngles;
    PlayerCombat::AggressionZoneAngles escapeZoneAngles;
    PlayerCombat::InvisibilityAbility invisibility; ///< The cat's one stealth ability; not saved.
    float maxAngleToAttack = 0;
    float maxDistanceToAttack = 0;
    float angleWeight = 0;
    float distanceWeight = 0;

    int maxLevel = 300;
    float levelUpExperience = 1000;
    float thirstExperience = 10;
    float plantExperience = 100;
    int allCollectedCoins = 0;
    int coinValue = 1;
    float timeToManualSleepSec = 20;
    float sleepBlockingTime = 0.18f;
    float sleepUnblockingTime = 1.5f;
};
