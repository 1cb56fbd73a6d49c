/*
 * Turns a byte span into an object graph in three passes. Run reads records one after another;
 * ReadItem dispatches on the record type and recurses through Class and Array for inline contents,
 * leaving a null slot and a Fixup wherever a reference stands. Once the end record is seen,
 * Resolve fills those slots from the table of ids, and CheckGraph walks the linked result for
 * cycles, depth and size. The passes share one cursor and running totals and must keep that order,
 * since references may point forward. Failures throw, and the destructor then takes the half-built
 * graph apart.
 */
#include "Engine/Serialization/NrbfReader.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"
#include "Engine/Serialization/NrbfRecordType.h"

#include <algorithm>
#include <bit>
#include <map>
#include <unordered_map>

namespace Engine {

namespace {

/// Member names and types of a class, shared by every record that refers to them by metadata id.
struct ClassInfo {
    std::string typeName;
    std::string library;
    std::vector<std::string> names;
    // Runs parallel to names: types[i] is the declared type of names[i], and Class relies on both
    // having the same length.
    std::vector<NrbfType> types;
};

/// What one record in a member or element position stands for.
struct Item {
    enum class Kind {
        Value,
        Reference,
        Nulls
    };
    Kind kind = Kind::Value;
    NrbfValue value;
    std::int32_t id = 0;   ///< For a reference.
    std::size_t nulls = 0; ///< For a run of nulls.
};

/// A slot left empty by a reference, filled once every record has been read.
struct Fixup {
    NrbfObjectPtr object; ///< The slot is a member of this instance...
    NrbfArrayPtr array;   ///< ...or an element of this array.
    std::size_t index = 0;
    std::int32_t id = 0;
    // Set when the slot is declared a string; the target may not have been read yet, so Resolve
    // makes the check.
    bool wantsString = false;
    std::size_t offset = 0; ///< Where the reference was read, for messages.
};

class Decoder {
public:
    Decoder(std::span<const std::uint8_t> bytes_, const NrbfLimits& limits_, const NrbfReader::TypeFilter& filter_)
        : bytes(bytes_)
        , limits(limits_)
        , filter(filter_)
    {
    }
    ~Decoder();

    NrbfValue Run();

private:
    [[noreturn]] void Fail(const std::string& message) const { FailAt(position, message); }
    [[noreturn]] static void FailAt(std::size_t offset, const std::string& message);
    std::size_t Left() const { return bytes.size() - position; }
    void Need(std::size_t count, const char* what) const;

    std::uint8_t Byte();
    template<class T> T Little();
    std::int32_t Int32() { return static_cast<std::int32_t>(Little<std::uint32_t>()); }
    std::int32_t Count(const char* what);
    std::string String();
    char16_t Char();
    NrbfPrimitive PrimitiveCode();
    NrbfValue Primitive(NrbfPrimitive type);
    NrbfType TypeInfo(NrbfBinaryType binary);
    NrbfRecordType RecordType();

    Item ReadItem(std::size_t depth);
    NrbfValue ReadTopLevel();
    void Library();
    NrbfObjectPtr Class(NrbfRecordType type, std::size_t depth);
    std::shared_ptr<const ClassInfo> ClassMetadata(NrbfRecordType type, std::int32_t& id);
    NrbfArrayPtr Array(NrbfRecordType type, std::size_t depth);
    void PrimitiveElements(NrbfArray& array, std::int32_t length);
    void Elements(const NrbfArrayPtr& array, std::int32_t length, std::size_t depth);
    void Register(std::int32_t id, NrbfValue value, std::size_t offset);
    void Depth(std::size_t depth) const;
    void CountRecord();
    void CountElements(std::int32_t length);
    void CountStringBytes(std::size_t length);

    void Resolve();
    void CheckGraph(const NrbfValue& root);
    std::size_t Visit(const NrbfValue& value, std::size_t depth);

    std::span<const std::uint8_t> bytes;
    const NrbfLimits& limits;
    const NrbfReader::TypeFilter& filter;
    // Never passes bytes.size(), because each advance follows a Need check; Left() counts on this
    // not to wrap below zero.
    std::size_t position = 0;
    std::size_t records = 0;
    std::size_t elements = 0;
    std::size_t stringBytes = 0;

    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata;
    std::map<std::int32_t, NrbfValue> objects; // Referable records by id; walked in id order.
    std::vector<NrbfObjectPtr> allObjects;     // Every instance and array made, to break cycles on failure.
    std::vector<NrbfArrayPtr> allArrays;
    std::vector<Fixup> fixups;

    // Open marks a node whose children are still being walked, so it lies on the current path;
    // Done marks one whose count is final.
    enum class Mark {
        Open,
        Done
    };
    struct NodeState {
        Mark mark = Mark::Open;
        std::size_t expanded = 0;
    };
    std::unordered_map<const void*, NodeState> visited; // Looked up only, never walked.
};

// The two lists still own every instance and array here, so clearing one frees no other while the
// loops run. After a successful Run both lists are empty and nothing is touched.
Decoder::~Decoder()
{
    // A failed read can leave instances that refer to each other in a cycle; emptying them frees them.
    for (const NrbfObjectPtr& object : allObjects)
        object->Members().clear();
    for (const NrbfArrayPtr& array : allArrays)
        array->Items().clear();
}

void Decoder::FailAt(std::size_t offset, const std::string& message)
{
    throw NrbfError("malformed data at byte " + std::to_string(offset) + ": " + message);
}

void Decoder::Need(std::size_t count, const char* what) const
{
    // Compares with what is left instead of adding to position, so a huge count cannot overflow
    // the sum.
    if (count > Left())
        Fail(std::string(what) + " needs " + std::to_string(count) + " bytes, " + std::to_string(Left()) + " left");
}

std::uint8_t Decoder::Byte()
{
    Need(1, "a byte");
    return bytes[position++];
}

template<class T> T Decoder::Little()
{
    Need(sizeof(T), "a number");
    // Assembles the lowest byte first, whatever the host's byte order: 0x10 0x27 read as 16 bits
    // gives 0x2710, or 10000.
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<T>(bytes[position + i]) << (8 * i));
    position += sizeof(T);
    return value;
}

std::int32_t Decoder::Count(const char* what)
{
    // Counts are signed in the data; refusing a negative one here lets callers cast to size_t
    // without getting an enormous number.
    std::int32_t count = Int32();
    if (count < 0)
        Fail(std::string("negative ") + what + " " + std::to_string(count));
    return count;
}

std::string Decoder::String()
{
    // The length comes in groups of seven bits, lowest first, with the top bit of each byte
    // meaning that more follow: 0xac 0x02 gives 0x2c | 2 << 7 = 300.
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35)
            Fail("string length takes more than five bytes");
        std::uint8_t part = Byte();
        // Four bytes have supplied 28 bits, so the fifth may add just three more: 0x07 << 28
        // brings the maximum to 0x7fffffff. A set continuation bit also exceeds 0x07 and is
        // refused here.
        if (shift == 28 && part > 0x07)
            Fail("string length exceeds 2^31 - 1");
        length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
        if (!(part & 0x80))
            break;
    }
    // Both checks come before the string is built, so a length far beyond the data allocates
    // nothing.
    Need(length, "a string");
    CountStringBytes(length);
    std::string text(reinterpret_cast<const char*>(bytes.data() + position), length);
    position += length;
    return text;
}

// Decodes one UTF-16 code unit from one to three UTF-8 bytes: 0xe2 0x82 0xac gives 0x02, then
// 0x82, then 0x20ac. A four-byte sequence stands for a character above 0xffff, which does not fit
// char16_t, so its lead byte is refused, as is a stray continuation byte.
char16_t Decoder::Char()
{
    std::uint8_t lead = Byte();
    if (lead < 0x80)
        return lead;
    int extra = (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : 0;
    if (extra == 0)
        Fail("a character is not one UTF-8 encoded code unit");
    std::uint32_t code = lead & (extra == 1 ? 0x1f : 0x0f);
    for (int i = 0; i < extra; ++i) {
        std::uint8_t next = Byte();
        if ((next & 0xc0) != 0x80)
            Fail("broken UTF-8 sequence in a character");
        code = (code << 6) | (next & 0x3f);
    }
    return static_cast<char16_t>(code);
}

NrbfPrimitive Decoder::PrimitiveCode()
{
    std::uint8_t code = Byte();
    if (!NrbfIsPrimitive(code))
        Fail("unknown primitive type " + std::to_string(code));
    return static_cast<NrbfPrimitive>(code);
}

NrbfValue Decoder::Primitive(NrbfPrimitive type)
{
    // The C++ type of each returned expression selects what the value holds, so the casts matter:
    // without one, an Int16 would be stored as a UInt16 and fail a later check of its primitive
    // type. Multi-byte signed and floating values are read as unsigned bits first and then
    // reinterpreted.
    switch (type) {
    case NrbfPrimitive::Boolean:
        return Byte() != 0;
    case NrbfPrimitive::Byte:
        return Byte();
    case NrbfPrimitive::SByte:
        return static_cast<std::int8_t>(Byte());
    case NrbfPrimitive::Char:
        return Char();
    case NrbfPrimitive::Decimal:
        return NrbfDecimal {String()};
    case NrbfPrimitive::Double:
        return std::bit_cast<double>(Little<std::uint64_t>());
    case NrbfPrimitive::Int16:
        return static_cast<std::int16_t>(Little<std::uint16_t>());
    case NrbfPrimitive::Int32:
        return Int32();
    case NrbfPrimitive::Int64:
        return static_cast<std::int64_t>(Little<std::uint64_t>());
    case NrbfPrimitive::Single:
        return std::bit_cast<float>(Little<std::uint32_t>());
    case NrbfPrimitive::TimeSpan:
        return NrbfTimeSpan {static_cast<std::int64_t>(Little<std::uint64_t>())};
    case NrbfPrimitive::DateTime:
        return NrbfDateTime {Little<std::uint64_t>()};
    case NrbfPrimitive::UInt16:
        return Little<std::uint16_t>();
    case NrbfPrimitive::UInt32:
        return Little<std::uint32_t>();
    case NrbfPrimitive::UInt64:
        return Little<std::uint64_t>();
    case NrbfPrimitive::None:
        break;
    }
    Fail("no primitive type");
}

// Reads what follows a type code in the data: a primitive code, a class name, or a class name with
// a library id. The remaining kinds carry nothing more, so no bytes are taken for them. A library
// must be defined before the type that names it.
NrbfType Decoder::TypeInfo(NrbfBinaryType binary)
{
    NrbfType type;
    type.binary = binary;
    switch (binary) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
        type.primitive = PrimitiveCode();
        break;
    case NrbfBinaryType::SystemClass:
        type.className = String();
        break;
    case NrbfBinaryType::Class: {
        type.className = String();
        std::int32_t libraryId = Int32();
        auto found = libraries.find(libraryId);
        if (found == libraries.end())
            Fail("unknown library id " + std::to_string(libraryId));
        type.library = found->second;
        break;
    }
    default:
        break;
    }
    return type;
}

NrbfRecordType Decoder::RecordType()
{
    std::uint8_t code = Byte();
    if (code > static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString)) {
        // Steps back so that the message gives the offset of the code itself.
        --position;
        Fail("unsupported record type " + std::to_string(code));
    }
    CountRecord();
    return static_cast<NrbfRecordType>(code);
}

void Decoder::Depth(std::size_t depth) const
{
    // ReadItem, Class and Array call one another recursively; this bounds the native stack they
    // use on deeply nested input.
    if (depth > limits.maxDepth)
        Fail("nesting deeper than " + std::to_string(limits.maxDepth));
}

void Decoder::CountRecord()
{
    if (++records > limits.maxRecords)
        Fail("more than " + std::to_string(limits.maxRecords) + " records");
}

void Decoder::CountElements(std::int32_t length)
{
    // Adds the declared length before any element is read, so a long run of nulls that takes a few
    // bytes still counts in full.
    elements += static_cast<std::size_t>(length);
    if (elements > limits.maxElements)
        Fail("arrays hold more than " + std::to_string(limits.maxElements) + " elements");
}

void Decoder::CountStringBytes(std::size_t length)
{
    stringBytes += length;
    if (stringBytes > limits.maxStringBytes)
        Fail("strings take more than " + std::to_string(limits.maxStringBytes) + " bytes");
}

NrbfValue Decoder::Run()
{
    if (Byte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        --position;
        Fail("missing header");
    }
    std::int32_t rootId = Int32();
    Int32(); // The header id carries nothing for a plain message.
    std::int32_t major = Int32();
    std::int32_t minor = Int32();
    if (major != 1 || minor != 0)
        Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
        std::size_t start = position;
        if (Byte() == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd))
            break;
        position = start;
        ReadTopLevel();
    }
    if (position != bytes.size())
        Fail("data after the end of the message");
    // Every record must be in by now, because a reference may name an id defined after it;
    // CheckGraph in turn needs the slots filled.
    Resolve();
    auto root = objects.find(rootId);
    if (root == objects.end())
        FailAt(1, "the root id " + std::to_string(rootId) + " names no record");
    if (!root->second.Is<NrbfObjectPtr>() && !root->second.Is<NrbfArrayPtr>())
        FailAt(1, "the root is a string, not an instance or an array");
    CheckGraph(root->second);
    NrbfValue result = root->second;
    // Without this the destructor would empty the instances and arrays that the result shares.
    // CheckGraph has shown that they hold no cycle, so ordinary reference counting frees them.
    allObjects.clear(); // Success: nothing to break apart.
    allArrays.clear();
    return result;
}

NrbfValue Decoder::ReadTopLevel()
{
    std::size_t start = position;
    Item item = ReadItem(0);
    // A reference, a run of nulls, a null or a bare primitive fills a slot, and there is no slot
    // at this level.
    if (item.kind != Item::Kind::Value || item.value.IsNull() || item.value.Primitive() != NrbfPrimitive::None)
        FailAt(start, "a record that cannot stand at the top level");
    return item.value;
}

void Decoder::Library()
{
    std::int32_t id = Int32();
    std::string name = String();
    if (!libraries.emplace(id, std::move(name)).second)
        Fail("library id " + std::to_string(id) + " defined twice");
}

Item Decoder::ReadItem(std::size_t depth)
{
    Depth(depth);
    for (;;) {
        std::size_t start = position;
        NrbfRecordType type = RecordType();
        Item item;
        switch (type) {
        case NrbfRecordType::BinaryLibrary:
            Library();
            // A library definition may precede any item; it fills no slot, so the loop goes on to
            // the record that follows.
            continue;
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            item.value = Class(type, depth);
            return item;
        case NrbfRecordType::BinaryObjectString: {
            std::int32_t id = Int32();
            item.value = String();
            Register(id, item.value, start);
            return item;
        }
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            item.value = Array(type, depth);
            return item;
        case NrbfRecordType::MemberPrimitiveTyped:
            item.value = Primitive(PrimitiveCode());
            return item;
        case NrbfRecordType::MemberReference:
            item.kind = Item::Kind::Reference;
            item.id = Int32();
            return item;
        case NrbfRecordType::ObjectNull:
            return item;
        case NrbfRecordType::ObjectNullMultiple256:
        case NrbfRecordType::ObjectNullMultiple:
            item.kind = Item::Kind::Nulls;
            item.nulls = type == NrbfRecordType::ObjectNullMultiple256 ? Byte() : Count("null count");
            if (item.nulls == 0)
                FailAt(start, "an empty run of nulls");
            return item;
        default:
            FailAt(start, "unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

void Decoder::Register(std::int32_t id, NrbfValue value, std::size_t offset)
{
    if (id == 0)
        FailAt(offset, "object id 0");
    // The runtime gives value types written inline negative ids that nothing refers to, and may repeat them.
    if (id < 0)
        return;
    if (!objects.emplace(id, std::move(value)).second)
        FailAt(offset, "object id " + std::to_string(id) + " defined twice");
}

// Leaves the cursor at the first member value, so Class can go on from there. The new instance's
// id comes first, then either the id of an earlier instance of the same class, or the full
// definition: name, member names, type codes, type details and library id, in that order.
std::shared_ptr<const ClassInfo> Decoder::ClassMetadata(NrbfRecordType type, std::int32_t& id)
{
    id = Int32();
    if (type == NrbfRecordType::ClassWithId) {
        std::int32_t metadataId = Int32();
        auto found = metadata.find(metadataId);
        if (found == metadata.end())
            Fail("class metadata id " + std::to_string(metadataId) + " names no class");
        // Later records may cite this instance instead of the one that carried the definition, so
        // its id becomes another key to the same ClassInfo. Assignment rather than emplace allows
        // for the negative ids that repeat.
        metadata[id] = found->second;
        return found->second;
    }
    auto info = std::make_shared<ClassInfo>();
    info->typeName = String();
    std::int32_t count = Count("member count");
    // Each member name takes at least one byte, so a count above the bytes left can never be met;
    // this is settled before the reserve.
    if (static_cast<std::size_t>(count) > limits.maxMembers || static_cast<std::size_t>(count) > Left())
        Fail("member count " + std::to_string(count) + " out of bounds");
    info->names.reserve(count);
    for (std::int32_t i = 0; i < count; ++i)
        info->names.push_back(String());
    bool typed
        = type == NrbfRecordType::SystemClassWithMembersAndTypes || type == NrbfRecordType::ClassWithMembersAndTypes;
    std::vector<NrbfBinaryType> binaries(typed ? count : 0);
    // All type codes come first as a block, and the details of those that need them follow in the
    // same order, hence two loops. For Int32, String, Int32 the data holds three type codes and
    // then two primitive codes.
    for (NrbfBinaryType& binary : binaries) {
        std::uint8_t code = Byte();
        if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail("unknown member type " + std::to_string(code));
        binary = static_cast<NrbfBinaryType>(code);
    }
    for (NrbfBinaryType binary : binaries)
        info->types.push_back(TypeInfo(binary));
    // Without types, each member is declared a plain object and so is read as a full record by
    // ReadItem.
    if (!typed)
        info->types.assign(count, NrbfType::Object());
    if (type == NrbfRecordType::ClassWithMembers || type == NrbfRecordType::ClassWithMembersAndTypes) {
        std::int32_t libraryId = Int32();
        auto found = libraries.find(libraryId);
        if (found == libraries.end())
            Fail("unknown library id " + std::to_string(libraryId));
        info->library = found->second;
    }
    if (info->typeName.empty())
        Fail("a class without a name");
    // Asked once per definition, before an instance exists. ClassWithId needs no second question,
    // because a refused class never gets into metadata.
    if (filter && !filter(info->typeName, info->library))
        Fail("type " + info->typeName + (info->library.empty() ? "" : " from " + info->library) + " is not allowed");
    metadata[id] = info;
    return info;
}

NrbfObjectPtr Decoder::Class(NrbfRecordType type, std::size_t depth)
{
    std::size_t start = position - 1;
    std::int32_t id = 0;
    std::shared_ptr<const ClassInfo> info = ClassMetadata(type, id);
    auto object = NrbfObject::Make(info->typeName, info->library, id < 0);
    // Listed before its members are read, so that the destructor can still take it apart if one of
    // them fails.
    allObjects.push_back(object);
    Register(id, object, start);
    object->Members().reserve(info->names.size());
    for (std::size_t i = 0; i < info->names.size(); ++i) {
        const NrbfType& declared = info->types[i];
        // Members of a declared primitive type are bare bytes without a record code; passing them
        // to ReadItem would misread the value as a code.
        if (declared.binary == NrbfBinaryType::Primitive) {
            object->Add(info->names[i], declared, Primitive(declared.primitive));
            continue;
        }
        std::size_t at = position;
        Item item = ReadItem(depth + 1);
        bool wantsString = declared.binary == NrbfBinaryType::String;
        if (item.kind == Item::Kind::Nulls)
            FailAt(at, "a run of nulls in place of a member");
        // The member is still added below, as a null, so each pass adds exactly one and index i
        // stays right for Resolve.
        if (item.kind == Item::Kind::Reference)
            fixups.push_back({object, nullptr, i, item.id, wantsString, at});
        else if (wantsString && !item.value.IsNull() && !item.value.Is<std::string>())
            FailAt(at, "member " + info->names[i] + " is declared a string but holds " + item.value.Describe());
        object->Add(info->names[i], declared, std::move(item.value));
    }
    return object;
}

NrbfArrayPtr Decoder::Array(NrbfRecordType type, std::size_t depth)
{
    std::size_t start = position - 1;
    std::int32_t id = Int32();
    NrbfType element;
    std::int32_t length = 0;
    if (type == NrbfRecordType::BinaryArray) {
        std::uint8_t shape = Byte();
        std::int32_t rank = Int32();
        if (shape != 0 || rank != 1)
            Fail("only single-dimensional, zero-based arrays are supported");
        length = Count("array length");
        std::uint8_t code = Byte();
        if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail("unknown element type " + std::to_string(code));
        element = TypeInfo(static_cast<NrbfBinaryType>(code));
        if (element.binary == NrbfBinaryType::ObjectArray || element.binary == NrbfBinaryType::StringArray
            || element.binary == NrbfBinaryType::PrimitiveArray)
            Fail("arrays of arrays are not supported");
    } else {
        length = Count("array length");
        if (type == NrbfRecordType::ArraySinglePrimitive)
            element = NrbfType::Of(PrimitiveCode());
        else
            element = type == NrbfRecordType::ArraySingleString ? NrbfType::String() : NrbfType::Object();
    }
    CountElements(length);
    auto array = NrbfArray::Make(element);
    allArrays.push_back(array);
    Register(id, array, start);
    if (element.binary == NrbfBinaryType::Primitive)
        PrimitiveElements(*array, length);
    else
        Elements(array, length, depth);
    return array;
}

void Decoder::PrimitiveElements(NrbfArray& array, std::int32_t length)
{
    NrbfPrimitive primitive = array.ElementType().primitive;
    // Characters and decimals take at least one byte each, the others a fixed size.
    auto size = static_cast<std::size_t>(std::max(NrbfPrimitiveSize(primitive), 1));
    // Dividing avoids the overflow that length * size could cause. With 10 bytes left and 4-byte
    // elements, 10 / 4 = 2, so a length of 3 is refused. Past this check the reserve is bounded by
    // the input size.
    if (static_cast<std::size_t>(length) > Left() / size)
        Fail("array of " + std::to_string(length) + " elements is longer than the data left");
    array.Items().reserve(length);
    for (std::int32_t i = 0; i < length; ++i)
        array.Items().push_back(Primitive(primitive));
}

void Decoder::Elements(const NrbfArrayPtr& array, std::int32_t length, std::size_t depth)
{
    std::vector<NrbfValue>& items = array->Items();
    // A run of nulls covers many elements in a few bytes; everything else takes at least one byte.
    items.reserve(std::min(static_cast<std::size_t>(length), Left()));
    bool wantsString = array->ElementType().binary == NrbfBinaryType::String;
    auto total = static_cast<std::size_t>(length);
    // Counts filled slots, not records, because one run fills several: a length of 5 may be met by
    // a string, a run of three nulls and a reference, taking the size to 1, 4 and 5.
    while (items.size() < total) {
        std::size_t at = position;
        Item item = ReadItem(depth + 1);
        switch (item.kind) {
        case Item::Kind::Nulls:
            if (item.nulls > total - items.size())
                FailAt(at, "a run of nulls runs past the end of its array");
            items.resize(items.size() + item.nulls);
            break;
        case Item::Kind::Reference:
            // items.size() is the slot's index only until the placeholder is appended, so the
            // fixup has to be recorded first.
            fixups.push_back({nullptr, array, items.size(), item.id, wantsString, at});
            items.emplace_back();
            break;
        case Item::Kind::Value:
            if (wantsString && !item.value.IsNull() && !item.value.Is<std::string>())
                FailAt(at, "a string array holds " + item.value.Describe());
            items.push_back(std::move(item.value));
            break;
        }
    }
}

// Copies each target into its waiting slot. Instances and arrays are shared by pointer, so several
// slots see the same one, while a string is duplicated.
void Decoder::Resolve()
{
    for (const Fixup& fixup : fixups) {
        auto found = objects.find(fixup.id);
        if (found == objects.end())
            FailAt(fixup.offset, "reference to undefined object " + std::to_string(fixup.id));
        const NrbfValue& target = found->second;
        if (const auto* text = std::get_if<std::string>(&target.Data())) {
            // Each reference makes another copy of the text, so it is charged again: a 1000-byte
            // string referred to 500 times adds 500000 bytes. A few short references could
            // otherwise swell the memory used.
            CountStringBytes(text->size());
        } else if (fixup.wantsString) {
            FailAt(fixup.offset, "a string member refers to " + target.Describe());
        }
        if (fixup.object)
            fixup.object->Members()[fixup.index].value = target;
        else
            fixup.array->Items()[fixup.index] = target;
    }
}

// Visits the root first and tests only its total; visited carries over, so the second loop does
// work just for nodes the root did not reach.
void Decoder::CheckGraph(const NrbfValue& root)
{
    if (Visit(root, 1) > limits.maxExpandedNodes)
        FailAt(1, "the graph holds more than " + std::to_string(limits.maxExpandedNodes) + " values when walked");
    // Records that the root does not reach are checked too: a cycle among them would never be freed.
    for (const auto& [id, value] : objects)
        Visit(value, 1);
}

// Returns how many values lie at and below this one when shared parts are counted at each use,
// while walking each instance or array once. An array that holds the same instance twice, itself
// with three primitive members, gives 1 + 4 + 4 = 9.
std::size_t Decoder::Visit(const NrbfValue& value, std::size_t depth)
{
    const void* identity = nullptr;
    if (const auto* object = std::get_if<NrbfObjectPtr>(&value.Data()))
        identity = object->get();
    else if (const auto* array = std::get_if<NrbfArrayPtr>(&value.Data()))
        identity = array->get();
    else
        return 1;
    if (depth > limits.maxDepth)
        FailAt(1, "references nest deeper than " + std::to_string(limits.maxDepth));
    // Inserts the node as Open if it is new. Meeting an Open one again means it contains itself
    // through some chain; meeting a Done one reuses its count.
    auto [state, fresh] = visited.try_emplace(identity);
    if (!fresh) {
        if (state->second.mark == Mark::Open)
            FailAt(1, "a reference cycle");
        return state->second.expanded;
    }
    std::size_t expanded = 1;
    auto add = [&](const NrbfValue& child) {
        // Caps the count one above the limit: still enough to fail CheckGraph, and kept from
        // growing without bound. Forty instances that each hold the next one twice would otherwise
        // count about 2^40 values.
        expanded = std::min(expanded + Visit(child, depth + 1), limits.maxExpandedNodes + 1);
    };
    if (const auto* object = std::get_if<NrbfObjectPtr>(&value.Data())) {
        for (const NrbfMember& member : (*object)->Members())
            add(member.value);
    } else {
        for (const NrbfValue& item : value.As<NrbfArrayPtr>()->Items())
            add(item);
    }
    // The map may have grown while the children were visited; look the entry up again.
    NodeState& done = visited[identity];
    done.mark = Mark::Done;
    done.expanded = expanded;
    return expanded;
}

} // namespace

NrbfValue NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits, const TypeFilter& filter)
{
    // The decoder lives to the end of this statement, and the returned value shares ownership of
    // its graph, so nothing refers back to the decoder.
    return Decoder(bytes, limits, filter).Run();
}

} // namespace Engine
