/*
 * Gives the achievement identifiers their text names for the engine's type description.
 */
#include "Game/System/Managers/Achievements/AchievementId.h"

#include "Engine/Core/TypeBuilder.h"

// The Describe functions of the achievements manager and of its nested types call this before they
// describe their fields, so it runs several times with the same table and has to stay repeatable.
void DescribeAchievementId()
{
    using A = AchievementId;
    // The table pairs 41 values, None and the 40 achievements, with names spelled exactly like the
    // enumerators. It is written by hand, so a new enumerator needs its own entry here. Changing a
    // string, even just its spelling, breaks content that already refers to the achievement by
    // that name.
    Engine::DescribeEnum<A>("AchievementId",
        {{A::None, "None"}, {A::Rich, "Rich"}, {A::GoldenFever, "GoldenFever"}, {A::Spender, "Spender"},
            {A::RoyalBlood, "RoyalBlood"}, {A::YinYang, "YinYang"}, {A::FasterThenSound, "FasterThenSound"},
            {A::WhereIsTail, "WhereIsTail"}, {A::Arrival, "Arrival"}, {A::FurryAssistant, "FurryAssistant"},
            {A::EndlessPower, "EndlessPower"}, {A::SuperCat, "SuperCat"}, {A::OnceAndForever, "OnceAndForever"},
            {A::FirstBorn, "FirstBorn"}, {A::Teenager, "Teenager"}, {A::DangerousFlock, "DangerousFlock"},
            {A::FarmProtector, "FarmProtector"}, {A::GreatHundred, "GreatHundred"}, {A::MaximumLevel, "MaximumLevel"},
            {A::VitaminSalad, "VitaminSalad"}, {A::GreenField, "GreenField"}, {A::Invisible, "Invisible"},
            {A::PowerSharing, "PowerSharing"}, {A::LeadersWillNotPass, "LeadersWillNotPass"},
            {A::KingOfTheMouse, "KingOfTheMouse"}, {A::NoMoreWeb, "NoMoreWeb"}, {A::TwoNotProblem, "TwoNotProblem"},
            {A::ThievesAway, "ThievesAway"}, {A::OutwittedTrick, "OutwittedTrick"},
            {A::KingOfTheForest, "KingOfTheForest"}, {A::IAteSomething, "IAteSomething"},
            {A::AppleFromAppleTree, "AppleFromAppleTree"}, {A::CoCoCo, "CoCoCo"}, {A::Mushroomer, "Mushroomer"},
            {A::FullBelly, "FullBelly"}, {A::Collector, "Collector"}, {A::WealthTalisman, "WealthTalisman"},
            {A::UnquenchableThirst, "UnquenchableThirst"}, {A::EmployeeOfTheMonth, "EmployeeOfTheMonth"},
            {A::Cross, "Cross"}, {A::Skipjack, "Skipjack"}});
}
