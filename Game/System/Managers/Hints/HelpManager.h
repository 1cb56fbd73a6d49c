/*
 * Keeps the shown flags of hints and arrows together with the hint delays, behind the single
 * instance that ManagerBase provides. Callers read a delay through its getter, and read and write
 * the flags directly. Two queries sum the flags up, one for hints and one for arrows, so a caller
 * can tell when a group is finished.
 */
#pragma once

#include "Game/System/Managers/ManagerBase.h"

/// Which of the one-off help hints and first-run help arrows have been shown, and the hint delays.
class HelpManager final : public ManagerBase<HelpManager> {
public:
    /// A hint's text is the term "Hints/" followed by its name.
    enum class Hint {
        HelpHintChild1 = 0,
        HelpHintChild3 = 1,
        HelpHintFamilyParamZero = 2,
        HelpHintGarden = 3,
        HelpHintParamZero = 4,
        HelpHintResidents = 5,
        HelpHintSpouse = 6,
        HelpHintStealth = 7,
        HelpHintWelcome = 8,
        HelpHintSleep = 9,
        HelpHintClew = 10,
    };

    static void Describe(Engine::TypeBuilder<HelpManager>& type);

    float WelcomeHintDelay() const { return welcomeHintDelay; }
    float StealthHintDelay() const { return stealthHintDelay; }
    float GardenHintDelay() const { return gardenHintDelay; }
    float ResidentsHintDelay() const { return residentsHintDelay; }
    float SleepHintDelay() const { return sleepHintDelay; }
    float ClewHintDelay() const { return clewHintDelay; }
    /// All ten flagged hints have been shown.
    bool IsAllHintShowed() const;
    bool IsAllArrowShowed() const { return joystickArrowShowed && questArrowShowed && mapArrowShowed; }

    // The flags start false for a new game and are saved, so a hint marked once stays marked after
    // a reload.
    bool welcomeHintShowed = false;
    bool stealthHintShowed = false;
    bool childFirstStageHintShowed = false;
    bool childThirdStageHintShowed = false;
    bool sleepHintShowed = false;
    bool familyParamZeroHintShowed = false;
    bool paramZeroHintShowed = false;
    bool gardenHintShowed = false;
    bool farmResidentHintShowed = false;
    bool clewHintShowed = false;
    bool joystickArrowShowed = false;
    bool questArrowShowed = false;
    bool mapArrowShowed = false;

protected:
    // Empty because the field defaults are enough; ManagerBase still demands an override, its
    // OnInit being pure virtual.
    void OnInit() override { }

private:
    // Read from outside through the getters; Describe registers them as tunable fields.
    float welcomeHintDelay = 1.5f;
    float stealthHintDelay = 1.5f;
    float gardenHintDelay = 1;
    float residentsHintDelay = 1;
    float sleepHintDelay = 1.5f;
    float clewHintDelay = 0.5f;
};
