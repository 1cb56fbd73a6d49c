/*
 * Describes a set of sample types and checks what the reflection layer can do with them: list
 * fields and marks, turn objects into value trees and back, call operations and write JSON. A
 * type's static Describe function fills in its TypeInfo, which TypeOf returns and the registry
 * finds by name. Read turns an object into a tree and Write applies a tree to an object, throwing
 * a ValueError with the path of the offending value. The expectations on names and positions
 * follow the order of the calls in Describe.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeBuilder.h"

namespace {

// A mark that carries data, read back through the pointer Mark returns. SaveMark beside it is
// empty, so only its presence counts.
struct UnitMark {
    const char* unit;
};
struct SaveMark { };

// Grumpy is third in the list but has the value 5, so names have to be matched by value and not by
// position.
enum class Mood : unsigned char {
    Calm = 0,
    Playful = 1,
    Grumpy = 5
};

struct Paw {
    static void Describe(Engine::TypeBuilder<Paw>& type)
    {
        type.Field("size", &Paw::size);
        type.Field("tint", &Paw::tint);
    }
    float size = 1;
    Engine::Color tint;
};

// The virtual destructor makes the type polymorphic. Finding the real type behind a Memory
// pointer, and the dynamic casts in the tests, depend on it.
struct Memory {
    virtual ~Memory() = default;
    static void Describe(Engine::TypeBuilder<Memory>& type) { type.Field("day", &Memory::day, SaveMark {}); }
    int day = 0;
};

struct SmellMemory : Memory {
    static void Describe(Engine::TypeBuilder<SmellMemory>& type)
    {
        // Links the two descriptions, so walking the fields of this type gives the base's day
        // before its own smell.
        type.Base<Memory>();
        type.Field("smell", &SmellMemory::smell);
    }
    std::string smell;
};

/// Describes nothing of its own: its fields are its base's.
struct OldMemory : SmellMemory { };

// Brings together the kinds of field a tree must carry: numbers of several widths, an enumeration,
// text, math types, a pair, nested records, lists and shared pointers to a base type. A field
// added to Describe has to keep the round trip in ValueTreeRoundTripsEveryKind working.
class Cat {
public:
    static void Describe(Engine::TypeBuilder<Cat>& type)
    {
        type.Field("speed", &Cat::speed, UnitMark {"m/s"}, SaveMark {});
        type.Field("mood", &Cat::mood);
        type.Field("lives", &Cat::lives);
        type.Field("weight", &Cat::weight);
        type.Field("name", &Cat::name);
        type.Field("home", &Cat::home);
        type.Field("facing", &Cat::facing);
        type.Field("area", &Cat::area);
        type.Field("paws", &Cat::paws);
        type.Field("counts", &Cat::counts);
        type.Field("memories", &Cat::memories);
        type.Field("best", &Cat::best);
        type.Field("oldMemories", &Cat::oldMemories);
        // The property has no storage of its own: it shows lives doubled and writes back half.
        // Integer division drops the remainder, so setting 7 stores 3 and then reads as 6.
        type.Property("Double", &Cat::Double, &Cat::SetDouble);
        type.Operation("Meow", &Cat::Meow);
        type.Operation("Purr", &Cat::Purr);
    }

    int Double() const { return lives * 2; }
    void SetDouble(int value) { lives = value / 2; }
    void Meow() { ++meows; }
    void Purr(float loudness) { purr = loudness; }

    float speed = 0.1f;
    Mood mood = Mood::Calm;
    std::int64_t lives = 9;
    double weight = 4.25;
    std::string name = "Tom";
    Engine::Vector3 home {1, 2, 3};
    Engine::Quaternion facing;
    Engine::Rect area {0, 0, 2, 3};
    std::vector<Paw> paws;
    std::deque<std::uint16_t> counts;
    std::vector<std::shared_ptr<Memory>> memories;
    std::pair<int, std::string> best {1, "fish"};
    std::vector<std::shared_ptr<OldMemory>> oldMemories;
    // This counter and purr are left out of Describe, so trees and JSON do not hold them. They
    // exist to show that the operations ran.
    int meows = 0;
    float purr = 0;
};

// Called by the tests that use mood names, so that those do not depend on another test having run
// first. It can therefore run several times in one process, and describing the enumeration again
// must do no harm.
void DescribeMood()
{
    Engine::DescribeEnum<Mood>("Mood", {{Mood::Calm, "Calm"}, {Mood::Playful, "Playful"}, {Mood::Grumpy, "Grumpy"}});
}

/// A tuned value beside the run-time state it drives.
struct Stride {
    static void Describe(Engine::TypeBuilder<Stride>& type)
    {
        type.Field("length", &Stride::length);
        // The field can be read and carries marks like any other, but values are not written to
        // it.
        type.ReadonlyField("taken", &Stride::taken, UnitMark {"steps"});
    }
    float length = 1;
    int taken = 0;
};

} // namespace

TEST(Reflection, FieldsInOrderWithMarksAndBase)
{
    const Engine::TypeInfo& cat = Engine::TypeOf<Cat>();
    EXPECT_EQ(Engine::TypeRegistry::Find("Cat"), &cat);
    ASSERT_GE(cat.OwnFields().size(), 3u);
    EXPECT_EQ(cat.OwnFields()[0].name, "speed");
    EXPECT_EQ(cat.OwnFields()[1].name, "mood");
    ASSERT_NE(cat.OwnFields()[0].Mark<UnitMark>(), nullptr);
    EXPECT_STREQ(cat.OwnFields()[0].Mark<UnitMark>()->unit, "m/s");
    EXPECT_TRUE(cat.OwnFields()[0].HasMark<SaveMark>());
    EXPECT_FALSE(cat.OwnFields()[1].HasMark<SaveMark>());
    // Index 3 is weight, the fourth field in Describe; inserting a field before it breaks this
    // check.
    EXPECT_EQ(cat.OwnFields()[3].type->kind, Engine::ValueType::Kind::Double);

    const Engine::TypeInfo& smell = Engine::TypeOf<SmellMemory>();
    ASSERT_EQ(smell.Base(), &Engine::TypeOf<Memory>());
    std::vector<std::string> names;
    SmellMemory memory;
    smell.ForEachField(&memory, [&names](const Engine::FieldInfo& field, void*) { names.push_back(field.name); });
    EXPECT_EQ(names, (std::vector<std::string> {"day", "smell"}));
    const Engine::TypeInfo& old = Engine::TypeOf<OldMemory>();
    // OldMemory inherits a Describe function that takes a builder for SmellMemory, not for itself.
    // It must still get its own TypeInfo, with SmellMemory as base, and not be taken for
    // SmellMemory.
    EXPECT_EQ(old.Base(), &smell);
    OldMemory oldMemory;
    oldMemory.smell = "hay";
    EXPECT_EQ(old.Read(&oldMemory).Find("smell")->AsString(), "hay");
}

TEST(Reflection, ValueTreeRoundTripsEveryKind)
{
    DescribeMood();
    // Called for its effect and not its result: the description must exist before a tree refers to
    // the type by name.
    Engine::TypeOf<SmellMemory>();
    Cat original;
    original.mood = Mood::Grumpy;
    original.lives = -3;
    original.paws = {Paw {2, Engine::Color(1, 0, 0, 1)}};
    // 65535 is the largest value the 16-bit element can hold.
    original.counts = {7, 65535};
    auto smell = std::make_shared<SmellMemory>();
    smell->day = 4;
    smell->smell = "mint";
    // A derived record, an empty pointer and a plain base record, as all three must come back in
    // their places.
    original.memories = {smell, nullptr, std::make_shared<Memory>()};
    const Engine::TypeInfo& type = Engine::TypeOf<Cat>();
    const Engine::Value value = type.Read(&original);
    EXPECT_EQ(value.Find("mood")->AsString(), "Grumpy");
    // The field's declared type is only Memory, so the tree has to name the real type. Without
    // that name the copy could not be built as a SmellMemory and smell would be lost.
    EXPECT_EQ((*value.Find("memories"))[0].Find("$type")->AsString(), "SmellMemory");

    Cat copy;
    type.Write(&copy, value);
    // Cat has no comparison of its own, so the two trees are compared. That covers described
    // fields only.
    EXPECT_EQ(type.Read(&copy), value);
    ASSERT_EQ(copy.memories.size(), 3u);
    auto* copied = dynamic_cast<SmellMemory*>(copy.memories[0].get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->smell, "mint");
    EXPECT_EQ(copy.memories[1], nullptr);
    EXPECT_EQ(copy.best.second, "fish");

    // Writing keeps an existing shared record: every holder sees the new values.
    const std::shared_ptr<Memory> held = copy.memories[0];
    type.Write(&copy, value);
    // Compares the pointers and not the contents: the second write must fill the existing record
    // and not replace it.
    EXPECT_EQ(copy.memories[0], held);
}

TEST(Reflection, WrongValuesNameTheirPlace)
{
    DescribeMood();
    const Engine::TypeInfo& type = Engine::TypeOf<Cat>();
    struct Case {
        const char* field;
        Engine::Value value;
        const char* path;
    };
    // The values fail for different reasons: wrong kind, unknown enumeration name, two numbers for
    // a three-part vector, a wrong kind deep in a list, 70000 in a 16-bit element, a fraction for
    // an integer, and a field that does not exist. List positions are part of the path, so the
    // first paw's size is /paws/0/size.
    const Case cases[] = {
        {"speed", Engine::Value("fast"), "/speed"},
        {"mood", Engine::Value("Sleepy"), "/mood"},
        {"home", Engine::Value::MakeArray({1, 2}), "/home"},
        {"paws", Engine::Value::MakeArray({Engine::Value::MakeObject({{"size", Engine::Value(true)}})}),
            "/paws/0/size"},
        {"counts", Engine::Value::MakeArray({70000}), "/counts/0"},
        {"lives", Engine::Value(1.5), "/lives"},
        {"nose", Engine::Value(1), "/nose"},
    };
    for (const Case& c : cases) {
        Cat cat;
        try {
            type.Write(&cat, Engine::Value::MakeObject({{c.field, c.value}}));
            // Reached only when Write did not throw.
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const Engine::ValueError& error) {
            EXPECT_EQ(error.Path(), c.path) << error.Message();
        }
    }
}

TEST(Reflection, PropertiesOperationsAndJson)
{
    const Engine::TypeInfo& type = Engine::TypeOf<Cat>();
    Cat cat;
    void* self = nullptr;
    // Besides the field, the lookup fills in self with the object pointer that the field's set
    // function has to be given.
    const Engine::FieldInfo* property = type.FindField("Double", &cat, &self);
    ASSERT_NE(property, nullptr);
    EXPECT_TRUE(property->isProperty);
    property->set(self, Engine::Value(8));
    EXPECT_EQ(cat.lives, 4);

    const Engine::OperationInfo* meow = type.FindOperation("Meow", &cat, &self);
    // This lookup overwrites self. Both operations belong to Cat itself, so the one pointer serves
    // both calls below.
    const Engine::OperationInfo* purr = type.FindOperation("Purr", &cat, &self);
    ASSERT_TRUE(meow && purr);
    EXPECT_EQ(purr->argument, Engine::OperationArgument::Float);
    meow->invoke(self, {}, nullptr);
    purr->invoke(self, Engine::Value(0.5), nullptr);
    EXPECT_EQ(cat.meows, 1);
    EXPECT_EQ(cat.purr, 0.5f);

    const std::string json = type.ToJson(&cat);
    // The stored float is not exactly 0.1, so this also checks that the short form is written. The
    // line break and two spaces in the search text fix the indentation.
    EXPECT_NE(json.find("\n  \"speed\": 0.1,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"weight\": 4.25"), std::string::npos) << json;
}

// Run-time state is read with the rest, but neither a written value nor a copy overwrites it.
TEST(Reflection, ReadOnlyFieldsAreReadButNeverWritten)
{
    const Engine::TypeInfo& type = Engine::TypeOf<Stride>();
    // With null for the object and the result, only the field's description is looked up.
    const Engine::FieldInfo* taken = type.FindField("taken", nullptr, nullptr);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->readOnly);
    EXPECT_FALSE(taken->isProperty);
    ASSERT_NE(taken->Mark<UnitMark>(), nullptr);
    Stride walking {2, 7};
    const Engine::Value value = type.Read(&walking);
    EXPECT_EQ(value.Find("taken")->ToJson(0), "7");
    Stride copy;
    // The tree does contain taken as 7, yet reading it skips that entry without an error and the
    // copy keeps 0. Setting the field directly, as below, throws instead.
    Engine::ValueCodec<Stride>::Read(value, copy);
    EXPECT_EQ(copy.length, 2);
    EXPECT_EQ(copy.taken, 0);
    EXPECT_THROW(taken->set(&copy, Engine::Value(std::int64_t {3})), Engine::ValueError);
    // Lists and shared records can be walked where they lie.
    const std::vector<Stride> strides {{1, 1}, {3, 2}};
    const Engine::ValueType& list = Engine::ValueCodec<std::vector<Stride>>::Type();
    ASSERT_EQ(list.listSize(&strides), 2u);
    // The item comes back as an untyped pointer into the vector, so the cast must name the exact
    // element type. Index 1 is {3, 2}, whose length is 3.
    EXPECT_EQ(static_cast<const Stride*>(list.listItem(&strides, 1))->length, 3);
    const Engine::TypeInfo& smell = Engine::TypeOf<SmellMemory>();
    const std::shared_ptr<Memory> memory = std::make_shared<SmellMemory>();
    const Engine::TypeInfo* actual = nullptr;
    // Through the untyped interface the pointer is followed to the real object: actual receives
    // the derived type, and the address returned is that of the SmellMemory.
    const void* target = Engine::ValueCodec<std::shared_ptr<Memory>>::Type().sharedTarget(&memory, &actual);
    EXPECT_EQ(actual, &smell);
    EXPECT_EQ(target, static_cast<const void*>(dynamic_cast<const SmellMemory*>(memory.get())));
}
