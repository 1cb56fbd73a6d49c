#include "Engine/Serialization/NrbfType.h"

#include "Engine/Serialization/NrbfError.h"

namespace Engine {

NrbfType NrbfType::Class(std::string className, std::string library)
{
    NrbfBinaryType binary = library.empty() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class;
    return {binary, NrbfPrimitive::None, std::move(className), std::move(library)};
}

NrbfType NrbfType::ArrayType() const
{
    switch (binary) {
    case NrbfBinaryType::Primitive:
        return ArrayOf(primitive);
    case NrbfBinaryType::String:
        return StringArray();
    case NrbfBinaryType::Object:
        return ObjectArray();
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
        return Class(className + "[]", library);
    default:
        throw NrbfError("arrays of arrays are not supported");
    }
}

std::string NrbfType::QualifiedName() const
{
    std::string name;
    std::string_view owner = NrbfCoreLibrary;
    switch (binary) {
    case NrbfBinaryType::Primitive:
        name = NrbfPrimitiveName(primitive);
        break;
    case NrbfBinaryType::String:
        name = "System.String";
        break;
    case NrbfBinaryType::Object:
        name = "System.Object";
        break;
    case NrbfBinaryType::SystemClass:
        name = className;
        break;
    case NrbfBinaryType::Class:
        name = className;
        owner = library;
        break;
    case NrbfBinaryType::ObjectArray:
        name = "System.Object[]";
        break;
    case NrbfBinaryType::StringArray:
        name = "System.String[]";
        break;
    case NrbfBinaryType::PrimitiveArray:
        name = std::string(NrbfPrimitiveName(primitive)) + "[]";
        break;
    }
    name += ", ";
    name += owner;
    return name;
}

std::string_view NrbfPrimitiveName(NrbfPrimitive primitive)
{
    switch (primitive) {
    case NrbfPrimitive::Boolean:
        return "System.Boolean";
    case NrbfPrimitive::Byte:
        return "System.Byte";
    case NrbfPrimitive::Char:
        return "System.Char";
    case NrbfPrimitive::Decimal:
        return "System.Decimal";
    case NrbfPrimitive::Double:
        return "System.Double";
    case NrbfPrimitive::Int16:
        return "System.Int16";
    case NrbfPrimitive::Int32:
        return "System.Int32";
    case NrbfPrimitive::Int64:
        return "System.Int64";
    case NrbfPrimitive::SByte:
        return "System.SByte";
    case NrbfPrimitive::Single:
        return "System.Single";
    case NrbfPrimitive::TimeSpan:
        return "System.TimeSpan";
    case NrbfPrimitive::DateTime:
        return "System.DateTime";
    case NrbfPrimitive::UInt16:
        return "System.UInt16";
    case NrbfPrimitive::UInt32:
        return "System.UInt32";
    case NrbfPrimitive::UInt64:
        return "System.UInt64";
    case NrbfPrimitive::None:
        break;
    }
    return {};
}

int NrbfPrimitiveSize(NrbfPrimitive primitive)
{
    switch (primitive) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte:
        return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16:
        return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single:
        return 4;
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::Double:
    case NrbfPrimitive::TimeSpan:
    case NrbfPrimitive::DateTime:
        return 8;
    default:
        return 0;
    }
}

bool NrbfIsPrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

} // namespace Engine
