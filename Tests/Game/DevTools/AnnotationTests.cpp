/*
 * Compares the marks attached to the game's described fields with a table written out by hand.
 * RegisterGameTypes fills the type registry, AllMarks first widens it to the types that fields
 * mention and then flattens the marks into (class, field, mark) tuples, and the first test
 * compares the two sets in both directions. The second test looks inside three separators, whose
 * title, colour and height the tuples do not hold. The registry is shared by the whole process and
 * grows as types are described, so the marks are collected before HasField is asked about a field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "Engine/Core/TypeBuilder.h"
#include "Game/GameStartUp.h"
#include "Game/Kestrum/Attributes/HiddenGroupAttribute.h"
#include "Game/Kestrum/Attributes/HideInPlaymodeAttribute.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Attributes/SeparatorAttribute.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

/// (class, field, mark): the mark is a unit's name, "Readonly", "Separator", "HiddenGroup" or "HideInPlaymode".
using MarkedField = std::tuple<std::string, std::string, std::string>;

std::string UnitName(PostfixAttribute::Id id)
{
    // The returned text is what the expected table holds as its third member, so the two spellings
    // must agree. A new unit needs a case here as well as its rows in the table.
    switch (id) {
    case PostfixAttribute::Id::Percents:
        return "Percents";
    case PostfixAttribute::Id::Seconds:
        return "Seconds";
    case PostfixAttribute::Id::Minutes:
        return "Minutes";
    case PostfixAttribute::Id::Hours:
        return "Hours";
    case PostfixAttribute::Id::PBI:
        return "PBI";
    case PostfixAttribute::Id::PBS:
        return "PBS";
    case PostfixAttribute::Id::Milliseconds:
        return "Milliseconds";
    case PostfixAttribute::Id::Coins:
        return "Coins";
    }
    // Reached by an id that has no case above. No row in the table uses "?", so such a mark shows
    // up as unlisted instead of passing unnoticed.
    return "?";
}

/// The C++ name of a described type: content names write "::" as "." (or "+" for nested types).
std::string ClassName(const std::string& typeName)
{
    std::string name;
    // Works character by character: "FamilyManager.FamilyMemberParams" and
    // "FamilyManager+FamilyMemberParams" both become "FamilyManager::FamilyMemberParams", and a
    // name without separators, such as "Coin", comes out unchanged. The table and HasField use
    // this form, so a registry name has to pass through here before it is compared with either.
    for (const char c : typeName)
        name += (c == '.' || c == '+') ? std::string("::") : std::string(1, c);
    return name;
}

/// Describes every type a field names (records held by value or in lists are described when first used).
void ReachEveryType(const Engine::ValueType* type)
{
    // Null ends the recursion: the calls below pass on element and second without checking whether
    // they are set.
    if (!type)
        return;
    // The call is made for its side effect: it gets the named type described, which adds it to the
    // registry, and the result is dropped. References are passed over, so a class that fields
    // mention by reference alone is not brought in by this walk.
    if (type->type && type->kind != Engine::ValueType::Kind::Reference)
        type->type();
    // Both parts are followed to any depth, so a record inside a list of lists is reached just as
    // one held directly is.
    ReachEveryType(type->element);
    ReachEveryType(type->second);
}

/// Every mark on every field of every described type.
std::set<MarkedField> AllMarks()
{
    // Repeats until a pass adds nothing, because a type described during one pass can have fields
    // that name still more types. With 100 types known, a pass that brings in 3 leaves 103 against
    // 100 and runs again; if the next pass adds none, 103 equals 103 and the loop ends. With an
    // empty registry the body does not run at all, which is why the types must be registered
    // beforehand.
    for (std::size_t known = 0; known != Engine::TypeRegistry::All().size();) {
        // The size is taken before the walk. Taken after it, the count would already include the
        // newcomers, and the loop would stop without having looked at their fields.
        known = Engine::TypeRegistry::All().size();
        for (const Engine::TypeInfo* type : Engine::TypeRegistry::All())
            for (const Engine::FieldInfo& field : type->OwnFields())
                ReachEveryType(field.type);
    }
    std::set<MarkedField> marks;
    // A second walk, begun once the registry has stopped growing, so types found late are covered
    // as well. A mark is filed under the type whose OwnFields holds the field, and the table has
    // to name that class.
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All())
        for (const Engine::FieldInfo& field : type->OwnFields()) {
            const std::string owner = ClassName(type->Name());
            // Mark gives null when the field has no unit. The unit's own name is stored rather
            // than a plain "Postfix", so changing Seconds to Minutes on a field counts as a
            // difference.
            if (const PostfixAttribute* unit = field.Mark<PostfixAttribute>())
                marks.emplace(owner, field.name, UnitName(unit->id));
            // These checks are independent, not alternatives: a read-only field measured in
            // seconds would give two tuples and need two rows in the table.
            if (field.HasMark<ReadonlyInspectorAttribute>())
                marks.emplace(owner, field.name, "Readonly");
            if (field.HasMark<SeparatorAttribute>())
                marks.emplace(owner, field.name, "Separator");
            // The expected table has no HiddenGroup or HideInPlaymode row, so a described field
            // that carries either one fails the first test as unlisted until a row is added.
            if (field.HasMark<HiddenGroupAttribute>())
                marks.emplace(owner, field.name, "HiddenGroup");
            if (field.HasMark<HideInPlaymodeAttribute>())
                marks.emplace(owner, field.name, "HideInPlaymode");
        }
    return marks;
}

bool HasField(const std::string& owner, const std::string& name)
{
    // The owner is given in the "::" form of the table. The search stops at the first type of that
    // name, and an owner that is not in the registry gives false, the same answer as a missing
    // field. The result therefore depends on how much has been described by the time of the call.
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All())
        if (ClassName(type->Name()) == owner)
            return std::any_of(type->OwnFields().begin(), type->OwnFields().end(),
                [&name](const Engine::FieldInfo& field) { return field.name == name; });
    return false;
}

} // namespace

// The marks say how each configured number is read and which fields are run-time state: exactly the
// listed fields carry them, and no others.
TEST(Annotations, ExactlyTheListedFieldsCarryTheirMarks)
{
    // Both tests register the types themselves, so either can be run alone through a test filter.
    RegisterGameTypes();
    // Rows are grouped by mark for reading; the set sorts them, so their order has no effect and a
    // repeated row merges into one. Class and field names must match the registered ones letter
    // for letter, including spellings such as "changeThemeDuriation" and "standartIdleChance". The
    // same field name in several classes needs a row for each: "hitFrequency" stands under
    // EnemyArchetype, FamilyManager and PlayerManager.
    const std::set<MarkedField> expected {
        {"ActionPriorityController", "minFamilyAttackPower", "Percents"},
        {"ActorSound::SoundEffectVolume", "volume", "Percents"},
        {"ActorSound::SoundEffectsVolume", "volume", "Percents"},
        {"AudioClipVolume", "volume", "Percents"},
        {"EducateChildQuest", "neededChildProgressPerc", "Percents"},
        {"EnemyArchetype", "hitRegistrationAnimPerc", "Percents"},
        {"EnemyScheme", "modelScale", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "corneringSlowing", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "enduranceHealthFallMod", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "escapeMediumSpeed", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "experienceDec", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "healthLevelMod", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "hitPowerLevelMod", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "hitSlowingSpeed", "Percents"},
        {"EnemySpawner::GlobalEnemyParamsType", "idleChance", "Percents"},
        {"FamilyManager::FamilyMemberParams", "hitPower", "Percents"},
        {"FamilyManager::FamilyMemberParams", "levelUpExperiencePerc", "Percents"},
        {"FamilyManager::FamilyMemberParams", "modelScale", "Percents"},
        {"FamilyManager::FamilyMemberParams", "restIdleChance", "Percents"},
        {"FamilyManager::FamilyMemberParams", "satietyMaximum", "Percents"},
        {"FamilyManager::FamilyMemberParams", "sittingIdleChance", "Percents"},
        {"FamilyManager::FamilyMemberParams", "standartIdleChance", "Percents"},
        {"FamilyManager", "attackPowerFallStep", "Percents"},
        {"FamilyManager", "corneringSlowing", "Percents"},
        {"FamilyManager", "hitRegistrationAnimPerc", "Percents"},
        {"FamilyMemberSound", "meowVolume", "Percents"},
        {"FarmResident", "corneringSlowing", "Percents"},
        {"FarmResident", "corneringSlowingOnHabitatChange", "Percents"},
        {"FarmResident", "extraAnimationsChance", "Percents"},
        {"FarmResidentManager", "bootsSpeedBonus", "Percents"},
        {"FarmResidentManager", "milkHealthRecoveryBonus", "Percents"},
        {"FeedFamilyQuest", "maxSatietyPercToStart", "Percents"},
        {"FeedFamilyQuest", "neededSatietyPerc", "Percents"},
        {"FloatPBS", "incPercent", "Percents"},
        {"MusicController", "mainThemeCombatVolumeMod", "Percents"},
        {"PlayerManager", "fightThirstSatietyFallMod", "Percents"},
        {"PlayerManager", "healHealth", "Percents"},
        {"PlayerManager", "healMinSatiety", "Percents"},
        {"PlayerManager", "healSatietyFallMod", "Percents"},
        {"PlayerManager", "healthFall", "Percents"},
        {"PlayerManager", "hitRegistrationAnimPerc", "Percents"},
        {"PlayerManager", "satietyHitFall", "Percents"},
        {"PlayerManager", "thirstHitFall", "Percents"},
        {"PlayerManager", "thirstSatietyFallMod", "Percents"},
        {"PlayerSound::CustomSoundDuration", "volume", "Percents"},
        {"PotentialSpouseController", "corneringSlowing", "Percents"},
        {"QuenchThirstQuest", "maxThirstPercToStart", "Percents"},
        {"QuenchThirstQuest", "neededThirstPerc", "Percents"},
        {"SatisfyHungerQuest", "maxSatietyPercToStart", "Percents"},
        {"SatisfyHungerQuest", "neededSatietyPerc", "Percents"},
        {"SkinManager", "abyssinianMoveSpeedBonus", "Percents"},
        {"SkinManager", "abyssinianThirstAndsatietyBonus", "Percents"},
        {"SkinManager", "alienHitPowerBonus", "Percents"},
        {"SkinManager", "alienMaxHealthBonus", "Percents"},
        {"SkinManager", "bengalHitPowerBonus", "Percents"},
        {"SkinManager", "bengalMoveSpeedBonus", "Percents"},
        {"SkinManager", "bombayStealthHitPowerBonus", "Percents"},
        {"SkinManager", "bombayStealthMoveSpeedBonus", "Percents"},
        {"SkinManager", "burmillaFarmResidentCoinsMultBonus", "Percents"},
        {"SkinManager", "burmillaHealthByFamilyCountBonus", "Percents"},
        {"SkinManager", "egyptianDrinkSpeedBonus", "Percents"},
        {"SkinManager", "egyptianMoveSpeedBonus", "Percents"},
        {"SkinManager", "mainecoonMaxHealthBonus", "Percents"},
        {"SkinManager", "pixibobEatingSpeedBonus", "Percents"},
        {"SkinManager", "pixibobEnemyHealthPerc", "Percents"},
        {"SkinManager", "russianFarmResidentExpBonus", "Percents"},
        {"SkinManager", "russianMaxHealthBonus", "Percents"},
        {"SkinManager", "siameseHealthPerc", "Percents"},
        {"SkinManager", "siameseHitPowerBonus", "Percents"},
        {"TakeDamagePanel", "startProcessingHealth", "Percents"},
        {"VegetableManager", "beetHitPowerBonus", "Percents"},
        {"VegetableManager", "carrotMoveSpeedBonus", "Percents"},
        {"VegetableManager", "pumpkinHealthBonus", "Percents"},
        {"VegetableManager", "turnipThirstBonus", "Percents"},
        {"Coin", "timeToFullScale", "Seconds"},
        {"EnemyArchetype", "hitFrequency", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "checkHearAndViewInterval", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "checkPosAndRotBossInterval", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "hitSlowingTime", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "idleTimeMax", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "idleTimeMin", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "jumpTime", "Seconds"},
        {"EnemySpawner::GlobalEnemyParamsType", "recoveryTime", "Seconds"},
        {"FPSController", "optimizeFrequencySec", "Seconds"},
        {"FamilyManager::FamilyMemberParams", "restIdleMaximum", "Seconds"},
        {"FamilyManager::FamilyMemberParams", "restIdleMinimum", "Seconds"},
        {"FamilyManager::FamilyMemberParams", "sittingIdleMaximum", "Seconds"},
        {"FamilyManager::FamilyMemberParams", "sittingIdleMinimum", "Seconds"},
        {"FamilyManager::FamilyMemberParams", "standartIdleMaximum", "Seconds"},
        {"FamilyManager::FamilyMemberParams", "standartIdleMinimum", "Seconds"},
        {"FamilyManager", "counterAttackTimer", "Seconds"},
        {"FamilyManager", "demandCooldown", "Seconds"},
        {"FamilyManager", "drinkingDuration", "Seconds"},
        {"FamilyManager", "eatingDuration", "Seconds"},
        {"FamilyManager", "followPauseTime", "Seconds"},
        {"FamilyManager", "followTimer", "Seconds"},
        {"FamilyManager", "hitFrequency", "Seconds"},
        {"FamilyManager", "jumpTime", "Seconds"},
        {"MusicController", "changeMenuThemeDuration", "Seconds"},
        {"MusicController", "changeThemeDuriation", "Seconds"},
        {"MusicController", "forestThemeMinDuration", "Seconds"},
        {"PlayerManager", "drinkingDuration", "Seconds"},
        {"PlayerManager", "eatingDuration", "Seconds"},
        {"PlayerManager", "hitFrequency", "Seconds"},
        {"PlayerManager", "hitSlowTime", "Seconds"},
        {"PlayerManager", "jumpFrequency", "Seconds"},
        {"PlayerManager", "switchToRestTime", "Seconds"},
        {"PlayerManager", "switchToSittingTime", "Seconds"},
        {"PlayerManager", "timeToManualSleepSec", "Seconds"},
        {"QuestPanel", "playerMoveToPushDuration", "Seconds"},
        {"QuestSpawner", "betweenQuestsPauseDuration", "Seconds"},
        {"EducateChildQuest", "questCooldownMin", "Minutes"},
        {"PlantVegetableQuest", "questFrequencyMin", "Minutes"},
        {"AdsManager", "rewardedAdFrequencyMin", "Minutes"},
        {"PlayerManager", "sleepFrequency", "Minutes"},
        {"EnemySpawner::GlobalEnemyParamsType", "visionDistance", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "visionAngle", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "visionHeight", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "visionStealthDistance", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "visionStealthAngle", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "visionStealthHeight", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "hearing", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "hearingMaximum", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "endurance", "PBI"},
        {"EnemySpawner::GlobalEnemyParamsType", "acceleration", "PBI"},
        {"PlayerManager", "health", "PBS"},
        {"PlayerManager", "hitPower", "PBS"},
        {"ActorCombat::AttackTriggerInfo", "isUsed", "Readonly"},
        {"ActorPicker", "pickedItem", "Readonly"},
        {"FamilyMemberController", "curState", "Readonly"},
        {"FarmResidentSound", "timer", "Readonly"},
        {"PlayerCamera", "localRotAngle", "Readonly"},
        {"PlayerSound::CustomSoundDuration", "curDelay", "Readonly"},
        {"PlayerSound::CustomSoundDuration", "curDuration", "Readonly"},
        {"Food", "_curCountFoodUnits", "Readonly"},
        {"Food", "_countOccupiedFoodUnits", "Readonly"},
        {"CoinSpawnPoint", "owner", "Readonly"},
        {"EnemyCurrentScheme", "schemeName", "Readonly"},
        {"EnemyCurrentScheme", "archetypeName", "Readonly"},
        {"ItemSpawner::SpawnItem", "spawnCooldown", "Readonly"},
        {"SpawnPoint", "isBusy", "Readonly"},
        {"MenuCatSpawnPoint", "isBusy", "Readonly"},
        {"QuestSpawner", "_activeQuest", "Readonly"},
        {"QuestSpawner", "prevQuest", "Readonly"},
        {"PlayerManager", "curSpeed", "Readonly"},
        {"SettingsManager", "curResolutionWidth", "Readonly"},
        {"SettingsManager", "curResolutionHeight", "Readonly"},
        {"SettingsManager", "settingsResolutionHeight", "Readonly"},
        {"SettingsManager", "settingsResolutionWidth", "Readonly"},
        {"SettingsManager", "settingsAntiAliasing", "Readonly"},
        {"SkinManager", "currentSkinIndex", "Readonly"},
        {"SceneController", "_curActiveScene", "Readonly"},
        {"DropdownElem", "option", "Readonly"},
        {"Kestrum::Timer", "timeLeft", "Readonly"},
        {"Kestrum::Test::TestAgent", "curSpeedMulty", "Readonly"},
        {"Kestrum::Test::TestAgent", "curSpeed", "Readonly"},
        {"Kestrum::UI::Bar", "prevState", "Readonly"},
        {"Kestrum::UI::Bar", "_curState", "Readonly"},
        {"PlayerManager", "speedLimitStartingDistance", "Separator"},
        {"PlayerManager", "useRaycastToCheckObstacles", "Separator"},
        {"PlayerManager", "maxAngleToAttack", "Separator"},
    };
    // The residents' and the candidate's corner slowing are tuned fields of their own that may not
    // be built yet; once they are, they carry their mark like the others.
    const std::set<MarkedField> notYetBuilt {
        {"FarmResident", "corneringSlowing", "Percents"},
        {"FarmResident", "corneringSlowingOnHabitatChange", "Percents"},
        {"PotentialSpouseController", "corneringSlowing", "Percents"},
    };
    // Must come before the loop below: collecting the marks also describes the types that fields
    // mention, and HasField can find a field only in a described type.
    const std::set<MarkedField> actual = AllMarks();
    // First direction: a listed mark that the code lacks. A changed unit shows up in both loops;
    // if "jumpTime" of FamilyManager went from Seconds to Minutes, this one would report Seconds
    // as missing and the next would report Minutes as unlisted.
    for (const MarkedField& mark : expected) {
        // The excuse needs both conditions. As soon as the field is described, HasField turns true
        // and a missing mark on it fails like the rest.
        if (notYetBuilt.contains(mark) && !HasField(std::get<0>(mark), std::get<1>(mark)))
            continue;
        EXPECT_TRUE(actual.contains(mark))
            << "missing " << std::get<2>(mark) << " on " << std::get<0>(mark) << "::" << std::get<1>(mark);
    }
    // Second direction: a mark in the code that has no row. Without this loop, a newly marked
    // field would pass although nobody had listed it. Expectations are used rather than
    // assertions, so one run shows the full difference.
    for (const MarkedField& mark : actual)
        EXPECT_TRUE(expected.contains(mark))
            << "unlisted " << std::get<2>(mark) << " on " << std::get<0>(mark) << "::" << std::get<1>(mark);
}

// Checks what the separators contain, where the table above records just that they exist. The
// three fields appear there too, so renaming one or moving its separator means changing both
// tests.
TEST(Annotations, ThePursuitTuningHasItsThreeWhiteSeparators)
{
    RegisterGameTypes();
    // In English the titles read roughly "Speed limit during pursuit", "Navigation help during
    // pursuit" and "Principle of intuitively clear target choice for attack". They are compared
    // exactly, so a change of wording has to be made here as well.
    const std::pair<const char*, const char*> separators[] = {
        {"speedLimitStartingDistance", "Ограничение скорости при преследовании"},
        {"useRaycastToCheckObstacles", "Помощь в навигации при преследовании"},
        {"maxAngleToAttack", "Принцип интуитивно понятного выбора цели для атаки"},
    };
    for (const auto& [name, title] : separators) {
        const Engine::FieldInfo* field = Engine::TypeOf<PlayerManager>().FindField(name, nullptr, nullptr);
        // An assertion, because the next line dereferences the pointer. A failure leaves the whole
        // test, so the separators after this one are not checked in that run.
        ASSERT_NE(field, nullptr) << name;
        const SeparatorAttribute* separator = field->Mark<SeparatorAttribute>();
        ASSERT_NE(separator, nullptr) << name;
        EXPECT_EQ(separator->title, title);
        // White at half opacity: the first three components are the colour and the last is alpha.
        // Comparing with == is sound for these numbers, since 1 and 0.5 are held exactly in a
        // float.
        EXPECT_EQ(separator->GetColor(), Engine::Color(1, 1, 1, 0.5f));
        EXPECT_EQ(separator->height, 20);
        EXPECT_FALSE(separator->isReadOnly);
    }
}
