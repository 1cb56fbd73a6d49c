#pragma once

#include "Engine/Serialization/NrbfLimits.h"
#include "Engine/Serialization/NrbfValue.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace Engine {

/// Decodes a message of the binary remoting format into an object graph.
///
/// The bytes come from outside (a save file can be edited, a cloud copy can be anything), so every
/// length, count, id and depth is checked against the bytes present and against NrbfLimits before it
/// is used, and nothing is reserved in proportion to a count that the remaining bytes cannot hold.
/// References may point forward; they are resolved once the end record has been read. A reference
/// cycle, an undefined id, a record out of place, trailing bytes or a type the filter refuses all throw
/// NrbfError naming the byte offset where it was found.
class NrbfReader {
public:
    /// Decides whether an instance of a class may be created; it gets the full type name and the library
    /// name, which is empty for the core library.
    using TypeFilter = std::function<bool(std::string_view typeName, std::string_view library)>;

    /// Reads a whole message and returns its root, an instance or an array. An empty filter accepts
    /// every type.
    static NrbfValue Read(
        std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {}, const TypeFilter& filter = {});
};

} // namespace Engine
