#include "Engine/Serialization/NrbfWriter.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfLimits.h"
#include "Engine/Serialization/NrbfObject.h"
#include "Engine/Serialization/NrbfRecordType.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <unordered_map>

namespace Engine {

namespace {

constexpr std::int32_t rootId = 1;

bool SameLayout(const NrbfObject& a, const NrbfObject& b)
{
    return std::equal(a.Members().begin(), a.Members().end(), b.Members().begin(), b.Members().end(),
        [](const NrbfMember& x, const NrbfMember& y) { return x.name == y.name && x.type == y.type; });
}

/// One encoding pass. Ids come from one counter shared by instances, arrays, strings and libraries, as
/// the runtime's own writer does: referenced records get positive ids, inline value types negative ones.
class Encoder {
public:
    std::vector<std::uint8_t> Run(const NrbfValue& root);

private:
    void Byte(std::uint8_t value) { out.push_back(value); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    template<class T> void Little(T value);
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value)); }
    void String(const std::string& text);
    void Char(char16_t unit);
    void Primitive(const NrbfValue& value);

    std::int32_t NewId();
    std::int32_t LibraryId(const std::string& library);
    std::int32_t ReferenceId(const NrbfValue& value, const void* identity);
    void TypeLibraries(const NrbfType& type);
    void TypeInfo(const NrbfType& type);

    void TopLevel(const NrbfValue& value, std::int32_t id);
    void Class(const NrbfObject& object, std::int32_t id, std::size_t depth);
    void ClassMetadata(const NrbfObject& object, std::int32_t id);
    void Array(const NrbfArray& array, std::int32_t id);
    void Elements(const NrbfArray& array);
    void Value(const NrbfType& declared, const NrbfValue& value, std::size_t depth, const NrbfObject* owner,
        const std::string* member);
    void StringRecord(const std::string& text);

    std::vector<std::uint8_t> out;
    std::int32_t lastId = 0;
    std::unordered_map<const void*, std::int32_t> referenceIds; // Looked up only, never walked.
    std::deque<std::pair<NrbfValue, std::int32_t>> pending;     // Referenced records still to write, in id order.
    std::map<std::string, std::int32_t> libraryIds;
    /// The first record written of each class layout, by type name and library, with its id. The graph
    /// outlives the pass, so the instances can stand for their layouts.
    std::map<std::pair<std::string_view, std::string_view>, std::vector<std::pair<const NrbfObject*, std::int32_t>>>
        layouts;
};

template<class T> void Encoder::Little(T value)
{
    std::uint8_t little[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        little[i] = static_cast<std::uint8_t>(value >> (8 * i));
    out.insert(out.end(), little, little + sizeof(T));
}

void Encoder::String(const std::string& text)
{
    if (text.size() > 0x7fffffff)
        throw NrbfError("string too long to encode");
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

void Encoder::Char(char16_t unit)
{
    // A lone surrogate has no encoding of its own; it becomes the replacement character, as the runtime does.
    std::uint32_t code = (unit >= 0xd800 && unit <= 0xdfff) ? 0xfffd : unit;
    if (code < 0x80) {
        Byte(static_cast<std::uint8_t>(code));
    } else if (code < 0x800) {
        Byte(static_cast<std::uint8_t>(0xc0 | (code >> 6)));
        Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3f)));
    } else {
        Byte(static_cast<std::uint8_t>(0xe0 | (code >> 12)));
        Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3f)));
        Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3f)));
    }
}

void Encoder::Primitive(const NrbfValue& value)
{
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>)
                Byte(held ? 1 : 0);
            else if constexpr (std::is_same_v<T, char16_t>)
                Char(held);
            else if constexpr (std::is_same_v<T, float>)
                Little(std::bit_cast<std::uint32_t>(held));
            else if constexpr (std::is_same_v<T, double>)
                Little(std::bit_cast<std::uint64_t>(held));
            else if constexpr (std::is_same_v<T, NrbfDecimal>)
                String(held.text);
            else if constexpr (std::is_same_v<T, NrbfTimeSpan>)
                Little(static_cast<std::uint64_t>(held.ticks));
            else if constexpr (std::is_same_v<T, NrbfDateTime>)
                Little(held.raw);
            else if constexpr (std::is_integral_v<T>)
                Little(static_cast<std::make_unsigned_t<T>>(held));
            else
                throw NrbfError("not a primitive");
        },
        value.Data());
}

std::int32_t Encoder::NewId()
{
    if (lastId == 0x7fffffff)
        throw NrbfError("too many records to encode");
    return ++lastId;
}

std::int32_t Encoder::LibraryId(const std::string& library)
{
    auto found = libraryIds.find(library);
    if (found != libraryIds.end())
        return found->second;
    std::int32_t id = NewId();
    libraryIds.emplace(library, id);
    Record(NrbfRecordType::BinaryLibrary);
    Int32(id);
    String(library);
    return id;
}

std::int32_t Encoder::ReferenceId(const NrbfValue& value, const void* identity)
{
    auto found = referenceIds.find(identity);
    if (found != referenceIds.end())
        return found->second;
    std::int32_t id = NewId();
    referenceIds.emplace(identity, id);
    pending.emplace_back(value, id);
    return id;
}

void Encoder::TypeLibraries(const NrbfType& type)
{
    if (type.binary == NrbfBinaryType::Class)
        LibraryId(type.library);
}

void Encoder::TypeInfo(const NrbfType& type)
{
    switch (type.binary) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
        if (type.primitive == NrbfPrimitive::None)
            throw NrbfError("primitive type without a primitive code");
        Byte(static_cast<std::uint8_t>(type.primitive));
        break;
    case NrbfBinaryType::SystemClass:
        String(type.className);
        break;
    case NrbfBinaryType::Class:
        String(type.className);
        Int32(libraryIds.at(type.library));
        break;
    default:
        break;
    }
}

std::vector<std::uint8_t> Encoder::Run(const NrbfValue& root)
{
    if (!root.Is<NrbfObjectPtr>() && !root.Is<NrbfArrayPtr>())
        throw NrbfError("the root must be an instance or an array, not " + root.Describe());
    Record(NrbfRecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
    const void* identity = root.Is<NrbfObjectPtr>() ? static_cast<const void*>(root.As<NrbfObjectPtr>().get())
                                                    : static_cast<const void*>(root.As<NrbfArrayPtr>().get());
    ReferenceId(root, identity);
    while (!pending.empty()) {
        auto [value, id] = std::move(pending.front());
        pending.pop_front();
        TopLevel(value, id);
    }
    Record(NrbfRecordType::MessageEnd);
    return std::move(out);
}

void Encoder::TopLevel(const NrbfValue& value, std::int32_t id)
{
    if (value.Is<NrbfObjectPtr>())
        Class(*value.As<NrbfObjectPtr>(), id, 1);
    else
        Array(*value.As<NrbfArrayPtr>(), id);
}

void Encoder::Class(const NrbfObject& object, std::int32_t id, std::size_t depth)
{
    if (depth > NrbfLimits {}.maxDepth)
        throw NrbfError("value types nested too deeply in " + object.TypeName());
    ClassMetadata(object, id);
    for (const NrbfMember& member : object.Members())
        Value(member.type, member.value, depth, &object, &member.name);
}

void Encoder::ClassMetadata(const NrbfObject& object, std::int32_t id)
{
    if (object.TypeName().empty())
        throw NrbfError("an instance needs a type name");
    auto& sameType = layouts[{object.TypeName(), object.Library()}];
    for (const auto& [first, firstId] : sameType) {
        if (SameLayout(*first, object)) {
            Record(NrbfRecordType::ClassWithId);
            Int32(id);
            Int32(firstId);
            return;
        }
    }
    sameType.emplace_back(&object, id);
    if (!object.Library().empty())
        LibraryId(object.Library());
    for (const NrbfMember& member : object.Members())
        TypeLibraries(member.type);

    bool system = object.Library().empty();
    Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(object.TypeName());
    Int32(static_cast<std::int32_t>(object.Members().size()));
    for (const NrbfMember& member : object.Members())
        String(member.name);
    for (const NrbfMember& member : object.Members())
        Byte(static_cast<std::uint8_t>(member.type.binary));
    for (const NrbfMember& member : object.Members())
        TypeInfo(member.type);
    if (!system)
        Int32(libraryIds.at(object.Library()));
}

void Encoder::Array(const NrbfArray& array, std::int32_t id)
{
    const NrbfType& element = array.ElementType();
    const auto length = static_cast<std::int32_t>(array.Items().size());
    if (array.Items().size() > 0x7fffffff)
        throw NrbfError("array too long to encode");
    switch (element.binary) {
    case NrbfBinaryType::Primitive:
        Record(NrbfRecordType::ArraySinglePrimitive);
        Int32(id);
        Int32(length);
        TypeInfo(element);
        for (const NrbfValue& item : array.Items()) {
            if (item.Primitive() != element.primitive)
                throw NrbfError("array of " + element.QualifiedName() + " holds " + item.Describe());
            Primitive(item);
        }
        return;
    case NrbfBinaryType::String:
        Record(NrbfRecordType::ArraySingleString);
        break;
    case NrbfBinaryType::Object:
        Record(NrbfRecordType::ArraySingleObject);
        break;
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
        TypeLibraries(element);
        Record(NrbfRecordType::BinaryArray);
        Int32(id);
        Byte(0); // A single-dimensional array.
        Int32(1);
        Int32(length);
        Byte(static_cast<std::uint8_t>(element.binary));
        TypeInfo(element);
        Elements(array);
        return;
    default:
        throw NrbfError("arrays of arrays are not supported");
    }
    Int32(id);
    Int32(length);
    Elements(array);
}

void Encoder::Elements(const NrbfArray& array)
{
    const std::vector<NrbfValue>& items = array.Items();
    for (std::size_t i = 0; i < items.size();) {
        if (!items[i].IsNull()) {
            Value(array.ElementType(), items[i], 1, nullptr, nullptr);
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < items.size() && items[i + run].IsNull())
            ++run;
        if (run == 1) {
            Record(NrbfRecordType::ObjectNull);
        } else if (run < 256) {
            Record(NrbfRecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(run));
        } else {
            Record(NrbfRecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(run));
        }
        i += run;
    }
}

void Encoder::Value(const NrbfType& declared, const NrbfValue& value, std::size_t depth, const NrbfObject* owner,
    const std::string* member)
{
    auto mismatch = [&] {
        std::string where = owner ? owner->TypeName() + "." + *member : std::string("an array element");
        return NrbfError(where + " is declared " + declared.QualifiedName() + " but holds " + value.Describe());
    };
    if (declared.binary == NrbfBinaryType::Primitive) {
        if (value.Primitive() != declared.primitive)
            throw mismatch();
        Primitive(value);
        return;
    }
    if (value.IsNull()) {
        Record(NrbfRecordType::ObjectNull);
        return;
    }
    if (value.Primitive() != NrbfPrimitive::None) {
        if (declared.binary != NrbfBinaryType::Object)
            throw mismatch();
        Record(NrbfRecordType::MemberPrimitiveTyped);
        Byte(static_cast<std::uint8_t>(value.Primitive()));
        Primitive(value);
        return;
    }
    if (const auto* text = std::get_if<std::string>(&value.Data())) {
        if (declared.binary != NrbfBinaryType::String && declared.binary != NrbfBinaryType::Object)
            throw mismatch();
        StringRecord(*text);
        return;
    }
    const bool arrayDeclared = declared.binary == NrbfBinaryType::ObjectArray
        || declared.binary == NrbfBinaryType::StringArray || declared.binary == NrbfBinaryType::PrimitiveArray;
    if (declared.binary == NrbfBinaryType::String || (arrayDeclared && !value.Is<NrbfArrayPtr>()))
        throw mismatch();
    if (const auto* object = std::get_if<NrbfObjectPtr>(&value.Data())) {
        bool exact = declared.binary == NrbfBinaryType::Class || declared.binary == NrbfBinaryType::SystemClass;
        if ((*object)->IsValueType() && exact) {
            std::int32_t id = NewId();
            Class(**object, -id, depth + 1);
            return;
        }
        Record(NrbfRecordType::MemberReference);
        Int32(ReferenceId(value, object->get()));
        return;
    }
    Record(NrbfRecordType::MemberReference);
    Int32(ReferenceId(value, value.As<NrbfArrayPtr>().get()));
}

void Encoder::StringRecord(const std::string& text)
{
    std::int32_t id = NewId();
    Record(NrbfRecordType::BinaryObjectString);
    Int32(id);
    String(text);
}

} // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfValue& root) { return Encoder().Run(root); }

} // namespace Engine
