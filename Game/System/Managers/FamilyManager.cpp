/*
 * Holds the family's tuning and saved members, and works out their strength, satiety, prices and
 * growth. A member stores little more than a role and its experience; the role picks an entry in
 * the parameter list, and most numbers are percentages of the player's own values, read from
 * PlayerManager at each call. Hit power also depends on the satiety pool that the whole family
 * shares. AddExperience moves a child through the stages and reports this by events, after which
 * the same getters answer from the new stage's entry.
 */
#include "Game/System/Managers/FamilyManager.h"

#include "Engine/Core/Error.h"
#include <cmath>

#include "Engine/Math/MathUtils.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/SkinManager.h"

namespace {
const PostfixAttribute percents {PostfixAttribute::Id::Percents};
const PostfixAttribute seconds {PostfixAttribute::Id::Seconds};

using Role = FamilyManager::FamilyMemberRole;

// The exact opposite of IsMaxStage: a role either grows or has reached its end.
bool IsGrowing(Role role) { return role == Role::FirstStageChild || role == Role::SecondStageChild; }

// Valid for growing roles only. A third-stage child or a spouse would also map to the third stage,
// so callers test the role first.
Role NextStage(Role role) { return role == Role::FirstStageChild ? Role::SecondStageChild : Role::ThirdStageChild; }

// The first entry wins when a role is listed twice. The pointer leads into the manager's own list,
// so it must not be kept across a change of that list.
const FamilyManager::FamilyMemberParams* FindParams(Role role)
{
    for (const auto& params : FamilyManager::Instance()->FamilyMembersParams())
        if (params.type == role)
            return &params;
    return nullptr;
}
} // namespace

void FamilyManager::FamilyMemberParams::Describe(Engine::TypeBuilder<FamilyMemberParams>& type)
{
    type.Field("type", &FamilyMemberParams::type);
    // Percentages are kept as whole numbers, 50 for a half; the getters that use them divide by
    // 100.
    type.Field("hitPower", &FamilyMemberParams::hitPower, percents);
    type.Field("satietyMaximum", &FamilyMemberParams::satietyMaximum, percents);
    type.Field("modelScale", &FamilyMemberParams::modelScale, percents);
    type.Field("modelYOffset", &FamilyMemberParams::modelYOffset);
    type.Field("levelUpExperiencePerc", &FamilyMemberParams::levelUpExperiencePerc, percents);
    type.Field("needs", &FamilyMemberParams::needs);
    type.Field("worldPanelOffset", &FamilyMemberParams::worldPanelOffset);
    type.Field("speedLow", &FamilyMemberParams::speedLow);
    type.Field("speedMedium", &FamilyMemberParams::speedMedium);
    type.Field("standartIdleChance", &FamilyMemberParams::standartIdleChance, percents);
    type.Field("standartIdleMinimum", &FamilyMemberParams::standartIdleMinimum, seconds);
    type.Field("standartIdleMaximum", &FamilyMemberParams::standartIdleMaximum, seconds);
    type.Field("sittingIdleChance", &FamilyMemberParams::sittingIdleChance, percents);
    type.Field("sittingIdleMinimum", &FamilyMemberParams::sittingIdleMinimum, seconds);
    type.Field("sittingIdleMaximum", &FamilyMemberParams::sittingIdleMaximum, seconds);
    type.Field("restIdleChance", &FamilyMemberParams::restIdleChance, percents);
    type.Field("restIdleMinimum", &FamilyMemberParams::restIdleMinimum, seconds);
    type.Field("restIdleMaximum", &FamilyMemberParams::restIdleMaximum, seconds);
}

float FamilyManager::FamilyMemberParams::LevelUpExperience() const
{
    // With 200 experience per player level and 50 percent here, the stage needs 100. A change in
    // the player's requirement changes the child's at once.
    return FamilyManager::Instance()->LevelUpExperience() / 100.0f * levelUpExperiencePerc;
}

void FamilyManager::FamilyMemberData::Describe(Engine::TypeBuilder<FamilyMemberData>& type)
{
    type.Field("name", &FamilyMemberData::name);
    type.Field("role", &FamilyMemberData::role);
    type.Field("genderType", &FamilyMemberData::genderType);
    type.Field("experience", &FamilyMemberData::experience);
    type.Field("thirst", &FamilyMemberData::thirst);
    type.Field("curNeed", &FamilyMemberData::curNeed);
}

// Looks up the entry through a cached position. A position, unlike a pointer, does not dangle when
// the list is reallocated, and the role check catches both a stage-up and a reordered list.
const FamilyManager::FamilyMemberParams* FamilyManager::FamilyMemberData::Params()
{
    const auto& list = FamilyManager::Instance()->FamilyMembersParams();
    // The size test must come first: the initial position is the largest std::size_t, so it fails
    // here and is never used as an index.
    if (_familyMemberParams < list.size() && list[_familyMemberParams].type == role)
        return &list[_familyMemberParams];
    const FamilyMemberParams* found = FindParams(role);
    // The found pointer lies inside the same list, so the subtraction gives its index. A miss
    // stores the invalid position again, and the next call repeats the search.
    _familyMemberParams = found ? static_cast<std::size_t>(found - list.data()) : static_cast<std::size_t>(-1);
    return found;
}

const FamilyManager::FamilyMemberParams& FamilyManager::FamilyMemberData::RequireParams()
{
    if (const FamilyMemberParams* params = Params())
        return *params;
    throw Engine::Error("No family member params for role " + std::to_string(static_cast<int>(role)));
}

bool FamilyManager::FamilyMemberData::IsMaxStage() const
{
    return role == Role::ThirdStageChild || role == Role::Spouse;
}

// Shared by scale and hit power: the member pointer chooses which percentage to read, and the
// result is a factor. A growing child blends its own value with the next stage's. With scales 40
// and 60 and 50 of 100 experience, t is 0.5 and the result 0.5; at the stage-up the value reaches
// 60 percent without a jump.
float FamilyManager::FamilyMemberData::GrownValue(float FamilyMemberParams::*field)
{
    const FamilyMemberParams& current = RequireParams();
    // A third-stage child and a spouse have no next stage to blend with, so they use their entry
    // as it is.
    if (!IsGrowing(role))
        return current.*field / 100.0f;
    const FamilyMemberParams* next = FindParams(NextStage(role));
    // A growing child needs the entry of its next stage too, even at zero experience.
    if (!next)
        throw Engine::Error("No family member params for role " + std::to_string(static_cast<int>(NextStage(role))));
    // The clamp stops the value at the next stage's number if the stored experience exceeds the
    // current requirement.
    const float t = Engine::Clamp01(experience / current.LevelUpExperience());
    return Engine::Lerp(current.*field, next->*field, t) / 100.0f;
}

float FamilyManager::FamilyMemberData::CurScalePart() { return GrownValue(&FamilyMemberParams::modelScale); }

float FamilyManager::FamilyMemberData::HitPowerPerc() { return GrownValue(&FamilyMemberParams::hitPower); }

float FamilyManager::FamilyMemberData::CurHitPower()
{
    // HitPowerPerc is already a factor, so the one division by 100 belongs to the satiety
    // percentage. A factor of 0.5, a player hit power of 40 and 80 percent satiety give 16.
    return HitPowerPerc() * PlayerManager::Instance()->HitPower()
        * FamilyManager::Instance()->AttackPowerPercentFromSatiety() / 100.0f;
}

void FamilyManager::Describe(Engine::TypeBuilder<FamilyManager>& type)
{
    type.Enum<FamilyMemberRole>("FamilyMemberRole",
        {{FamilyMemberRole::FirstStageChild, "FirstStageChild"},
            {FamilyMemberRole::SecondStageChild, "SecondStageChild"},
            {FamilyMemberRole::ThirdStageChild, "ThirdStageChild"}, {FamilyMemberRole::Spouse, "Spouse"}});
    type.Enum<GenderType>("GenderType", {{GenderType::Male, "Male"}, {GenderType::Female, "Female"}});
    type.Field("spouseLevelNeed", &FamilyManager::spouseLevelNeed);
    type.Field("childLevelNeed", &FamilyManager::childLevelNeed);
    type.Field("maxChilds", &FamilyManager::maxChilds);
    type.Field("childCost", &FamilyManager::childCost);
    type.Field("childCostInc", &FamilyManager::childCostInc);
    type.Field("demandCooldown", &FamilyManager::demandCooldown, seconds);
    type.Field("demandExpMulty", &FamilyManager::demandExpMulty);
    type.Field("huntDemandChance", &FamilyManager::huntDemandChance);
    type.Field("eatDemandChance", &FamilyManager::eatDemandChance);
    type.Field("familyMembersParams", &FamilyManager::familyMembersParams);
    type.Field("acceleration", &FamilyManager::acceleration);
    type.Field("rotationSpeed", &FamilyManager::rotationSpeed);
    type.Field("corneringSlowing", &FamilyManager::corneringSlowing, percents);
    type.Field("addSpeedMaximum", &FamilyManager::addSpeedMaximum);
    type.Field("followDistanceMaximum", &FamilyManager::followDistanceMaximum);
    type.Field("walkDistanceMaximum", &FamilyManager::walkDistanceMaximum);
    type.Field("jumpTime", &FamilyManager::jumpTime, seconds);
    type.Field("walkSpaceMaximum", &FamilyManager::walkSpaceMaximum);
    type.Field("followAvgSpeed", &FamilyManager::followAvgSpeed);
    type.Field("followTimer", &FamilyManager::followTimer, seconds);
    type.Field("followPauseTime", &FamilyManager::followPauseTime, seconds);
    type.Field("counterAttackTimer", &FamilyManager::counterAttackTimer, seconds);
    type.Field("hitFrequency", &FamilyManager::hitFrequency, seconds);
    type.Field("hitRegistrationAnimPerc", &FamilyManager::hitRegistrationAnimPerc, percents);
    type.Field("pursuitRadius", &FamilyManager::pursuitRadius);
    type.Field("attackRange", &FamilyManager::attackRange);
    type.Field("attackPowerFallStep", &FamilyManager::attackPowerFallStep, percents);
    type.Field("pursuitDistanceMaximum", &FamilyManager::pursuitDistanceMaximum);
    type.Field("pursuitDecceleration", &FamilyManager::pursuitDecceleration);
    type.Field("eatingDuration", &FamilyManager::eatingDuration, seconds);
    type.Field("eatingDistance", &FamilyManager::eatingDistance);
    type.Field("childEatingExperience", &FamilyManager::childEatingExperience);
    type.Field("drinkingDuration", &FamilyManager::drinkingDuration, seconds);
    type.Field("drinkDistanceFromPlayer", &FamilyManager::drinkDistanceFromPlayer);
    type.Field("childThirstExperience", &FamilyManager::childThirstExperience);
    type.Field("playerThirstExperience", &FamilyManager::playerThirstExperience);
    // Just the satiety pool and the member list carry the save attribute; the fields above are
    // tuning.
    type.Field("familySatiety", &FamilyManager::familySatiety, SaveAttribute {});
    type.Field("family", &FamilyManager::family, SaveAttribute {});
}

// The spouse does not raise the price. With a base of 100 and an increase of 50, the third child
// costs 200.
int FamilyManager::ChildCost() const { return childCost + childCostInc * static_cast<int>(Childs().size()); }

float FamilyManager::LevelUpExperience() const { return PlayerManager::Instance()->LevelUpExperience(); }

// The bonus speeds up the rate, so it does not come off the duration directly. For 2 seconds and a
// bonus of 25 percent, the rate goes from 50 to 62.5 percent per second and the duration becomes
// 1.6 seconds, not 1.5. Without the matching skin the duration is unchanged.
float FamilyManager::SkinAdjustedDuration(float duration, int skinId, float bonusPercent) const
{
    if (static_cast<int>(SkinManager::Instance()->CurrentSkin().id) != skinId)
        return duration;
    const float rate = 100.0f / duration;
    return 100.0f / (rate + rate * bonusPercent / 100.0f);
}

float FamilyManager::EatingDuration() const
{
    const auto& skins = *SkinManager::Instance();
    return SkinAdjustedDuration(
        eatingDuration, static_cast<int>(SkinManager::SkinId::Pixibob), skins.PixibobEatingSpeedBonus());
}

float FamilyManager::DrinkingDuration() const
{
    const auto& skins = *SkinManager::Instance();
    return SkinAdjustedDuration(
        drinkingDuration, static_cast<int>(SkinManager::SkinId::Egyptian), skins.EgyptianDrinkSpeedBonus());
}

float FamilyManager::ThirstMaximum() const { return PlayerManager::Instance()->ThirstMaximum(); }

float FamilyManager::SatietyFall() const { return PlayerManager::Instance()->SatietyFall(); }

float FamilyManager::ThirstFall() const { return PlayerManager::Instance()->ThirstFall(); }

// A player maximum of 100 with a spouse at 100 percent and a child at 50 gives 150. The sum is
// taken anew on each call because a stage-up switches the child to another entry. A member whose
// role has no entry raises an error.
float FamilyManager::FamilySatietyMaximum() const
{
    const float playerMaximum = PlayerManager::Instance()->SatietyMaximum();
    float sum = 0;
    for (const auto& member : family)
        sum += member->RequireParams().satietyMaximum / 100.0f * playerMaximum;
    return sum;
}

float FamilyManager::AttackPowerPercentFromSatiety() const
{
    // For an empty family this divides by zero, which in floating point yields infinity or
    // not-a-number instead of a crash.
    const float percent = familySatiety / FamilySatietyMaximum() * 100.0f;
    // An empty family has no maximum: nothing to rate, and no infinity to turn into a whole number.
    if (!std::isfinite(percent))
        return 0;
    const float step = static_cast<float>(attackPowerFallStep);
    // Rounding up makes the power fall in steps: with a step of 20, 45 percent counts as 60, and
    // only an empty pool gives 0. The step must be above 0 and should divide 100, since a step of
    // 30 would rate a full pool at 120.
    return step * std::ceil(percent / step);
}

// The list is a fresh copy, but its pointers share the saved members: editing a child changes the
// family, while adding to the list does not.
std::vector<std::shared_ptr<FamilyManager::FamilyMemberData>> FamilyManager::Childs() const
{
    std::vector<std::shared_ptr<FamilyMemberData>> childs;
    for (const auto& member : family)
        if (member->role != Role::Spouse)
            childs.push_back(member);
    return childs;
}

bool FamilyManager::HaveChilds() const
{
    for (const auto& member : family)
        if (member->role != Role::Spouse)
            return true;
    return false;
}

bool FamilyManager::HaveSpouse() const
{
    for (const auto& member : family)
        if (member->role == Role::Spouse)
            return true;
    return false;
}

// Family order decides when several children are growing: the one who joined first is returned.
std::shared_ptr<FamilyManager::FamilyMemberData> FamilyManager::GrowingChild() const
{
    for (const auto& member : family)
        if (IsGrowing(member->role))
            return member;
    return nullptr;
}

FamilyManager::FamilyMemberRole FamilyManager::GrowingChildNextStage() const
{
    const auto child = GrowingChild();
    // NextStage never yields the first stage, so that answer always means that no child is
    // growing.
    return child ? NextStage(child->role) : Role::FirstStageChild;
}

// Spends the experience stage by stage. Say each stage needs 100 and a first-stage child at 80
// receives 50: 20 complete the stage, the other 30 go to the second stage, and the reported
// progress is 20 + 30 = 50 percent.
void FamilyManager::AddExperience(float experience, FamilyMemberData& familyMemberData)
{
    if (familyMemberData.IsMaxStage())
        return;
    float remaining = experience;
    float gained = 0;
    do {
        // Read again in each round, because the role may have changed and each stage has its own
        // requirement.
        const float need = familyMemberData.RequireParams().LevelUpExperience();
        const float missing = need - familyMemberData.experience;
        // Strictly less: experience that exactly meets the requirement completes the stage and
        // leaves the next one at 0.
        if (remaining < missing) {
            familyMemberData.experience += remaining;
            gained += remaining / need;
            break;
        }
        // Experience and role are both updated before the event, so handlers see the child in its
        // new stage. The leftover is added only in the next round, after they have run.
        familyMemberData.experience = 0;
        familyMemberData.role = NextStage(familyMemberData.role);
        stageUpEvent(familyMemberData);
        remaining -= missing;
        gained += missing / need;
    } while (remaining > 0 && IsGrowing(familyMemberData.role));
    // Raised once per call, after any stage-ups. It passes the full amount given, including a part
    // dropped at the last stage, while the percentage counts only what was used and can exceed 100
    // over several stages.
    gotExperienceEvent(familyMemberData, experience, gained * 100.0f);
}
