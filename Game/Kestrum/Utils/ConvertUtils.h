#pragma once

#include <cstdint>

namespace Kestrum {

/// Splitting a 64-bit integer into two 32-bit halves and back.
class ConvertUtils {
public:
    static void ToInts(std::int64_t value, std::int32_t& leftPart, std::int32_t& rightPart)
    {
        leftPart = static_cast<std::int32_t>(value >> 32);
        rightPart = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    static std::int64_t ToLong(std::int32_t leftPart, std::int32_t rightPart)
    {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(leftPart)) << 32)
            | static_cast<std::uint32_t>(rightPart));
    }
};

} // namespace Kestrum
