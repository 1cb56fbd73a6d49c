#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/TypeBuilder.h"

/// The saved coin balance with a check value, so that a balance edited outside the game is noticed
/// and reset to 0.
class CoinsData {
public:
    /// A failed check reset the balance.
    static inline Engine::Event<> coinsValidateFailedEvent;

    static void Describe(Engine::TypeBuilder<CoinsData>& type);

    /// The first four bytes, little-endian, of the SHA-256 of the count's four little-endian bytes.
    static std::int32_t CheckValue(std::int32_t count);

    /// The balance, checked first (0 after a failed check).
    int CoinsCount();
    /// Stores value with its check value; dropped when the record fails its check.
    void SetCoinsCount(int value);
    /// A balance of 0 needs no check value. A mismatch resets the record and reports invalid.
    bool ValidateCoins();
    /// Kept for the old way of storing the balance; nothing calls it.
    void LoadFromPrefs() { }

    std::int32_t coinsCount = 0;
    std::int32_t coinsHash = 0; ///< CheckValue(coinsCount).
};
