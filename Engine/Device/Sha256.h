#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Engine {

/// SHA-256 digests.
class Sha256 {
public:
    static constexpr int Size = 32; ///< Bytes in a digest.
    using Digest = std::array<std::uint8_t, Size>;

    static Digest Compute(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
