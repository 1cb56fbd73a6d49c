#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Raised for a graph that cannot be encoded and for bytes that do not decode. The message says what was
/// wrong and, when reading, at which byte offset.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace Engine
