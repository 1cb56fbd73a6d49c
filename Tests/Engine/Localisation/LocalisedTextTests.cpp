/*
 * Checks that a label's visible text follows three inputs: the term set on it, the current
 * language, and the parameter values held on the same object. A single scenario runs through them
 * in order, so each expectation builds on the state left by the steps before it.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisationTypes.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"

using namespace Engine;

TEST(LocalisedText, TakesTermWhileInactiveAndFollowsTheLanguage)
{
    Log::SetConsoleOutput(false);
    RegisterLocalisationTypes();
    SimulatedClock clock;
    World world {clock};
    Localisation& localisation = Localisation::Instance();
    // Instance() is one shared object, so languages loaded earlier in the process would still be
    // there; the test empties it before and after its own use.
    localisation.Clear();
    ASSERT_TRUE(localisation.LoadLanguage(
        R"({"language": "English", "order": 0, "terms": {"Menu": {"Level": "Level {level}"}}})", "en"));
    ASSERT_TRUE(localisation.LoadLanguage(
        R"({"language": "Russian", "order": 1, "terms": {"Menu": {"Level": "Уровень {level}"}}})", "ru"));
    localisation.SetCurrentLanguage("English");

    Ref<Object> label = Object::Create("Label");
    label->SetActive(false);
    label->AddComponent<RectTransform>();
    Ref<Text> text = label->AddComponent<Text>();
    Ref<LocalisationParameters> parameters = label->AddComponent<LocalisationParameters>();
    Ref<LocalisedText> localised = label->AddComponent<LocalisedText>();
    parameters->SetParameterValue("level", "3");
    // The slash walks the nested JSON objects: Menu, then Level, gives "Level {level}", and the
    // parameter level = 3 turns that into "Level 3" at once, although the label is inactive.
    localised->SetTerm("Menu/Level");
    EXPECT_EQ(text->GetText(), "Level 3");

    // Changed while inactive, refreshed on enable.
    text->SetText("stale");
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "Level 3");

    localisation.SetCurrentLanguage("Russian");
    EXPECT_EQ(text->GetText(), "Уровень 3");
    parameters->SetParameterValue("level", "4");
    EXPECT_EQ(text->GetText(), "Уровень 4");

    // A term that does not exist shows itself rather than failing.
    localised->SetTerm("Menu/Missing");
    EXPECT_EQ(text->GetText(), "Menu/Missing");
    localisation.Clear();
}
