#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Engine/Localisation/Localisation.h"

namespace {

const std::filesystem::path assets = MEADOWPAW_ASSETS_DIR;

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Every value of the given keys in a content file: "term": "..." and the skins' term lists.
std::set<std::string> TermsIn(const std::string& text)
{
    std::set<std::string> terms;
    const std::regex single(R"re("(?:term|nameTerm|descriptionTerm|gameLoadingTerm|cloudSyncTerm)"\s*:\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), single); it != std::sregex_iterator(); ++it)
        terms.insert((*it)[1]);
    const std::regex list(R"re("bonusTerms"\s*:\s*\[([^\]]*)\])re");
    const std::regex quoted(R"re("([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), list); it != std::sregex_iterator(); ++it) {
        const std::string inner = (*it)[1];
        for (auto q = std::sregex_iterator(inner.begin(), inner.end(), quoted); q != std::sregex_iterator(); ++q)
            terms.insert((*q)[1]);
    }
    return terms;
}

} // namespace

// Every term the interface's pages and the skins name, and those the code looks up, is written in
// each of the six languages, so no player ever sees a bare term.
TEST(Texts, EveryInterfaceTermIsInEveryLanguage)
{
    Engine::Localisation texts;
    std::string error;
    ASSERT_TRUE(texts.LoadFolder(assets / "Texts", &error)) << error;
    const std::vector<std::string> languages {"English", "Russian", "German", "French", "Spanish", "Italian"};
    for (const std::string& language : languages)
        ASSERT_TRUE(texts.HasLanguage(language)) << language;

    const std::string root = Read(assets / "Templates/UI/UIRoot.json");
    std::set<std::string> terms = TermsIn(root);
    // The pages the root takes from templates of their own.
    const std::regex page(R"re("template"\s*:\s*"(Templates/UI/[^"]+)")re");
    for (auto it = std::sregex_iterator(root.begin(), root.end(), page); it != std::sregex_iterator(); ++it) {
        const std::string text = Read(assets / std::string((*it)[1]));
        ASSERT_FALSE(text.empty()) << (*it)[1];
        const std::set<std::string> pageTerms = TermsIn(text);
        terms.insert(pageTerms.begin(), pageTerms.end());
    }
    ASSERT_TRUE(terms.count("BannerWindow/NoConnection"));
    const std::set<std::string> skinTerms = TermsIn(Read(assets / "Templates/Managers/SkinManager.json"));
    ASSERT_EQ(skinTerms.size(), 12u * 2 + 20);
    terms.insert(skinTerms.begin(), skinTerms.end());
    for (const char* term : {"Generals/LoadingText", "SettingsWindow/CloudSyncText", "Hints/SmallHint1",
             "Hints/SmallHint2", "Hints/SmallHint3"})
        terms.insert(term);
    for (const std::string& language : languages)
        terms.insert("Languages/" + language);

    for (const std::string& language : languages) {
        ASSERT_TRUE(texts.SetCurrentLanguage(language));
        for (const std::string& term : terms)
            EXPECT_TRUE(texts.HasTerm(term)) << language << ": " << term;
    }
}
