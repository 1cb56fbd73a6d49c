#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector3.h"
#include "Game/System/Managers/ManagerBase.h"

/// The numbers of the cat's family (a spouse and up to three children) and the saved family: the
/// members in the order they joined and one satiety pool that the whole family shares. Children
/// grow through three stages by experience.
class FamilyManager final : public ManagerBase<FamilyManager> {
public:
    enum class FamilyMemberRole {
        FirstStageChild = 0,
        SecondStageChild = 1,
        ThirdStageChild = 2,
        Spouse = 3,
    };
    enum class GenderType {
        Male = 0,
        Female = 1,
    };

    /// The tuning of one role.
    struct FamilyMemberParams {
        static void Describe(Engine::TypeBuilder<FamilyMemberParams>& type);

        FamilyMemberRole Type() const { return type; }
        float HitPowerPerc() const { return hitPower; }
        float SatietyMaximumPerc() const { return satietyMaximum; }
        float ModelScalePerc() const { return modelScale; }
        float ModelYOffset() const { return modelYOffset; }
        Engine::Vector3 WorldPanelOffset() const { return worldPanelOffset; }
        float SpeedLow() const { return speedLow; }
        float SpeedMedium() const { return speedMedium; }
        float StandartIdleChance() const { return standartIdleChance; }
        float StandartIdleMinimum() const { return standartIdleMinimum; }
        float StandartIdleMaximum() const { return standartIdleMaximum; }
        float SittingIdleChance() const { return sittingIdleChance; }
        float SittingIdleMinimum() const { return sittingIdleMinimum; }
        float SittingIdleMaximum() const { return sittingIdleMaximum; }
        float RestIdleChance() const { return restIdleChance; }
        float RestIdleMinimum() const { return restIdleMinimum; }
        float RestIdleMaximum() const { return restIdleMaximum; }
        /// Experience needed to leave this stage.
        float LevelUpExperience() const;

        FamilyMemberRole type = FamilyMemberRole::FirstStageChild;
        float hitPower = 0;       ///< Percent of the cat's hit power.
        float satietyMaximum = 0; ///< Percent of the cat's satiety maximum added to the family's.
        float modelScale = 100;   ///< Percent; also scales attack and eating distances.
        float modelYOffset = 0;
        float levelUpExperiencePerc = 100; ///< Percent of the cat's experience per level.
        std::vector<std::string> needs;    ///< Demands a child of this role may raise.
        Engine::Vector3 worldPanelOffset;
        float speedLow = 5;     ///< Walk-around speed on a very short path.
        float speedMedium = 10; ///< Walk-around speed on a path of walkDistanceMaximum or more.
        float standartIdleChance = 30;
        float standartIdleMinimum = 5;
        float standartIdleMaximum = 10;
        float sittingIdleChance = 30;
        float sittingIdleMinimum = 10;
        float sittingIdleMaximum = 30;
        float restIdleChance = 30;
        float restIdleMinimum = 15;
        float restIdleMaximum = 15;
    };

    /// One saved member of the family.
    struct FamilyMemberData {
        static void Describe(Engine::TypeBuilder<FamilyMemberData>& type);

        /// The parameters of the current role; none when no entry is configured for it.
        const FamilyMemberParams* Params();
        /// Params, or an error that names the role when the entry is missing.
        const FamilyMemberParams& RequireParams();
        bool IsMaxStage() const;
        /// Model scale factor; a growing child moves toward the next stage's scale.
        float CurScalePart();
        /// Hit power factor, grown like the scale.
        float HitPowerPerc();
        float CurHitPower();

        std::string name;
        FamilyMemberRole role = FamilyMemberRole::FirstStageChild;
        GenderType genderType = GenderType::Female;
        float experience = 0; ///< Gathered in the current stage; 0 again at each stage-up.
        float thirst = 0;     ///< Full at FamilyManager::ThirstMaximum.
        std::string curNeed;  ///< A growing child's demand: a food kind or an archetype name.

    private:
        float GrownValue(float FamilyMemberParams::*field);

        /// Cache of the role's entry, as its place in the list; checked against the role on read.
        std::size_t _familyMemberParams = static_cast<std::size_t>(-1);
    };

    using FamilyMemberEventHandler = void(FamilyMemberData& familyMemberData);
    using GotExperienceHandler = void(FamilyMemberData& familyMemberData, float experience, float experiencePercent);

    static inline Engine::Event<FamilyMemberData&> stageUpEvent;
    /// The member, the experience given and the stage progress it brought, in percent of a stage.
    static inline Engine::Event<FamilyMemberData&, float, float> gotExperienceEvent;

    static void Describe(Engine::TypeBuilder<FamilyManager>& type);

    int SpouseLevelNeed() const { return spouseLevelNeed; }
    int ChildLevelNeed() const { return childLevelNeed; }
    int MaxChilds() const { return maxChilds; }
    float DemandCooldown() const { return demandCooldown; }
    float DemandExpMulty() const { return demandExpMulty; }
    float HuntDemandChance() const { return huntDemandChance; }
    float EatDemandChance() const { return eatDemandChance; }
    const std::vector<FamilyMemberParams>& FamilyMembersParams() const { return familyMembersParams; }
    float Acceleration() const { return acceleration; }
    float RotationSpeed() const { return rotationSpeed; }
    float CorneringSlowing() const { return corneringSlowing; }
    float AddSpeedMaximum() const { return addSpeedMaximum; }
    float FollowDistanceMaximum() const { return followDistanceMaximum; }
    float WalkDistanceMaximum() const { return walkDistanceMaximum; }
    float JumpTime() const { return jumpTime; }
    float WalkSpaceMaximum() const { return walkSpaceMaximum; }
    float FollowAvgSpeed() const { return followAvgSpeed; }
    float FollowTimer() const { return followTimer; }
    float FollowPauseTime() const { return followPauseTime; }
    float CounterAttackTimer() const { return counterAttackTimer; }
    float HitFrequency() const { return hitFrequency; }
    float PursuitRadius() const { return pursuitRadius; }
    float AttackRange() const { return attackRange; }
    float PursuitDistanceMaximum() const { return pursuitDistanceMaximum; }
    float PursuitDecceleration() const { return pursuitDecceleration; }
    float EatingDistance() const { return eatingDistance; }
    float ChildEatingExperience() const { return childEatingExperience; }
    float DrinkDistanceFromPlayer() const { return drinkDistanceFromPlayer; }
    float ChildThirstExperience() const { return childThirstExperience; }
    float PlayerThirstExperience() const { return playerThirstExperience; }

    /// Coins for the next child: the base price plus the increase per child already born.
    int ChildCost() const;
    float LevelUpExperience() const;
    float HitRegistrationAnimNormalizedTime() const { return hitRegistrationAnimPerc / 100.0f; }
    float EatingDuration() const;
    float DrinkingDuration() const;
    float ThirstMaximum() const;
    float SatietyFall() const;
    float ThirstFall() const;
    /// Sum of every member's share of the cat's satiety maximum; 0 for an empty family.
    float FamilySatietyMaximum() const;
    /// Not a number for an empty family (0 / 0); never turn it into an integer.
    float SatietyPart() const { return familySatiety / FamilySatietyMaximum(); }
    /// The satiety percentage raised to the next multiple of attackPowerFallStep.
    float AttackPowerPercentFromSatiety() const;

    /// The members that are not the spouse, in family order.
    std::vector<std::shared_ptr<FamilyMemberData>> Childs() const;
    bool HaveChilds() const;
    bool HaveSpouse() const;
    bool HaveFamily() const { return !family.empty(); }
    /// The first member still growing (first or second stage); none when there is none.
    std::shared_ptr<FamilyMemberData> GrowingChild() const;
    bool HaveGrowingChild() const { return GrowingChild() != nullptr; }
    FamilyMemberRole GrowingChildNextStage() const;

    /// Grows a child: stage-ups as the stage requirements are met, leftovers beyond the last stage
    /// dropped. Does nothing for a spouse or a third-stage child.
    void AddExperience(float experience, FamilyMemberData& familyMemberData);

    /// The shared satiety pool, kept within 0 .. FamilySatietyMaximum by the family's eating.
    float familySatiety = 0;
    /// Every member in the order they joined; members are only appended.
    std::vector<std::shared_ptr<FamilyMemberData>> family;

protected:
    void OnInit() override { }

private:
    float SkinAdjustedDuration(float duration, int skinId, float bonusPercent) const;

    int spouseLevelNeed = 10;
    int childLevelNeed = 20;
    int maxChilds = 3;
    int childCost = 100;
    int childCostInc = 50; ///< Added per child already in the family.
    float demandCooldown = 10;
    float demandExpMulty = 0; ///< Factor on a child's experience for a satisfied demand.
    float huntDemandChance = 0.5f;
    float eatDemandChance = 0.5f;
    std::vector<FamilyMemberParams> familyMembersParams;
    float acceleration = 40;
    float rotationSpeed = 200; ///< Degrees per second.
    float corneringSlowing = 90;
    float addSpeedMaximum = 10;
    float followDistanceMaximum = 10;
    float walkDistanceMaximum = 10;
    float jumpTime = 0.5f;
    float walkSpaceMaximum = 10;
    float followAvgSpeed = 0;
    float followTimer = 0;
    float followPauseTime = 0;
    float counterAttackTimer = 4;
    float hitFrequency = 1;
    float hitRegistrationAnimPerc = 30;
    float pursuitRadius = 15;
    float attackRange = 3;
    int attackPowerFallStep = 20; ///< Percent.
    float pursuitDistanceMaximum = 5;
    float pursuitDecceleration = 5;
    float eatingDuration = 1;
    float eatingDistance = 2;
    float childEatingExperience = 10;
    float drinkingDuration = 1;
    float drinkDistanceFromPlayer = 3;
    float childThirstExperience = 5;
    float playerThirstExperience = 10;
};
