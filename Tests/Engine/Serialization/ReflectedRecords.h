/*
 * Declares plain records and describes their members to Engine::TypeBuilder, so that
 * NrbfReflection can turn them into NRBF values and back. The outer structs hold nothing
 * themselves: nesting a record in one gives it a stored name such as
 * FamilyManager+FamilyMemberData. SavedMembers gathers the records together with bare numbers,
 * enums, lists and a queue. SampleMembers fills such a holder, SaveMembers makes a map from it and
 * LoadMembers sets a holder from a map.
 */
#pragma once

// Described records in the shapes of the game's saved records, named as the independent program names
// its classes (Independent/SaveShape.cs), with one holder of every kind of saved member.

#include "Engine/Core/TypeBuilder.h"
#include "Engine/Serialization/NrbfReflection.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// SavedMembers holds this record by value, so a stored null cannot be read into it.
struct CoinsData {
    std::int32_t coinsCount = 0;
    std::int32_t coinsHash = 0;

    static void Describe(Engine::TypeBuilder<CoinsData>& type)
    {
        type.Field("coinsCount", &CoinsData::coinsCount);
        type.Field("coinsHash", &CoinsData::coinsHash);
    }
};

// The numbers are what a save stores, here and in the enums below, so renumbering an entry would
// change the meaning of existing data.
enum class JoystickType {
    Mobile = 0,
    Static = 1
};

struct FamilyManager {
    enum class GenderType {
        Male = 0,
        Female = 1
    };
    enum class FamilyMemberRole {
        FirstStageChild = 0,
        SecondStageChild = 1,
        ThirdStageChild = 2,
        Spouse = 3
    };

    struct FamilyMemberData {
        std::string name;
        FamilyMemberRole role = FamilyMemberRole::FirstStageChild;
        GenderType genderType = GenderType::Female;
        float experience = 0;
        float thirst = 0;
        std::string curNeed;

        // The quoted names are the stored ones and the keys for lookup. Renaming a C++ member is
        // harmless as long as its string stays the same.
        static void Describe(Engine::TypeBuilder<FamilyMemberData>& type)
        {
            type.Field("name", &FamilyMemberData::name);
            type.Field("role", &FamilyMemberData::role);
            type.Field("genderType", &FamilyMemberData::genderType);
            type.Field("experience", &FamilyMemberData::experience);
            type.Field("thirst", &FamilyMemberData::thirst);
            type.Field("curNeed", &FamilyMemberData::curNeed);
        }
    };
};

struct SkinManager {
    // The values have gaps, so a stored number is not a position in this list and cannot be
    // checked by a simple count.
    enum class SkinId {
        Abyssinian = 0,
        Alien = 1,
        Simple = 9,
        Scottish = 11
    };
};

struct VegetableManager {
    enum class VegetableType {
        Beet = 0,
        Carrot = 1,
        Pumpkin = 2,
        Turnip = 3
    };

    struct VegetableParams {
        VegetableType type = VegetableType::Beet;
        float growthTime = 0;
        std::int32_t cost = 0;
        float previewScale = 1; ///< Configured only: not part of the record's saved form.

        static void Describe(Engine::TypeBuilder<VegetableParams>& type)
        {
            type.Field("type", &VegetableParams::type);
            type.Field("growthTime", &VegetableParams::growthTime);
            type.Field("cost", &VegetableParams::cost);
            // Described as a property, not as a field, which keeps it out of the stored record.
            // After loading, previewScale therefore has its default of 1.
            type.Property("PreviewScale", &VegetableParams::PreviewScale, &VegetableParams::SetPreviewScale);
        }
        float PreviewScale() const { return previewScale; }
        void SetPreviewScale(float scale) { previewScale = scale; }
    };

    struct VegetableData {
        // Held by value, so each vegetable has its own copy of the parameters, even where a stored
        // graph lets several vegetables refer to one record.
        VegetableParams vegetableParams;
        VegetableType type = VegetableType::Beet;
        std::int32_t vegetableId = 0;
        std::int32_t gardenId = 0;
        bool isPlanted = false;
        float curGrowthTime = 0;

        static void Describe(Engine::TypeBuilder<VegetableData>& type)
        {
            type.Field("vegetableParams", &VegetableData::vegetableParams);
            type.Field("type", &VegetableData::type);
            type.Field("vegetableId", &VegetableData::vegetableId);
            type.Field("gardenId", &VegetableData::gardenId);
            type.Field("isPlanted", &VegetableData::isPlanted);
            type.Field("curGrowthTime", &VegetableData::curGrowthTime);
        }
    };
};

struct QuestCategory {
    struct SaveData {
        // Makes the record polymorphic: derived records are kept in pointers to this base, and
        // dynamic_cast needs at least one virtual function to find out which one is there.
        virtual ~SaveData() = default;
        std::string categoryName;

        static void Describe(Engine::TypeBuilder<SaveData>& type)
        {
            type.Field("categoryName", &SaveData::categoryName);
        }
    };
};

struct StandartQuestCategory {
    struct SaveData : QuestCategory::SaveData {
        std::int32_t curPriority = 0;

        static void Describe(Engine::TypeBuilder<SaveData>& type)
        {
            // Adds the fields of the base, so the stored record has categoryName as well as its
            // own member.
            type.Base<QuestCategory::SaveData>();
            // The first letter of the stored name is the Cyrillic с, while the C++ member begins
            // with a Latin c. The two look alike, but retyping the string in Latin letters would
            // give a different name that no longer matches the stored one.
            type.Field("сurPriority", &SaveData::curPriority);
        }
    };
};

struct PlantingQuestCategory {
    // Third level of the chain: naming the middle record as base below brings in both categoryName
    // and the priority.
    struct SaveData : StandartQuestCategory::SaveData {
        std::int64_t completePlantQuestTime = 0;

        static void Describe(Engine::TypeBuilder<SaveData>& type)
        {
            type.Base<StandartQuestCategory::SaveData>();
            type.Field("completePlantQuestTime", &SaveData::completePlantQuestTime);
        }
    };
};

/// Stands for a manager: one member of each kind the save holds.
struct SavedMembers {
    // Stored as Byte, so a plain int is refused on loading even when its value fits.
    std::uint8_t counter = 0;
    std::int32_t level = 0;
    std::int64_t stamp = 0;
    float health = 0;
    bool sleeping = false;
    std::string language;
    JoystickType joystick = JoystickType::Mobile;
    FamilyManager::GenderType gender = FamilyManager::GenderType::Female;
    CoinsData coins;
    std::vector<std::shared_ptr<FamilyManager::FamilyMemberData>> family;
    // Elements may be any class derived from the base, and the stored class name tells which one
    // to create.
    std::vector<std::shared_ptr<QuestCategory::SaveData>> quests;
    std::vector<std::shared_ptr<VegetableManager::VegetableData>> vegetables;
    std::vector<std::string> needs;
    // A deque is stored as a Queue of two-item value tuples, while the vectors here are stored as
    // lists.
    std::deque<std::pair<std::int32_t, float>> coinsByTime;
    std::vector<std::pair<SkinManager::SkinId, bool>> skins;

    // SaveMembers uses these names as map keys and LoadMembers looks them up again. A member left
    // out here would be neither saved nor loaded.
    static void Describe(Engine::TypeBuilder<SavedMembers>& type)
    {
        type.Field("counter", &SavedMembers::counter);
        type.Field("level", &SavedMembers::level);
        type.Field("stamp", &SavedMembers::stamp);
        type.Field("health", &SavedMembers::health);
        type.Field("sleeping", &SavedMembers::sleeping);
        type.Field("language", &SavedMembers::language);
        type.Field("joystick", &SavedMembers::joystick);
        type.Field("gender", &SavedMembers::gender);
        type.Field("coins", &SavedMembers::coins);
        type.Field("family", &SavedMembers::family);
        type.Field("quests", &SavedMembers::quests);
        type.Field("vegetables", &SavedMembers::vegetables);
        type.Field("needs", &SavedMembers::needs);
        type.Field("coinsByTime", &SavedMembers::coinsByTime);
        type.Field("skins", &SavedMembers::skins);
    }
};

/// Members with one value of every kind, none of them defaults.
SavedMembers SampleMembers();
/// The member map of a holder, as the save stores a manager's members.
Engine::NrbfValue SaveMembers(const Engine::NrbfReflection& bridge, const SavedMembers& members);
/// Sets the members a map names.
void LoadMembers(const Engine::NrbfReflection& bridge, const Engine::NrbfValue& map, SavedMembers& members);
