/*
 * Collects localisation term names from a hand-written list and from the interface templates, then
 * looks each one up under every tested language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Localisation/Localisation.h"

// Every term the game window's panels name, and those their code sets, is written in each of the
// six languages.
TEST(HudTexts, EveryHudTermIsInEveryLanguage)
{
    const std::filesystem::path assets = MEADOWPAW_ASSETS_DIR;
    Engine::Localisation texts;
    std::string error;
    ASSERT_TRUE(texts.LoadFolder(assets / "Texts", &error)) << error;

    // These are listed by hand because the template scan below sees only names written in the JSON
    // files.
    std::set<std::string> terms {"QuestNames/QuestComplete", "Notifications/QuestNotification",
        "Notifications/AttackedNotification", "Notifications/NoticedNotification", "GameWindow/BeetBonus",
        "GameWindow/MoveSpeedBonus", "GameWindow/HealthBonus", "GameWindow/TurnipBonus"};
    // Each bonus adds two names, such as SuperBonuses/AcornName and SuperBonuses/AcornDescription.
    for (const char* bonus : {"Acorn", "Boots", "Milk"}) {
        terms.insert(std::string("SuperBonuses/") + bonus + "Name");
        terms.insert(std::string("SuperBonuses/") + bonus + "Description");
    }
    // Group 1 is the bare name: "term": "GameWindow/LevelUp" gives GameWindow/LevelUp.
    const std::regex term(R"re("term"\s*:\s*"([^"]+)")re");
    for (const char* file : {"GameHud.json", "QuestDrawer.json", "QuestToggle.json", "Notification.json"}) {
        std::ifstream in(assets / "Templates/UI" / file);
        std::stringstream content;
        content << in.rdbuf();
        const std::string text = content.str();
        // An unopened file reads as empty text and would otherwise add no terms unnoticed.
        ASSERT_FALSE(text.empty()) << file;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), term); it != std::sregex_iterator(); ++it)
            terms.insert((*it)[1]);
    }
    // This name is not in the lists above, so its presence shows that the scan found template
    // terms.
    ASSERT_TRUE(terms.count("GameWindow/LevelUp"));
    for (const std::string language : {"English", "Russian", "German", "French", "Spanish", "Italian"}) {
        ASSERT_TRUE(texts.SetCurrentLanguage(language));
        for (const std::string& name : terms)
            EXPECT_TRUE(texts.HasTerm(name)) << language << ": " << name;
    }
}
