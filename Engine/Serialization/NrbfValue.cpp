#include "Engine/Serialization/NrbfValue.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"

#include <array>

namespace Engine {

namespace {

// The primitive code of each alternative of NrbfValue::Storage, in the variant's order.
constexpr std::array<NrbfPrimitive, std::variant_size_v<NrbfValue::Storage>> primitiveOfIndex = {
    NrbfPrimitive::None,
    NrbfPrimitive::Boolean,
    NrbfPrimitive::Byte,
    NrbfPrimitive::SByte,
    NrbfPrimitive::Char,
    NrbfPrimitive::Int16,
    NrbfPrimitive::UInt16,
    NrbfPrimitive::Int32,
    NrbfPrimitive::UInt32,
    NrbfPrimitive::Int64,
    NrbfPrimitive::UInt64,
    NrbfPrimitive::Single,
    NrbfPrimitive::Double,
    NrbfPrimitive::Decimal,
    NrbfPrimitive::TimeSpan,
    NrbfPrimitive::DateTime,
    NrbfPrimitive::None,
    NrbfPrimitive::None,
    NrbfPrimitive::None,
};

} // namespace

NrbfValue::NrbfValue(NrbfObjectPtr value)
{
    if (value)
        data = std::move(value);
}

NrbfValue::NrbfValue(NrbfArrayPtr value)
{
    if (value)
        data = std::move(value);
}

NrbfPrimitive NrbfValue::Primitive() const { return primitiveOfIndex[data.index()]; }

NrbfType NrbfValue::InferredType() const
{
    if (NrbfPrimitive primitive = Primitive(); primitive != NrbfPrimitive::None)
        return NrbfType::Of(primitive);
    if (Is<std::string>())
        return NrbfType::String();
    if (const auto* object = std::get_if<NrbfObjectPtr>(&data))
        return (*object)->Type();
    if (const auto* array = std::get_if<NrbfArrayPtr>(&data))
        return (*array)->ElementType().ArrayType();
    return NrbfType::Object();
}

std::string NrbfValue::Describe() const
{
    if (const auto* object = std::get_if<NrbfObjectPtr>(&data))
        return "instance of " + (*object)->TypeName();
    if (const auto* array = std::get_if<NrbfArrayPtr>(&data))
        return "array of " + (*array)->ElementType().QualifiedName();
    return std::string(KindName(data.index()));
}

std::string_view NrbfValue::KindName(std::size_t index)
{
    constexpr std::array<std::string_view, std::variant_size_v<Storage>> names
        = {"null", "Boolean", "Byte", "SByte", "Char", "Int16", "UInt16", "Int32", "UInt32", "Int64", "UInt64",
            "Single", "Double", "Decimal", "TimeSpan", "DateTime", "string", "instance", "array"};
    return names[index];
}

void NrbfValue::ThrowKindMismatch(std::string_view expected) const
{
    throw NrbfError("expected " + std::string(expected) + ", found " + Describe());
}

} // namespace Engine
