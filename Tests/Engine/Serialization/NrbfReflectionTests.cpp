/*
 * Checks the bridge between described C++ records and NRBF values from four sides: a full save and
 * load, the names and types of the encoded records, values that have to be refused, and the type
 * filter given to the reader. The tests share one constant bridge, and the fixture registers the
 * saved types before each test. In the first test the sample data goes through SaveMembers and
 * NrbfWriter to bytes, then back through a filtered NrbfReader and LoadMembers into a second
 * holder.
 */
#include "ReflectedRecords.h"
#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

#include <gtest/gtest.h>

using namespace Engine;
namespace Collections = Engine::NrbfCollections;

namespace {

// Carries the library name that the encoded records are expected to bear. Register is a static
// call, so the registered types are not tied to this object.
const NrbfReflection bridge(SaveGraphs::gameLibrary);

/// What the save does before it writes or reads: make the entries of every saved type.
class NrbfReflectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SaveMembers and LoadMembers convert one member at a time, so it is the member types that
        // get registered, taken from the description rather than from a second list kept here.
        for (const FieldInfo& field : TypeOf<SavedMembers>().OwnFields())
            NrbfReflection::Register(*field.type);
        // The quests member names just the base QuestCategory::SaveData, so no member type leads
        // to these two derived records. The sample holds both, so their entries have to be made by
        // hand.
        TypeOf<StandartQuestCategory::SaveData>();
        TypeOf<PlantingQuestCategory::SaveData>();
    }
};

TEST_F(NrbfReflectionTest, MembersOfEveryKindSurviveEncoding)
{
    SavedMembers original = SampleMembers();
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(SaveMembers(bridge, original));

    SavedMembers loaded;
    // One record is in place before loading while the saved family has two. Its pointer is kept so
    // that the test can tell reuse from replacement.
    loaded.family = {std::make_shared<FamilyManager::FamilyMemberData>()};
    auto kept = loaded.family[0];
    LoadMembers(bridge, NrbfReader::Read(bytes, {}, bridge.Filter()), loaded);

    EXPECT_EQ(loaded.vegetables.at(0)->vegetableParams.previewScale, 1) << "properties of a record are not stored";
    // The sample sets previewScale to 5 and a loaded record has the default 1. Levelling the two
    // here lets the whole-record comparison below cover the remaining members.
    original.vegetables[0]->vegetableParams.previewScale = 1;
    EXPECT_EQ(TypeOf<SavedMembers>().ToJson(&loaded), TypeOf<SavedMembers>().ToJson(&original));
    EXPECT_EQ(loaded.family[0], kept) << "a record that exists is written in place";
    EXPECT_EQ(loaded.family[0]->name, "Мурка");
    // The list holds base pointers, so the cast proves that the element came back as its derived
    // class and was not cut down to the base.
    EXPECT_NE(dynamic_cast<PlantingQuestCategory::SaveData*>(loaded.quests.at(2).get()), nullptr);
    EXPECT_EQ(loaded.quests[1]->categoryName, "Hunting");
    EXPECT_EQ(loaded.vegetables[0]->vegetableParams.cost, 15);
}

TEST_F(NrbfReflectionTest, RecordsCarryTheirFormatNames)
{
    SavedMembers members = SampleMembers();
    NrbfValue map = SaveMembers(bridge, members);
    Collections::Entries entries = Collections::ReadDictionary(map);
    // Entries is a list of pairs, not a map, so this searches it in order. An absent name gives a
    // null value.
    auto member = [&](const char* name) {
        for (const auto& [key, value] : entries)
            if (key == name)
                return value;
        return NrbfValue();
    };

    const NrbfObject& spouse = *Collections::ReadList(member("family")).at(0).As<NrbfObjectPtr>();
    EXPECT_EQ(spouse.TypeName(), "FamilyManager+FamilyMemberData");
    EXPECT_EQ(spouse.Library(), SaveGraphs::gameLibrary);
    EXPECT_EQ(spouse.Get("genderType").As<NrbfObjectPtr>()->TypeName(), "FamilyManager+GenderType");
    const NrbfObject& hunting = *Collections::ReadList(member("quests")).at(1).As<NrbfObjectPtr>();
    EXPECT_EQ(hunting.TypeName(), "StandartQuestCategory+SaveData");
    // Stops the test before the two index accesses below could run past the end.
    ASSERT_EQ(hunting.Members().size(), 2u);
    EXPECT_EQ(hunting.Members()[0].name, "categoryName");
    EXPECT_EQ(hunting.Members()[1].name, "сurPriority");
    // Searching backwards from position 0 can match at the start alone, so the result is 0 for a
    // matching prefix and npos otherwise. The rest of the long name is left unchecked.
    EXPECT_EQ(member("coinsByTime")
                  .As<NrbfObjectPtr>()
                  ->TypeName()
                  .rfind("System.Collections.Generic.Queue`1[[System.ValueTuple`2[[System.Int32, mscorlib", 0),
        0u);
    EXPECT_EQ(member("counter").Primitive(), NrbfPrimitive::Byte);
    EXPECT_EQ(member("stamp").Primitive(), NrbfPrimitive::Int64);
}

TEST_F(NrbfReflectionTest, StoredValuesOfAnotherTypeAreRefused)
{
    // FindField may give null, as LoadMembers allows for, and the result is used at once. Each
    // name in the table below must therefore be a described member of SavedMembers.
    auto field = [](const char* name) { return TypeOf<SavedMembers>().FindField(name, nullptr, nullptr)->type; };
    auto record = [](const char* type) { return NrbfObject::Make(type, SaveGraphs::gameLibrary); };
    auto wrongGender = Collections::Enum("JoystickType", SaveGraphs::gameLibrary, 1);
    auto alien = record("Alien+SaveData");
    alien->Add("categoryName", "x");
    // Conversion is by exact type, not by whether the number would fit: 250 is an int and is
    // refused for the byte counter, and the double 87.5 is refused for a float. An enum needs its
    // own type name, a record held by value cannot be null, and a list does not stand in for a
    // queue or the reverse.
    const std::vector<std::pair<const char*, NrbfValue>> cases = {
        {"level", 1.0f},
        {"level", std::int64_t {1}},
        {"counter", 250},
        {"health", 87.5},
        {"language", 5},
        {"gender", 1},
        {"gender", wrongGender},
        {"coins", record("FamilyManager+FamilyMemberData")},
        {"coins", nullptr},
        {"quests", Collections::List(NrbfType::Object(), {NrbfValue(alien)})},
        {"family", Collections::List(NrbfType::Object(), {NrbfValue(record("CoinsData"))})},
        {"needs", Collections::Queue(NrbfType::String(), {"Egg"})},
        {"coinsByTime", Collections::List(NrbfType::Object(), {})},
        {"skins",
            Collections::List(
                NrbfType::Object(), {Collections::Tuple({{NrbfType::Object(), 1}, {NrbfType::Object(), true}})})},
    };
    for (const auto& [name, value] : cases)
        EXPECT_THROW(bridge.FromNrbf(*field(name), value), NrbfError) << name << " from " << value.Describe();
    EXPECT_NO_THROW(bridge.FromNrbf(*field("language"), nullptr)) << "a null string reads as empty";
}

TEST_F(NrbfReflectionTest, FilterAdmitsOnlyDescribedAndStandardTypes)
{
    SavedMembers members = SampleMembers();
    NrbfReader::TypeFilter filter = bridge.Filter();
    EXPECT_TRUE(filter("FamilyManager+FamilyMemberData", SaveGraphs::gameLibrary));
    EXPECT_TRUE(filter(Collections::DictionaryType().className, ""));
    EXPECT_TRUE(filter("VegetableManager+VegetableParams", SaveGraphs::gameLibrary)) << "reached through a field";
    // The class name alone does not admit a type: the library has to match too.
    EXPECT_FALSE(filter("FamilyManager+FamilyMemberData", "Other, Version=1.0.0.0"));
    EXPECT_FALSE(filter("Intruder", SaveGraphs::gameLibrary));
    EXPECT_FALSE(filter("System.IO.FileInfo", ""));

    // The writer encodes the unknown type without complaint. It is the reader, asking the filter
    // about type names in the bytes, that has to throw.
    auto intruder = NrbfObject::Make("Intruder", SaveGraphs::gameLibrary);
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(Collections::Dictionary({{"x", intruder}}));
    EXPECT_THROW(NrbfReader::Read(bytes, {}, filter), NrbfError);
}

} // namespace
