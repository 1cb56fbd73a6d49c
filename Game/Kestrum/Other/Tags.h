/*
 * Keeps the spelling of each tag in one compile-time constant whose text equals its identifier, so
 * code that uses the constants gets a compile error for a typo instead of a silent mismatch.
 */
#pragma once

namespace Kestrum {

/// Tag names shared by the world.
struct Tags {
    static constexpr const char* PickableItem = "PickableItem";
    static constexpr const char* AI = "AI";
    static constexpr const char* Food = "Food";
    static constexpr const char* Water = "Water";
    static constexpr const char* Plant = "Plant";
    static constexpr const char* Garden = "Garden";
    static constexpr const char* FarmResident = "FarmResident";
    static constexpr const char* SlowMoveSurface = "SlowMoveSurface";
    static constexpr const char* Clew = "Clew";
    static constexpr const char* PlayerSafePlace = "PlayerSafePlace";
};

} // namespace Kestrum
