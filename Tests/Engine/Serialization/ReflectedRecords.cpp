/*
 * Fills a SavedMembers holder with sample values and converts a holder to and from the
 * name-to-value map that a save stores. SaveMembers walks the described fields and asks the bridge
 * for each value. LoadMembers goes the other way, led by the names in the map, so the two meet
 * through field names and not through positions.
 */
#include "ReflectedRecords.h"

#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfCollections.h"

using namespace Engine;

SavedMembers SampleMembers()
{
    SavedMembers members;
    members.counter = 250;
    members.level = -3;
    members.stamp = 63900000000;
    members.health = 87.5f;
    members.sleeping = true;
    members.language = "Русский";
    members.joystick = JoystickType::Static;
    members.gender = FamilyManager::GenderType::Male;
    members.coins = {1234, -559038737};
    auto spouse = std::make_shared<FamilyManager::FamilyMemberData>();
    spouse->name = "Мурка";
    spouse->role = FamilyManager::FamilyMemberRole::Spouse;
    spouse->experience = 12.25f;
    spouse->thirst = 100;
    auto kitten = std::make_shared<FamilyManager::FamilyMemberData>();
    kitten->genderType = FamilyManager::GenderType::Male;
    kitten->curNeed = "Apple";
    // The spouse keeps the default gender and the kitten changes it, so both enum values occur in
    // the saved list.
    members.family = {spouse, kitten};
    auto important = std::make_shared<QuestCategory::SaveData>();
    important->categoryName = "Important";
    auto hunting = std::make_shared<StandartQuestCategory::SaveData>();
    hunting->categoryName = "Hunting";
    hunting->curPriority = 3;
    auto planting = std::make_shared<PlantingQuestCategory::SaveData>();
    planting->categoryName = "Planting";
    planting->completePlantQuestTime = std::numeric_limits<std::int64_t>::min();
    // Three different classes behind pointers to one base, so saving has to go by the class of the
    // object and not by the declared element type.
    members.quests = {important, hunting, planting};
    auto bed = std::make_shared<VegetableManager::VegetableData>();
    // Filled in declaration order: type, growthTime, cost, previewScale. The last one, 5, differs
    // from its default of 1, so a test can see that it is not stored.
    bed->vegetableParams = {VegetableManager::VegetableType::Carrot, 90.5f, 15, 5};
    bed->type = VegetableManager::VegetableType::Carrot;
    bed->gardenId = 2;
    bed->isPlanted = true;
    bed->curGrowthTime = 30;
    members.vegetables = {bed};
    members.needs = {"Egg", "", "Fox"};
    members.coinsByTime = {{40, 4.5f}, {-50, 5.5f}};
    members.skins = {{SkinManager::SkinId::Simple, true}, {SkinManager::SkinId::Alien, false}};
    return members;
}

// The described names become the map keys. They have to be distinct, since Dictionary refuses a
// repeated key.
NrbfValue SaveMembers(const NrbfReflection& bridge, const SavedMembers& members)
{
    NrbfCollections::Entries entries;
    for (const FieldInfo& field : TypeOf<SavedMembers>().OwnFields())
        entries.emplace_back(field.name, bridge.ToNrbf(*field.type, field.get(&members)));
    return NrbfCollections::Dictionary(std::move(entries));
}

// Works through the entries found in the map, so a member that the map does not name keeps its
// present value.
void LoadMembers(const NrbfReflection& bridge, const NrbfValue& map, SavedMembers& members)
{
    for (const auto& [name, value] : NrbfCollections::ReadDictionary(map)) {
        const FieldInfo* field = TypeOf<SavedMembers>().FindField(name, &members, nullptr);
        // A name with no described field is skipped. FromNrbf throws NrbfError on a value of the
        // wrong type, and members set by earlier entries then stay changed.
        if (field)
            field->set(&members, bridge.FromNrbf(*field->type, value));
    }
}
