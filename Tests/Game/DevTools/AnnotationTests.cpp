#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/TypeBuilder.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Attributes/SeparatorAttribute.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Other/FloatPBS.h"

namespace {

const Engine::FieldInfo* FieldOf(const Engine::TypeInfo& type, const std::string& name)
{
    for (const Engine::FieldInfo& field : type.OwnFields())
        if (field.name == name)
            return &field;
    return nullptr;
}

} // namespace

// The unit of a configured number is part of how content is written: a sample of each kind of mark.
TEST(Annotations, ConfiguredNumbersCarryTheirUnits)
{
    RegisterGameTypes();
    using Id = PostfixAttribute::Id;
    struct Case {
        const Engine::TypeInfo& type;
        const char* field;
        Id unit;
    };
    const Case cases[] = {
        {Engine::TypeOf<SkinManager>(), "burmillaFarmResidentCoinsMultBonus", Id::Percents},
        {Engine::TypeOf<FloatPBS>(), "incPercent", Id::Percents},
        {Engine::TypeOf<PlayerManager>(), "sleepFrequency", Id::Minutes},
        {Engine::TypeOf<PlayerManager>(), "eatingDuration", Id::Seconds},
        {Engine::TypeOf<PlayerManager>(), "health", Id::PBS},
        {Engine::TypeOf<EnemySpawner::GlobalEnemyParamsType>(), "visionDistance", Id::PBI},
    };
    for (const Case& c : cases) {
        const Engine::FieldInfo* field = FieldOf(c.type, c.field);
        ASSERT_NE(field, nullptr) << c.field;
        const PostfixAttribute* unit = field->Mark<PostfixAttribute>();
        ASSERT_NE(unit, nullptr) << c.field;
        EXPECT_EQ(unit->id, c.unit) << c.field;
    }
}

TEST(Annotations, RunTimeStateIsReadOnlyAndThePursuitTuningHasItsSeparators)
{
    RegisterGameTypes();
    EXPECT_NE(FieldOf(Engine::TypeOf<ActorPicker>(), "pickedItem")->Mark<ReadonlyInspectorAttribute>(), nullptr);
    EXPECT_NE(FieldOf(Engine::TypeOf<Food>(), "CurCountFoodUnits")->Mark<ReadonlyInspectorAttribute>(), nullptr);
    const std::pair<const char*, const char*> separators[] = {
        {"speedLimitStartingDistance", "Ограничение скорости при преследовании"},
        {"useRaycastToCheckObstacles", "Помощь в навигации при преследовании"},
        {"maxAngleToAttack", "Принцип интуитивно понятного выбора цели для атаки"},
    };
    for (const auto& [name, title] : separators) {
        const SeparatorAttribute* separator
            = FieldOf(Engine::TypeOf<PlayerManager>(), name)->Mark<SeparatorAttribute>();
        ASSERT_NE(separator, nullptr) << name;
        EXPECT_EQ(separator->title, title);
        EXPECT_EQ(separator->GetColor(), Engine::Color(1, 1, 1, 0.5f));
        EXPECT_EQ(separator->height, 20);
    }
}
