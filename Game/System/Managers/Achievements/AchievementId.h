#pragma once

#include <cstdint>

/// The game's achievements, mapped to the platform's identifiers by the configured table.
enum class AchievementId : std::uint8_t {
    None = 0,
    Rich = 1,
    GoldenFever = 2,
    Spender = 3,
    RoyalBlood = 4,
    YinYang = 5,
    FasterThenSound = 6,
    WhereIsTail = 7,
    Arrival = 8,
    FurryAssistant = 9,
    EndlessPower = 10,
    SuperCat = 11,
    OnceAndForever = 12,
    FirstBorn = 13,
    Teenager = 14,
    DangerousFlock = 15,
    FarmProtector = 16,
    GreatHundred = 17,
    MaximumLevel = 18,
    VitaminSalad = 19,
    GreenField = 20,
    Invisible = 21,
    PowerSharing = 22,
    LeadersWillNotPass = 23,
    KingOfTheMouse = 24,
    NoMoreWeb = 25,
    TwoNotProblem = 26,
    ThievesAway = 27,
    OutwittedTrick = 28,
    KingOfTheForest = 29,
    IAteSomething = 30,
    AppleFromAppleTree = 31,
    CoCoCo = 32,
    Mushroomer = 33,
    FullBelly = 34,
    Collector = 35,
    WealthTalisman = 36,
    UnquenchableThirst = 37,
    EmployeeOfTheMonth = 38,
    Cross = 39,
    Skipjack = 40,
};

/// Registers the names, as content and messages write them.
void DescribeAchievementId();
