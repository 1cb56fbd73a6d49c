// Altered and hostile bytes: every case must end in NrbfError, never in a crash, a hang, a leak or a
// huge allocation. The sanitizer build runs these too.

#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Hand-made messages, record by record.
class Message {
public:
    // Returns the message itself, so records are written as one chain. Nothing is checked here,
    // which lets the tests build what a writer would refuse.
    Message& Byte(std::uint8_t value)
    {
        bytes.push_back(value);
        return *this;
    }
    // Writes four bytes, lowest first: 200000, or 0x30D40, becomes 40 0D 03 00. The cast to
    // unsigned makes the shift well defined for negative values, so -1 gives four bytes of FF.
    Message& Int(std::int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // Puts the length before the text in groups of seven bits, lowest first, with the high bit set
    // while more follow. A length of 4 is the single byte 04; 1048576 takes three, 80 80 40. The
    // test for the end comes after the byte is written, so an empty text still gets its length
    // byte of 0.
    Message& Text(const std::string& text)
    {
        for (std::size_t length = text.size();; length >>= 7) {
            Byte(static_cast<std::uint8_t>((length & 0x7f) | (length >= 0x80 ? 0x80 : 0)));
            if (length < 0x80)
                break;
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Record type 0: the root id, a header id of -1, then major version 1 and minor version 0. The
    // default root matches the tests that define their first object as 1.
    Message& Header(std::int32_t root = 1) { return Byte(0).Int(root).Int(-1).Int(1).Int(0); }
    Message& End() { return Byte(11); }
    /// A core-library class with one member of type Object.
    Message& Holder(std::int32_t id) { return Byte(4).Int(id).Text("Holder").Int(1).Text("next").Byte(2); }
    /// A class record with no members.
    Message& Empty(std::int32_t id) { return Byte(4).Int(id).Text("Empty").Int(0); }
    // May name an object that is defined only later in the message.
    Message& Reference(std::int32_t id) { return Byte(9).Int(id); }

    std::vector<std::uint8_t> bytes;
};

// Turns the outcome into text, so a table of cases can search it. "no error" contains none of the
// fragments the tests look for, so a message that is wrongly accepted fails the check. Exceptions
// of another type are not caught and fail the test as well.
std::string ReadError(const std::vector<std::uint8_t>& bytes, const NrbfLimits& limits = {})
{
    try {
        NrbfReader::Read(bytes, limits);
    } catch (const NrbfError& error) {
        return error.what();
    }
    return "no error";
}

TEST(NrbfMalformed, EveryTruncationFails)
{
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(SaveGraphs::Compact());
    // The uncut message must decode first; otherwise the failures below would prove nothing about
    // the cuts.
    ASSERT_EQ(SaveGraphs::Print(NrbfReader::Read(bytes)), SaveGraphs::Print(SaveGraphs::Compact()));
    // Runs from an empty input up to one byte short of the whole, so losing only the final end
    // record must be noticed too.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + length);
        ASSERT_THROW(NrbfReader::Read(cut), NrbfError) << "cut at " << length;
    }
}

TEST(NrbfMalformed, BitFlipsGiveErrorsOrValidGraphs)
{
    // One flip per byte, the bit moving along, so that every bit position is hit across the message.
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(SaveGraphs::Compact());
    std::size_t refused = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> flipped = bytes;
        // As 3 and 8 share no factor, eight bytes in a row get the bits 0, 3, 6, 1, 4, 7, 2 and 5,
        // each position once.
        flipped[i] ^= static_cast<std::uint8_t>(1 << (i * 3 % 8));
        try {
            // What decodes must also survive being walked as a save.
            SaveGraphs::Print(NrbfReader::Read(flipped));
        } catch (const NrbfError&) {
            ++refused;
        }
    }
    // Flips inside numbers and texts still decode; flips in the structure must not.
    EXPECT_GT(refused, bytes.size() / 10);
    // If every flip were refused, no altered graph would ever have been walked, and half of the
    // test would be idle.
    EXPECT_LT(refused, bytes.size());
}

struct Case {
    const char* name;
    Message message;
    const char* error; ///< A part of the expected message.
};

TEST(NrbfMalformed, CountsAndLengthsAreBoundedByTheBytesPresent)
{
    // Each message claims more than it contains, and the reader must refuse from the claim instead
    // of allocating for it. The run of 0x7fffffff nulls takes five bytes, so comparing with the
    // remaining data is not enough there and the element limit has to act. The length FF FF FF FF
    // 07 is four groups of seven set bits plus 7 shifted by 28, which is 2147483647, the largest
    // allowed; the next case has one byte more. A run of 4 nulls does not fit an array of 3.
    const std::vector<Case> cases = {
        {"primitive array longer than the data", Message().Header().Byte(15).Int(1).Int(200000).Byte(9).Int(0),
            "longer than the data"},
        {"primitive array of two billion", Message().Header().Byte(15).Int(1).Int(0x7fffffff).Byte(9).Int(0),
            "elements"},
        {"nulls covering a huge array", Message().Header().Byte(16).Int(1).Int(0x7fffffff).Byte(14).Int(0x7fffffff),
            "elements"},
        {"string array of a hundred million", Message().Header().Byte(17).Int(1).Int(100000000).End(), "elements"},
        {"negative array length", Message().Header().Byte(16).Int(1).Int(-1).End(), "negative"},
        {"huge member count", Message().Header().Byte(4).Int(1).Text("T").Int(0x7fffffff), "member count"},
        {"string longer than the data",
            Message().Header().Byte(6).Int(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07),
            "needs 2147483647 bytes"},
        {"string length of six bytes",
            Message().Header().Byte(6).Int(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x01),
            "2^31"},
        {"null run past the array's end", Message().Header().Byte(16).Int(1).Int(3).Byte(13).Byte(4).End(),
            "past the end"},
        {"two-dimensional array", Message().Header().Byte(7).Int(1).Byte(2).Int(2).Int(1).Int(1).Byte(2).End(),
            "single-dimensional"},
    };
    // Several messages break more than one rule, so the text is checked to show that the intended
    // one was met.
    for (const Case& test : cases)
        EXPECT_NE(ReadError(test.message.bytes).find(test.error), std::string::npos)
            << test.name << ": " << ReadError(test.message.bytes);
}

TEST(NrbfMalformed, RecordsOutOfPlaceOrUndefinedFail)
{
    // Each case breaks one rule on the order, the ids or the declared types of records. Some
    // messages stop without an end record because the reader must already have failed by then. In
    // "string member referring to an instance" the reference stands before object 2, so its kind
    // can be judged only once that object has been read. In "broken character" the byte 0xc3
    // announces a second byte, and 0x41 cannot be one.
    const std::vector<Case> cases = {
        {"no header", Message().Empty(1).End(), "missing header"},
        {"other version", Message().Byte(0).Int(1).Int(-1).Int(2).Int(0).Empty(1).End(), "version"},
        {"method call record", Message().Header().Byte(21).End(), "unsupported record type 21"},
        {"bytes after the end", Message().Header().Empty(1).End().Byte(0), "after the end"},
        {"no end record", Message().Header().Empty(1), "needs 1 bytes"},
        {"root id names nothing", Message().Header(7).Empty(1).End(), "root id 7"},
        {"string root", Message().Header().Byte(6).Int(1).Text("x").End(), "root is a string"},
        {"null at the top level", Message().Header().Byte(10).End(), "top level"},
        {"undefined reference", Message().Header().Holder(1).Reference(5).End(), "undefined object 5"},
        {"id defined twice", Message().Header().Holder(1).Empty(1).End(), "defined twice"},
        {"id zero", Message().Header().Empty(0).End(), "object id 0"},
        {"unknown metadata", Message().Header().Byte(1).Int(1).Int(9).End(), "metadata id 9"},
        {"unknown library", Message().Header().Byte(5).Int(1).Text("T").Int(0).Int(4).End(), "library id 4"},
        {"library defined twice", Message().Header().Byte(12).Int(2).Text("A").Byte(12).Int(2).Text("B"),
            "defined twice"},
        {"unknown member type", Message().Header().Byte(4).Int(1).Text("T").Int(1).Text("m").Byte(8), "member type 8"},
        {"unknown primitive", Message().Header().Byte(4).Int(1).Text("T").Int(1).Text("m").Byte(0).Byte(18),
            "primitive type 18"},
        {"null run as a member", Message().Header().Holder(1).Byte(13).Byte(2).End(), "run of nulls"},
        {"string member holding an instance",
            Message().Header().Byte(4).Int(1).Text("T").Int(1).Text("m").Byte(1).Empty(2).End(), "declared a string"},
        {"string member referring to an instance",
            Message().Header().Byte(4).Int(1).Text("T").Int(1).Text("m").Byte(1).Reference(2).Empty(2).End(),
            "string member refers"},
        {"broken character", Message().Header().Byte(15).Int(1).Int(1).Byte(3).Byte(0xc3).Byte(0x41).End(), "UTF-8"},
    };
    for (const Case& test : cases)
        EXPECT_NE(ReadError(test.message.bytes).find(test.error), std::string::npos)
            << test.name << ": " << ReadError(test.message.bytes);
}

TEST(NrbfMalformed, ForwardReferencesResolve)
{
    // Object 1 refers to id 3 before it exists, and so does the first slot of array 2; the second
    // slot then defines it. The reader has to keep both places open and fill them afterwards. The
    // root does not refer to the array, yet the string inside it must be found.
    Message message;
    // The string is defined inside an array that comes after both references to it.
    message.Header().Holder(1).Reference(3).Byte(16).Int(2).Int(2).Reference(3).Byte(6).Int(3).Text("late").End();
    NrbfValue root = NrbfReader::Read(message.bytes);
    EXPECT_EQ(root.As<NrbfObjectPtr>()->Get("next").As<std::string>(), "late");
}

TEST(NrbfMalformed, CyclesFailAndLeakNothing)
{
    // Record type 1 creates an instance with the class layout of an earlier object, here that of
    // the first Holder. The third case matters for memory: objects own their members, so a ring
    // that the root never reaches would keep itself alive and has to be found as well.
    const std::vector<Case> cases = {
        {"instance holding itself", Message().Header().Holder(1).Reference(1).End(), "cycle"},
        {"two instances holding each other",
            Message().Header().Holder(1).Reference(2).Byte(1).Int(2).Int(1).Reference(1).End(), "cycle"},
        {"cycle the root does not reach",
            Message().Header().Empty(1).Holder(2).Reference(3).Byte(1).Int(3).Int(2).Reference(2).End(), "cycle"},
        {"array holding itself", Message().Header().Byte(16).Int(1).Int(1).Reference(1).End(), "cycle"},
    };
    for (const Case& test : cases)
        EXPECT_NE(ReadError(test.message.bytes).find(test.error), std::string::npos)
            << test.name << ": " << ReadError(test.message.bytes);
}

TEST(NrbfMalformed, DeepNestingFails)
{
    // Value types written inline inside one another.
    Message inlined;
    // Class N has one member that is itself an N, stored inline. Each round of the loop opens
    // another instance as the member of the last, with a negative id because nothing refers to it,
    // and the null record closes the innermost. With nearly 100000 levels, the depth limit must
    // stop the reader before recursion exhausts the stack.
    inlined.Header().Byte(4).Int(1).Text("N").Int(1).Text("n").Byte(3).Text("N");
    for (int i = 2; i < 100000; ++i)
        inlined.Byte(1).Int(-i).Int(1);
    inlined.Byte(10).End();
    EXPECT_NE(ReadError(inlined.bytes).find("deeper"), std::string::npos) << ReadError(inlined.bytes);

    // Instances that refer to one another in a long chain.
    auto head = NrbfObject::Make("Link", SaveGraphs::gameLibrary);
    // Follows the end of the chain while head keeps the start. The result is 1001 linked
    // instances, each of them a separate record and not nested in the bytes, so depth has to be
    // measured along references too.
    NrbfObjectPtr tail = head;
    for (int i = 0; i < 1000; ++i) {
        auto next = NrbfObject::Make("Link", SaveGraphs::gameLibrary);
        tail->Add("next", next);
        tail = next;
    }
    std::vector<std::uint8_t> chain = NrbfWriter::Write(head);
    EXPECT_NE(ReadError(chain).find("deeper"), std::string::npos) << ReadError(chain);
    // Reads the same bytes under a higher limit, which shows that depth was the sole reason for
    // the refusal.
    NrbfLimits roomy;
    roomy.maxDepth = 2000;
    EXPECT_NO_THROW(NrbfReader::Read(chain, roomy));
    for (NrbfObjectPtr link = head; !link->Members().empty();) {
        // Takes a hold on the next link before the member list is cleared; otherwise clearing
        // would free the rest of the chain at once. The loop ends at the last link, which has no
        // members.
        NrbfObjectPtr next = link->Members()[0].value.As<NrbfObjectPtr>();
        link->Members().clear(); // Unlink one by one, so that freeing the chain does not recurse.
        link = next;
    }
}

TEST(NrbfMalformed, SharingCannotMultiplyWork)
{
    // Forty levels that each refer twice to the next are small as bytes and huge as a tree.
    NrbfObjectPtr next;
    // Starts with null, so the innermost level holds two nulls. Every further level doubles the
    // paths: 40 levels are 40 objects but about 2^40 visits for a walk that does not notice
    // sharing.
    for (int i = 0; i < 40; ++i) {
        auto level = NrbfObject::Make("Level", SaveGraphs::gameLibrary);
        level->Add("left", NrbfType::Object(), next);
        level->Add("right", NrbfType::Object(), next);
        next = level;
    }
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(next);
    // Confirms that a shared level is written once and referred to afterwards, so a bound on the
    // input size could not catch this.
    EXPECT_LT(bytes.size(), 2000u);
    EXPECT_NE(ReadError(bytes).find("when walked"), std::string::npos) << ReadError(bytes);

    // One long string referred to many times.
    Message strings;
    // One string of 1 MiB fills the first slot and 99 references of five bytes fill the others.
    // The message stays near 1 MiB, while a copy for each slot would take 100 MiB.
    strings.Header().Byte(16).Int(1).Int(100).Byte(6).Int(2).Text(std::string(1 << 20, 's'));
    for (int i = 1; i < 100; ++i)
        strings.Reference(2);
    strings.End();
    EXPECT_NE(ReadError(strings.bytes).find("strings take more"), std::string::npos) << ReadError(strings.bytes);

    // The reference graph is valid and decodes elsewhere, so only the lowered count can make it
    // fail.
    NrbfLimits few;
    few.maxRecords = 10;
    EXPECT_NE(ReadError(NrbfWriter::Write(SaveGraphs::Reference()), few).find("records"), std::string::npos);
}

TEST(NrbfMalformed, TypeFilterDecidesWhatMayBeCreated)
{
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(SaveGraphs::Reference());
    // The filter receives the type name and the library name. The library is empty for core types,
    // so this one turns away whatever a named library defines.
    auto coreOnly = [](std::string_view, std::string_view library) { return library.empty(); };
    try {
        NrbfReader::Read(bytes, {}, coreOnly);
        FAIL() << "a game type got through";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("is not allowed"), std::string::npos) << error.what();
    }
    // The comma after System ends the library's simple name, so a name such as "System.Core, ..."
    // does not match.
    auto known = [](std::string_view, std::string_view library) {
        return library.empty() || library == SaveGraphs::gameLibrary || library.starts_with("System,");
    };
    // The same bytes pass with a wider filter, so the refusal above came from the filter and not
    // from the data.
    EXPECT_NO_THROW(NrbfReader::Read(bytes, {}, known));
}

} // namespace
