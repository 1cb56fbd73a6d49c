/*
 * Keeps the coin balance together with a check value: reads and writes both run ValidateCoins
 * first, and a mismatch resets the record to 0 and raises the event.
 */
#include "Game/System/Managers/CoinsData.h"

#include "Engine/Core/Log.h"
#include "Game/Kestrum/Utils/HashUtils.h"

void CoinsData::Describe(Engine::TypeBuilder<CoinsData>& type)
{
    type.Field("coinsCount", &CoinsData::coinsCount);
    type.Field("coinsHash", &CoinsData::coinsHash);
}

std::int32_t CoinsData::CheckValue(std::int32_t count)
{
    const Kestrum::HashUtils::Bytes digest = Kestrum::HashUtils::Compute(count);
    // Widened before shifting, because a byte of 0x80 or more moved up 24 bits would not fit a
    // signed 32-bit int. Bytes 1, 2, 3, 4 give 0x04030201.
    const std::uint32_t value = static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8
        | static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
    return static_cast<std::int32_t>(value);
}

bool CoinsData::ValidateCoins()
{
    if (coinsCount == 0 || CheckValue(coinsCount) == coinsHash)
        return true;
    Engine::Log::Error("Coins hash invalid. Coins reseted");
    coinsCount = 0;
    coinsHash = CheckValue(0);
    coinsValidateFailedEvent();
    return false;
}

int CoinsData::CoinsCount()
{
    ValidateCoins();
    return coinsCount;
}

void CoinsData::SetCoinsCount(int value)
{
    // The new value is dropped along with the failed record: the balance is now 0, and the next
    // call can store again.
    if (!ValidateCoins())
        return;
    coinsCount = value;
    coinsHash = CheckValue(value);
}
