/*
 * Holds the parts of the codecs that need not be repeated for each field type: range checks, enum
 * names, references and the typing of shared records. The codec templates call these helpers with
 * plain pointers and TypeInfo entries. Input that does not fit ends in a ValueError, to which
 * callers add the path on the way out. Shared records depend on address steps: a pointer to the
 * complete object is first turned into the described type and then walked up to the base that is
 * wanted.
 */
#include "Engine/Core/ValueCodec.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace Detail {

// The last branch needs no test, as Bool is the one kind left after the others.
void ThrowKind(const char* expected, const Value& found)
{
    const char* kind = found.IsNull() ? "null"
        : found.IsNumber()            ? "a number"
        : found.IsString()            ? "a string"
        : found.IsArray()             ? "an array"
        : found.IsObject()            ? "an object"
        : found.IsReference()         ? "a reference"
                                      : "a flag";
    throw ValueError(std::string("expected ") + expected + ", found " + kind);
}

// Reads at 64 bits first and then compares with the limits of T. For unsigned char, 300 gets
// through AsUnsigned and is refused here because it exceeds 255, while -1 is already refused in
// AsUnsigned.
template<class T> T CheckedInteger(const Value& value)
{
    if (!value.IsNumber())
        ThrowKind("a whole number", value);
    if constexpr (std::is_signed_v<T>) {
        const std::int64_t number = value.AsInteger();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            throw ValueError("the number " + std::to_string(number) + " is out of range");
        return static_cast<T>(number);
    } else {
        const std::uint64_t number = value.AsUnsigned();
        if (number > std::numeric_limits<T>::max())
            throw ValueError("the number " + std::to_string(number) + " is out of range");
        return static_cast<T>(number);
    }
}
// The header only declares the template, so each integer type a field may have needs its
// instantiation here, or the program does not link. long and long long are separate types even
// where they have the same width.
template signed char CheckedInteger<signed char>(const Value&);
template char CheckedInteger<char>(const Value&);
template short CheckedInteger<short>(const Value&);
template int CheckedInteger<int>(const Value&);
template long CheckedInteger<long>(const Value&);
template long long CheckedInteger<long long>(const Value&);
template unsigned char CheckedInteger<unsigned char>(const Value&);
template unsigned short CheckedInteger<unsigned short>(const Value&);
template unsigned int CheckedInteger<unsigned int>(const Value&);
template unsigned long CheckedInteger<unsigned long>(const Value&);
template unsigned long long CheckedInteger<unsigned long long>(const Value&);
template char8_t CheckedInteger<char8_t>(const Value&);
template char16_t CheckedInteger<char16_t>(const Value&);
template char32_t CheckedInteger<char32_t>(const Value&);
template wchar_t CheckedInteger<wchar_t>(const Value&);

// Strings are let through for the sake of "NaN" and the infinities; AsDouble refuses other text.
float ReadFloat(const Value& value)
{
    if (!value.IsNumber() && !value.IsString())
        ThrowKind("a number", value);
    return static_cast<float>(value.AsDouble());
}

Value WriteFloats(const float* in, std::size_t count)
{
    Value result = Value::MakeArray();
    for (std::size_t i = 0; i < count; ++i)
        result.Push(Value(in[i]));
    return result;
}

// A string must be a known name. A number is taken as it is, without a look at the names, which
// lets the unnamed values EnumToValue writes be read back.
std::int64_t EnumFromValue(const TypeInfo& type, const Value& value)
{
    if (value.IsString()) {
        std::int64_t number = 0;
        if (!type.EnumValue(value.AsString(), number))
            throw ValueError("\"" + value.AsString() + "\" is not a value of " + type.Name());
        return number;
    }
    if (!value.IsNumber())
        ThrowKind("a name or number", value);
    return value.AsInteger();
}

Value EnumToValue(const TypeInfo& type, std::int64_t value)
{
    if (const std::string* name = type.EnumName(value))
        return Value(*name);
    return Value(value);
}

// Null and a target that no longer resolves both give an empty id, not an error. Only a live
// target of the wrong type throws.
HandleId ReadReference(const Value& value, bool (*accepts)(const Handled*), const char* typeName)
{
    if (value.IsNull())
        return {};
    if (!value.IsReference())
        ThrowKind("a reference", value);
    const HandleId id = value.AsReference();
    const Handled* target = Handled::Resolve(id);
    if (!target)
        return {};
    if (!accepts(target))
        throw ValueError("the reference is not a " + DemangledName(typeName));
    return id;
}

// A dynamic type that is not registered, or not a kind of declared, is handled as declared, so
// only the declared part of such an object is seen.
const TypeInfo& SharedRecordType(const TypeInfo& declared, const std::type_info& dynamic)
{
    const TypeInfo* actual = TypeRegistry::Find(dynamic);
    return actual && actual->IsA(declared) ? *actual : declared;
}

Value WriteSharedRecord(const TypeInfo& declared, const TypeInfo& actual, const void* mostDerived)
{
    void* self = CastFromMostDerived(actual, actual, const_cast<void*>(mostDerived));
    Value result = actual.Read(self);
    // The type name is stored only when it differs from the declared one, which is what a reader
    // assumes without it. It goes in front of the record's own members.
    if (&actual != &declared)
        result.AsMembers().insert(result.AsMembers().begin(), {"$type", Value(actual.Name())});
    return result;
}

// Picks the type before an object is made or written. A named type must be registered, be a kind
// of declared and have a createShared function; errors carry the path /$type.
const TypeInfo& ReadSharedRecordType(const TypeInfo& declared, const Value& value)
{
    const Value* named = value.Find("$type");
    if (!named)
        return declared;
    if (!named->IsString())
        throw ValueError("expected a type name").Within("$type");
    const TypeInfo* type = TypeRegistry::Find(named->AsString());
    if (!type || !type->IsA(declared))
        throw ValueError("\"" + named->AsString() + "\" is not a kind of " + declared.Name()).Within("$type");
    if (!type->createShared)
        throw ValueError("\"" + named->AsString() + "\" cannot be made").Within("$type");
    return *type;
}

// mostDerived must be the address of the complete object, and declared must be actual or one of
// its bases. Each toBase step may move the address, as a base need not lie at the start of its
// subclass. With the same type passed twice the walk stops at once and only the first conversion
// remains.
void* CastFromMostDerived(const TypeInfo& actual, const TypeInfo& declared, void* mostDerived)
{
    void* self = actual.fromMostDerived ? actual.fromMostDerived(mostDerived) : mostDerived;
    for (const TypeInfo* type = &actual; type && type != &declared; type = type->Base())
        self = type->toBase ? type->toBase(self) : self;
    return self;
}

} // namespace Detail

// As in the readers below, the numbers land in a local array first, so out keeps its old value
// when one of them is refused.
void ValueCodec<Vector2>::Read(const Value& value, Vector2& out)
{
    float items[2];
    Detail::ReadFloats<2>(value, items);
    out = {items[0], items[1]};
}
void ValueCodec<Vector3>::Read(const Value& value, Vector3& out)
{
    float items[3];
    Detail::ReadFloats<3>(value, items);
    out = {items[0], items[1], items[2]};
}
void ValueCodec<Vector4>::Read(const Value& value, Vector4& out)
{
    float items[4];
    Detail::ReadFloats<4>(value, items);
    out = {items[0], items[1], items[2], items[3]};
}
void ValueCodec<Quaternion>::Read(const Value& value, Quaternion& out)
{
    float items[4];
    Detail::ReadFloats<4>(value, items);
    out = {items[0], items[1], items[2], items[3]};
}
void ValueCodec<Color>::Read(const Value& value, Color& out)
{
    float items[4];
    Detail::ReadFloats<4>(value, items);
    out = {items[0], items[1], items[2], items[3]};
}
void ValueCodec<Rect>::Read(const Value& value, Rect& out)
{
    float items[4];
    Detail::ReadFloats<4>(value, items);
    out = {items[0], items[1], items[2], items[3]};
}

} // namespace Engine
