/*
 * Wraps the engine's SHA-256 so that digests travel as byte vectors; the integer overload
 * serialises its input and passes it on.
 */
#include "Game/Kestrum/Utils/HashUtils.h"

#include <array>

#include "Engine/Device/Sha256.h"

namespace Kestrum {

int HashUtils::HashSizeByte() { return Engine::Sha256::Size; }

HashUtils::Bytes HashUtils::Compute(const Bytes& inputData)
{
    const Engine::Sha256::Digest digest = Engine::Sha256::Compute(inputData);
    return Bytes(digest.begin(), digest.end());
}

HashUtils::Bytes HashUtils::Compute(int inputData)
{
    const auto value = static_cast<std::uint32_t>(inputData);
    // Shifting fixes the byte order on any machine: 258 becomes 2, 1, 0, 0.
    const Bytes bytes {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    return Compute(bytes);
}

// Two null pointers compare as false.
bool HashUtils::Compare(const Bytes* hash1, const Bytes* hash2) { return hash1 && hash2 && *hash1 == *hash2; }

} // namespace Kestrum
