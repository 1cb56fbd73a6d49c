/*
 * Hashes a whole buffer with one OpenSSL call.
 */
#include "Engine/Device/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace Engine {

Sha256::Digest Sha256::Compute(std::span<const std::uint8_t> bytes)
{
    Digest digest {};
    unsigned int length = 0;
    // Any failure throws, so the zero-filled digest is not returned as a result.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != Size)
        throw std::runtime_error("SHA-256 digest failed");
    return digest;
}

} // namespace Engine
