/*
 * Describes the hint manager to the engine: the names of the hint enum, the delays, and the flags
 * that record which hints and arrows have been shown. The flags carry the save attribute and the
 * delays do not, so progress is marked for the save while timing stays configuration. The flags
 * are public fields, and IsAllHintShowed folds those of the hints into one answer.
 */
#include "Game/System/Managers/Hints/HelpManager.h"

#include "Game/System/Managers/Save/SaveAttribute.h"

void HelpManager::Describe(Engine::TypeBuilder<HelpManager>& type)
{
    // A hint's name is also the tail of its text term, so HelpHintClew leads to
    // "Hints/HelpHintClew"; a renamed entry needs a renamed term.
    type.Enum<Hint>("Hint",
        {{Hint::HelpHintChild1, "HelpHintChild1"}, {Hint::HelpHintChild3, "HelpHintChild3"},
            {Hint::HelpHintFamilyParamZero, "HelpHintFamilyParamZero"}, {Hint::HelpHintGarden, "HelpHintGarden"},
            {Hint::HelpHintParamZero, "HelpHintParamZero"}, {Hint::HelpHintResidents, "HelpHintResidents"},
            {Hint::HelpHintSpouse, "HelpHintSpouse"}, {Hint::HelpHintStealth, "HelpHintStealth"},
            {Hint::HelpHintWelcome, "HelpHintWelcome"}, {Hint::HelpHintSleep, "HelpHintSleep"},
            {Hint::HelpHintClew, "HelpHintClew"}});
    const SaveAttribute save;
    using M = HelpManager;
    type.Field("welcomeHintDelay", &M::welcomeHintDelay);
    type.Field("stealthHintDelay", &M::stealthHintDelay);
    type.Field("gardenHintDelay", &M::gardenHintDelay);
    type.Field("residentsHintDelay", &M::residentsHintDelay);
    type.Field("sleepHintDelay", &M::sleepHintDelay);
    type.Field("clewHintDelay", &M::clewHintDelay);
    type.Field("welcomeHintShowed", &M::welcomeHintShowed, save);
    type.Field("stealthHintShowed", &M::stealthHintShowed, save);
    type.Field("childFirstStageHintShowed", &M::childFirstStageHintShowed, save);
    type.Field("childThirdStageHintShowed", &M::childThirdStageHintShowed, save);
    type.Field("sleepHintShowed", &M::sleepHintShowed, save);
    type.Field("familyParamZeroHintShowed", &M::familyParamZeroHintShowed, save);
    type.Field("paramZeroHintShowed", &M::paramZeroHintShowed, save);
    type.Field("gardenHintShowed", &M::gardenHintShowed, save);
    type.Field("farmResidentHintShowed", &M::farmResidentHintShowed, save);
    type.Field("clewHintShowed", &M::clewHintShowed, save);
    type.Field("joystickArrowShowed", &M::joystickArrowShowed, save);
    type.Field("questArrowShowed", &M::questArrowShowed, save);
    type.Field("mapArrowShowed", &M::mapArrowShowed, save);
}

bool HelpManager::IsAllHintShowed() const
{
    // One unset flag makes the result false. HelpHintSpouse has no flag, so it never holds the
    // result back, and the three arrow flags are left to IsAllArrowShowed.
    return welcomeHintShowed && stealthHintShowed && childFirstStageHintShowed && childThirdStageHintShowed
        && sleepHintShowed && familyParamZeroHintShowed && paramZeroHintShowed && gardenHintShowed
        && farmResidentHintShowed && clewHintShowed;
}
