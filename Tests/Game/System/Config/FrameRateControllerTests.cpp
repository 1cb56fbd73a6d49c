/*
 * Checks which single quality step the frame rate controller picks for an average frame rate,
 * given the result of the previous step. ChooseOperation is asked directly, so no frame rate is
 * measured; its answers also depend on the resolution and antialiasing set up beforehand.
 */
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"
#include "Game/System/Managers/Settings/FPSController.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

using Op = FPSController::OptimizeOperation;
using Result = FPSController::OptimizeResult;

TEST(FrameRateResult, AGainCountsForLessAtHigherFrameRates)
{
    // A gain of 4 from 40 falls below the low-impact limit, while a gain of 10 from 20 lies above
    // it.
    const Result small(Op::DecreaseResolution, 40, 44);
    EXPECT_FLOAT_EQ(small.deltaFPS, 4);
    EXPECT_LT(small.optimizationEffect, FPSController::lowImpactOptimizeEffect);
    const Result large(Op::DecreaseResolution, 20, 30);
    EXPECT_GT(large.optimizationEffect, FPSController::lowImpactOptimizeEffect);
}

class FrameRateControllerTest : public ConfigFixture {
protected:
    void StartWithScreen(int width, int height)
    {
        // The screen size must be in place before ResolutionSetting exists, as its list of sizes
        // follows from the screen.
        Engine::Device::SetScreen(width, height, 96);
        InstallServices(Engine::ServiceMode::Offline);
        Start();
        AddObject<ResolutionSetting>("ResolutionSetting");
        AddObject<AntiAliasingSetting>("AntiAliasingSetting");
        Frames(1);
    }
};

TEST_F(FrameRateControllerTest, ChoosesOneStepByTheAverageAndUndoesAStepThatDidNotHelp)
{
    StartWithScreen(1920, 1080);
    ResolutionSetting& resolution = *ResolutionSetting::Instance();
    EXPECT_EQ(FPSController::ChooseOperation(52, true, {}), Op::None) << "between 50 and 55 nothing changes";
    EXPECT_EQ(FPSController::ChooseOperation(45, true, {}), Op::DecreaseResolution);
    // Leaves the largest size, so that an increase becomes possible below.
    resolution.ChangeResolution(false);
    EXPECT_EQ(FPSController::ChooseOperation(44, false, Result(Op::DecreaseResolution, 40, 44)), Op::IncreaseResolution)
        << "a decrease that gained too little is undone";
    // 30 is still too low, but the last decrease gained enough, so it is followed by another
    // instead of being undone.
    EXPECT_EQ(
        FPSController::ChooseOperation(30, false, Result(Op::DecreaseResolution, 20, 30)), Op::DecreaseResolution);
    EXPECT_EQ(FPSController::ChooseOperation(58, false, {}), Op::IncreaseResolution);

    SettingsManager::Instance()->settingsAntiAliasing = true;
    resolution.ChangeResolution(true);
    EXPECT_EQ(FPSController::ChooseOperation(58, false, {}), Op::EnableAntialiasing)
        << "at the largest size only the player's multisampling can come back";
}

TEST_F(FrameRateControllerTest, NothingToLowerMeansNoStep)
{
    StartWithScreen(1000, 1000);
    EXPECT_EQ(ResolutionSetting::Instance()->Resolutions().size(), 1u);
    EXPECT_EQ(FPSController::ChooseOperation(45, true, {}), Op::None);
    SettingsManager::Instance()->settingsAntiAliasing = true;
    // With a single size, switching antialiasing off is the one step left below 50.
    AntiAliasingSetting::Instance()->SetAntiAliasing(true);
    EXPECT_EQ(FPSController::ChooseOperation(45, true, {}), Op::DisableAntialiasing);
}

} // namespace
