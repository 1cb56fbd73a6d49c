/*
 * Checks a table of need names against the static IsNeedAvailableToSatisfy and then the list of
 * item names behind it. Item names pass by themselves, while an enemy's name passes only if the
 * loaded scene has an edible variant of it.
 */
#include <string>

#include <gtest/gtest.h>

#include "../EnemyFixture.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"

namespace {

using FarmResidentNeedTest = EnemyFixture;

// The enemy scene's fox leaves an edible carcass; its mouse does not.
TEST_F(FarmResidentNeedTest, ANeedIsAnItemKindOrAnArchetypeWhoseSimpleVariantIsEdible)
{
    Start();
    const struct {
        const char* need;
        bool available;
    } cases[] = {
        {"Apple", true},
        {"BadMushroom", true},
        {"", false},
        {"Enemy", false},
        {"None", false},
        {"Fox", true},
        {"Mouse", false},
        {"Wolf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FarmResident::IsNeedAvailableToSatisfy(c.need), c.available) << c.need;
    // Vectors compare element by element, so a change of order fails here too.
    EXPECT_EQ(FarmResident::ItemIds(), (std::vector<std::string> {"Apple", "Egg", "GoodMushroom", "BadMushroom"}));
}

} // namespace
