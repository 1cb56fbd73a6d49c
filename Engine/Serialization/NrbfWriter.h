#pragma once

#include "Engine/Serialization/NrbfValue.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Encodes an object graph in the binary remoting format: a header, the root and every instance it
/// reaches, one record each, then the end record. Equal graphs give equal bytes.
///
/// Instances and arrays are written once each, in the order they are first reached, and referred to
/// by id afterwards; a value-type instance is written inline where its member declares its exact type.
/// Class metadata is written once per layout and reused by later records of the same layout.
class NrbfWriter {
public:
    /// The root must be an instance or an array. Throws NrbfError when a member's value does not fit its
    /// declared type, or for value types nested deeper than the reader accepts.
    static std::vector<std::uint8_t> Write(const NrbfValue& root);
};

} // namespace Engine
