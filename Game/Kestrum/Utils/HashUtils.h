#pragma once

#include <cstdint>
#include <vector>

namespace Kestrum {

/// SHA-256 digests, for the save file's trailer and the coin balance's check value.
class HashUtils {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Bytes in a digest: 32.
    static int HashSizeByte();
    static Bytes Compute(const Bytes& inputData);
    /// The digest of the integer's 4 bytes in little-endian order.
    static Bytes Compute(int inputData);
    /// True when both exist and hold the same bytes in the same order.
    static bool Compare(const Bytes* hash1, const Bytes* hash2);
    static bool Compare(const Bytes& hash1, const Bytes& hash2) { return Compare(&hash1, &hash2); }
};

} // namespace Kestrum
