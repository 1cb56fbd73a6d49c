#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Primitive type codes, numbered as the binary format numbers them.
enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// How a member or an array element is typed in a class's metadata, numbered as the format numbers them.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// The declared type of a member or of an array's elements. Classes from the runtime's core library
/// (lists, dictionaries, pairs) have an empty library; every other class names the library it lives in.
struct NrbfType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None; ///< For Primitive and PrimitiveArray.
    std::string className;                         ///< Full type name, for SystemClass and Class.
    std::string library;                           ///< Library display name, for Class.

    static NrbfType Of(NrbfPrimitive primitive) { return {NrbfBinaryType::Primitive, primitive, {}, {}}; }
    static NrbfType String() { return {NrbfBinaryType::String, NrbfPrimitive::None, {}, {}}; }
    static NrbfType Object() { return {}; }
    static NrbfType ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitive::None, {}, {}}; }
    static NrbfType StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitive::None, {}, {}}; }
    static NrbfType ArrayOf(NrbfPrimitive primitive) { return {NrbfBinaryType::PrimitiveArray, primitive, {}, {}}; }
    /// A class; an empty library makes it a class of the core library.
    static NrbfType Class(std::string className, std::string library = {});

    /// The type of an array whose elements have this type (string[], int[], Record[]).
    NrbfType ArrayType() const;
    /// The assembly-qualified name used inside generic type names: "System.Int32, mscorlib, ...".
    std::string QualifiedName() const;

    bool operator==(const NrbfType&) const = default;
};

/// The display name of the runtime's core library, which holds the primitive and collection types.
inline constexpr std::string_view NrbfCoreLibrary
    = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
/// The library that holds the generic queue.
inline constexpr std::string_view NrbfSystemLibrary
    = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// The core library's name of a primitive type ("System.Int32"), or empty for None.
std::string_view NrbfPrimitiveName(NrbfPrimitive primitive);
/// Size in bytes of a primitive of fixed size; 0 for Char and Decimal, whose size varies, and for None.
int NrbfPrimitiveSize(NrbfPrimitive primitive);
/// True for the codes the format defines as primitives.
bool NrbfIsPrimitive(std::uint8_t code);

} // namespace Engine
