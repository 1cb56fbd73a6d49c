/*
 * Checks that NrbfWriter and NrbfReader are inverse to each other, that the NrbfCollections
 * builders and readers agree, and that malformed values throw NrbfError. Most tests build a graph
 * by hand, pass it through RoundTrip and look into the decoded root. The sharing test also looks
 * at the bytes, to see that a class layout is written once. The refusal tests make broken
 * collections from raw members, because the normal builders would not produce them.
 */
#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

using namespace Engine;
namespace Collections = Engine::NrbfCollections;

namespace {

// Reads without a type filter, so graphs may use made-up class names such as AllKinds or Holder.
NrbfValue RoundTrip(const NrbfValue& root) { return NrbfReader::Read(NrbfWriter::Write(root)); }

// The reference points into the object that the value holds, not to a copy. Tests therefore keep
// the decoded root in a local variable for as long as they use the result.
const NrbfObject& Object(const NrbfValue& value) { return *value.As<NrbfObjectPtr>(); }

TEST(NrbfRoundTrip, EveryPrimitiveKeepsItsTypeAndBits)
{
    // Mostly the ends of each range, plus values that a careless conversion would change: negative
    // zero, the smallest denormal and NaNs with extra bits set. The three characters take one, two
    // and three bytes in UTF-8.
    const std::vector<NrbfValue> values
        = {true, false, std::uint8_t {255}, std::int8_t {-128}, char16_t {u'A'}, char16_t {u'ж'}, char16_t {u'€'},
            std::int16_t {-32768}, std::uint16_t {65535}, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::int64_t>::min(),
            std::numeric_limits<std::uint64_t>::max(), -0.0f, std::bit_cast<float>(0x7fa00001u),
            std::numeric_limits<float>::denorm_min(), 1e300, std::bit_cast<double>(0xfff8000000000001ull),
            NrbfDecimal {"-12.50"}, NrbfTimeSpan {-36000000000}, NrbfDateTime {0x48d2a3b4c5d6e7f8ull}};
    // Runs everything twice: once with each member declared by its own primitive type, once
    // declared as Object, where the type has to be stored along with the value.
    for (bool boxed : {false, true}) {
        auto record = NrbfObject::Make("AllKinds", SaveGraphs::gameLibrary);
        for (std::size_t i = 0; i < values.size(); ++i) {
            NrbfType type = boxed ? NrbfType::Object() : values[i].InferredType();
            record->Add("m" + std::to_string(i), type, values[i]);
        }
        NrbfValue root = RoundTrip(record);
        const NrbfObject& read = Object(root);
        // The loop below indexes the decoded members by the original positions, so a differing
        // count must end the test here.
        ASSERT_EQ(read.Members().size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE("member " + std::to_string(i) + (boxed ? " boxed" : ""));
            const NrbfValue& got = read.Members()[i].value;
            ASSERT_EQ(got.Primitive(), values[i].Primitive());
            // Floating values are compared as bits. A NaN is unequal to itself, so a plain
            // comparison would fail on a correct result, and 0.0 equals -0.0, so it would miss a
            // lost sign.
            if (got.Is<float>())
                EXPECT_EQ(
                    std::bit_cast<std::uint32_t>(got.As<float>()), std::bit_cast<std::uint32_t>(values[i].As<float>()));
            else if (got.Is<double>())
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got.As<double>()),
                    std::bit_cast<std::uint64_t>(values[i].As<double>()));
            else
                EXPECT_EQ(got.Data(), values[i].Data());
        }
    }
}

TEST(NrbfRoundTrip, PrimitiveArraysAndStringsOfEveryLength)
{
    std::string longText(20000, 'x');
    // The tail adds characters of two and four bytes: 8 for the word, 1 for the space and 4 for
    // the emoji, so the text is 20013 bytes in UTF-8. The format stores lengths in groups of seven
    // bits, and anything above 16383 needs a third length byte.
    longText += "ёжик 🐈";
    auto record = NrbfObject::Make("Texts", SaveGraphs::gameLibrary);
    record->Add("empty", "");
    record->Add("short", "Мурка");
    record->Add("long", longText);
    // A null value has no type of its own to go by, so the member type is given explicitly.
    record->Add("none", NrbfType::String(), nullptr);
    record->Add("ints", NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Int32), {1, -2, 3}));
    record->Add("bytes", NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Byte), {}));
    record->Add("chars", NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Char), {char16_t {u'a'}, char16_t {u'я'}}));

    NrbfValue root = RoundTrip(record);
    const NrbfObject& read = Object(root);

    EXPECT_EQ(read.Get("empty").As<std::string>(), "");
    EXPECT_EQ(read.Get("short").As<std::string>(), "Мурка");
    EXPECT_EQ(read.Get("long").As<std::string>(), longText);
    EXPECT_TRUE(read.Get("none").IsNull());
    const auto& ints = read.Get("ints").As<NrbfArrayPtr>()->Items();
    ASSERT_EQ(ints.size(), 3u);
    EXPECT_EQ(ints[1].As<std::int32_t>(), -2);
    EXPECT_TRUE(read.Get("bytes").As<NrbfArrayPtr>()->Items().empty());
    EXPECT_EQ(read.Get("chars").As<NrbfArrayPtr>()->Items()[1].As<char16_t>(), u'я');
}

// The format has three records for nulls: one for a single null, one with a one-byte count and one
// with a four-byte count. Runs of 1, 2, 255, 256 and 1000 fall on both sides of each border.
TEST(NrbfRoundTrip, NullRunsOfEveryEncodingKeepTheirPlaces)
{
    for (std::size_t run : {1u, 2u, 255u, 256u, 1000u}) {
        // New NrbfValue elements are null, so setting just the two ends leaves exactly run nulls
        // between them. The strings at the ends show whether a wrong count shifted what follows.
        std::vector<NrbfValue> items(run + 2);
        items.front() = "first";
        items.back() = "last";
        NrbfValue root = RoundTrip(NrbfArray::Make(NrbfType::String(), items));
        const auto& read = root.As<NrbfArrayPtr>()->Items();
        ASSERT_EQ(read.size(), run + 2) << run;
        EXPECT_EQ(read.front().As<std::string>(), "first");
        EXPECT_EQ(read.back().As<std::string>(), "last");
        for (std::size_t i = 1; i <= run; ++i)
            ASSERT_TRUE(read[i].IsNull()) << run << " at " << i;
    }
}

// Sharing goes by instance, not by content or class: one record is reached from two members and
// two list items, while a second record of the same class must stay separate.
TEST(NrbfRoundTrip, SharedInstancesAreWrittenOnceAndStayShared)
{
    auto shared = NrbfObject::Make("VegetableManager+VegetableParams", SaveGraphs::gameLibrary);
    shared->Add("cost", 15);
    auto holder = NrbfObject::Make("Holder", SaveGraphs::gameLibrary);
    holder->Add("a", shared);
    holder->Add("b", shared);
    holder->Add("list", Collections::List(shared->Type(), {shared, shared}));
    auto other = NrbfObject::Make("VegetableManager+VegetableParams", SaveGraphs::gameLibrary);
    other->Add("cost", 20);
    holder->Add("other", other);

    std::vector<std::uint8_t> bytes = NrbfWriter::Write(holder);
    NrbfValue root = NrbfReader::Read(bytes);
    const NrbfObject& read = Object(root);

    const NrbfObjectPtr& a = read.Get("a").As<NrbfObjectPtr>();
    // Compares pointers, so two equal copies would fail here.
    EXPECT_EQ(a, read.Get("b").As<NrbfObjectPtr>());
    std::vector<NrbfValue> list = Collections::ReadList(read.Get("list"));
    EXPECT_EQ(list.at(0).As<NrbfObjectPtr>(), a);
    EXPECT_EQ(list.at(1).As<NrbfObjectPtr>(), a);
    EXPECT_EQ(Object(read.Get("other")).Get("cost").As<std::int32_t>(), 20);
    // The class's layout is written once: the second instance refers to it by id.
    std::string text(bytes.begin(), bytes.end());
    // Needed for the next check: if the name were missing altogether, both searches would return
    // npos and compare equal. When it is present, equal first and last positions mean that it
    // occurs once.
    EXPECT_NE(text.find("cost"), std::string::npos);
    EXPECT_EQ(text.find("cost"), text.rfind("cost"));
}

// Apart from the static vegetable parameters in SaveGraphs, the two calls build separate records,
// so the bytes must depend on content and order and not on object addresses.
TEST(NrbfRoundTrip, EqualGraphsGiveEqualBytes)
{
    EXPECT_EQ(NrbfWriter::Write(SaveGraphs::Full()), NrbfWriter::Write(SaveGraphs::Full()));
}

TEST(NrbfRoundTrip, FullSaveDecodesToWhatWasEncoded)
{
    NrbfValue full = SaveGraphs::Full();
    NrbfValue read = RoundTrip(full);
    // The printed text sorts names, so it says nothing about entry order. The last key checked
    // below covers part of that.
    EXPECT_EQ(SaveGraphs::Print(read), SaveGraphs::Print(full));
    std::vector<std::string> keys;
    std::size_t members = 0;
    for (const auto& [key, value] : Collections::ReadDictionary(read)) {
        keys.push_back(key);
        // GAME_TIME holds a bare float beside the managers' maps, so it cannot be read as a
        // dictionary.
        if (key != "GAME_TIME")
            members += Collections::ReadDictionary(value).size();
    }
    // The totals mirror SaveGraphs::Full: 19 top-level keys, and 90 entries over the 18 manager
    // maps, one of which is empty. Adding or removing an entry there means changing these numbers.
    EXPECT_EQ(members, 90u);
    EXPECT_EQ(keys.size(), 19u);
    EXPECT_EQ(keys.back(), "GAME_TIME");
}

TEST(NrbfCollections, ReadBackWhatTheyBuild)
{
    // Used as the element type of the list below, so it has to name the same key and value types
    // as the pair placed in it.
    NrbfType pair = Collections::KeyValuePairType(NrbfType::String(), NrbfType::Of(NrbfPrimitive::Int32));
    auto record = NrbfObject::Make("Holder", SaveGraphs::gameLibrary);
    record->Add("dictionary", Collections::Dictionary({{"b", 1}, {"a", "text"}, {"c", nullptr}}));
    record->Add("empty", Collections::Dictionary({}));
    record->Add("queue", Collections::Queue(NrbfType::Of(NrbfPrimitive::Single), {1.5f, 2.5f}));
    record->Add("pairs",
        Collections::List(
            pair, {Collections::KeyValuePair(NrbfType::String(), "k", NrbfType::Of(NrbfPrimitive::Int32), 7)}));
    // Three items, where a pair has two, so ReadTuple is used on the way back and not ReadPair.
    record->Add("tuple",
        Collections::Tuple({{NrbfType::Of(NrbfPrimitive::Boolean), true}, {NrbfType::String(), "x"},
            {NrbfType::Of(NrbfPrimitive::Int64), std::int64_t {9}}}));
    record->Add("enum", Collections::Enum("SkinManager+SkinId", SaveGraphs::gameLibrary, 11));

    NrbfValue root = RoundTrip(record);
    const NrbfObject& read = Object(root);

    Collections::Entries entries = Collections::ReadDictionary(read.Get("dictionary"));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, "b"); // Stored order, not sorted.
    EXPECT_EQ(entries[1].second.As<std::string>(), "text");
    EXPECT_TRUE(entries[2].second.IsNull());
    EXPECT_TRUE(Collections::ReadDictionary(read.Get("empty")).empty());
    std::vector<NrbfValue> queue = Collections::ReadQueue(read.Get("queue"));
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[1].As<float>(), 2.5f);
    auto [key, value] = Collections::ReadPair(Collections::ReadList(read.Get("pairs")).at(0));
    EXPECT_EQ(key.As<std::string>(), "k");
    EXPECT_EQ(value.As<std::int32_t>(), 7);
    std::vector<NrbfValue> tuple = Collections::ReadTuple(read.Get("tuple"));
    ASSERT_EQ(tuple.size(), 3u);
    EXPECT_EQ(tuple[2].As<std::int64_t>(), 9);
    EXPECT_EQ(Collections::ReadEnum(read.Get("enum")).As<std::int32_t>(), 11);
}

// Each reader must check the counts and the shape it finds before using them, since decoded data
// can claim anything.
TEST(NrbfCollections, ReadersRefuseWrongShapes)
{
    // Builds a list from its raw members, so that the stated size and the length of the backing
    // array can disagree.
    auto list = [](std::int32_t size, std::int32_t capacity) {
        auto object = NrbfObject::Make("System.Collections.Generic.List`1[[System.Int32]]");
        object->Add("_items", NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Int32), std::vector<NrbfValue>(capacity, 0)));
        object->Add("_size", size);
        return NrbfValue(object);
    };
    // Does the same for a queue, whose backing array is a ring: head is the index of the first
    // item, and size counts onward from there.
    auto queue = [](std::int32_t head, std::int32_t size, std::int32_t capacity) {
        auto object = NrbfObject::Make("System.Collections.Generic.Queue`1[[System.Int32]]", "System");
        object->Add("_array", NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Int32), std::vector<NrbfValue>(capacity, 0)));
        object->Add("_head", head);
        object->Add("_size", size);
        return NrbfValue(object);
    };
    auto twice = Collections::Dictionary({{"a", 1}});
    // Items gives access to the array inside the dictionary, so the push below changes the
    // dictionary itself and leaves it with key "a" twice.
    auto& pairs = Object(twice).Get("KeyValuePairs").As<NrbfArrayPtr>()->Items();
    pairs.push_back(pairs[0]);

    EXPECT_THROW(Collections::ReadList(list(3, 2)), NrbfError);
    EXPECT_THROW(Collections::ReadList(list(-1, 2)), NrbfError);
    // Capacity may exceed size: of the five slots the first two are items and the rest is spare
    // room.
    EXPECT_EQ(Collections::ReadList(list(2, 5)).size(), 2u);
    // With four slots the valid head positions are 0 to 3, so 4 is refused although the size of 1
    // would fit.
    EXPECT_THROW(Collections::ReadQueue(queue(4, 1, 4)), NrbfError);
    EXPECT_THROW(Collections::ReadQueue(queue(0, 5, 4)), NrbfError);
    // A full ring that starts at slot 3 goes on with slots 0, 1 and 2, so wrapping past the end is
    // valid.
    EXPECT_EQ(Collections::ReadQueue(queue(3, 4, 4)).size(), 4u);
    EXPECT_THROW(Collections::ReadDictionary(twice), NrbfError);
    EXPECT_THROW(Collections::ReadDictionary(list(0, 0)), NrbfError);
    EXPECT_THROW(Collections::ReadList(NrbfValue(3)), NrbfError);
    EXPECT_THROW(Collections::ReadEnum(list(0, 0)), NrbfError);
    // The builder refuses a repeated key as the reader does, even when the two values differ.
    EXPECT_THROW(Collections::Dictionary({{"a", 1}, {"a", 2}}), NrbfError);
}

// The declared type of a member decides how it is written, so a mismatch has to be caught while
// writing. Otherwise the bytes would not match the layout stated for the class.
TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirMembers)
{
    auto make = [](NrbfType type, NrbfValue value) {
        auto record = NrbfObject::Make("Record", SaveGraphs::gameLibrary);
        record->Add("field", std::move(type), std::move(value));
        return NrbfValue(record);
    };
    EXPECT_THROW(NrbfWriter::Write(make(NrbfType::Of(NrbfPrimitive::Int32), 1.0f)), NrbfError);
    EXPECT_THROW(NrbfWriter::Write(make(NrbfType::Of(NrbfPrimitive::Int32), nullptr)), NrbfError);
    EXPECT_THROW(NrbfWriter::Write(make(NrbfType::String(), 5)), NrbfError);
    EXPECT_THROW(NrbfWriter::Write(make(NrbfType::Class("CoinsData", SaveGraphs::gameLibrary), 5)), NrbfError);
    EXPECT_THROW(NrbfWriter::Write(make(NrbfType::StringArray(), NrbfObject::Make("CoinsData"))), NrbfError);
    // Array items follow the same rule: the plain 1 is an Int32 and is not narrowed to a byte.
    EXPECT_THROW(NrbfWriter::Write(NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Byte), {1})), NrbfError);
    // A bare string is refused as the root of a graph, whereas the records and arrays written by
    // the tests above are accepted.
    EXPECT_THROW(NrbfWriter::Write(NrbfValue("a string root")), NrbfError);
    // Object is the declared type that takes any primitive, so the same 5 that was refused for a
    // string is accepted here.
    EXPECT_NO_THROW(NrbfWriter::Write(make(NrbfType::Object(), 5)));

    // A value type that holds itself inline would never end.
    auto loop = NrbfObject::Make("Loop", SaveGraphs::gameLibrary, true);
    loop->Add("self", loop->Type(), loop);
    EXPECT_THROW(NrbfWriter::Write(make(loop->Type(), loop)), NrbfError);
    // The record holds a pointer to itself, which would keep it alive after the test. Dropping its
    // members breaks that cycle.
    loop->Members().clear();
}

} // namespace
