/*
 * Measures the frame rate in a coroutine and changes one graphics setting at a time in response.
 * Optimize averages frames into batches and batches into a period; ChooseOperation picks a step
 * from that average and Apply hands it to ResolutionSetting or AntiAliasingSetting. The next
 * period's average shows what the step gained, which decides whether it is undone. The batch
 * averages are a member, while the timer, the open batch and the previous step live inside the
 * coroutine and start afresh with it. A separate routine drives the frame-rate cap for testing.
 */
#include "Game/System/Managers/Settings/FPSController.h"

#include <numeric>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

namespace {

float Average(const std::vector<float>& values)
{
    // An empty list gives 0 and avoids dividing 0 by 0.
    if (values.empty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

bool CanIncreaseResolution()
{
    return ResolutionSetting::Instance()->CanChangeResolution(ResolutionSetting::ResolutionOperation::Increase);
}

bool CanDecreaseResolution()
{
    return ResolutionSetting::Instance()->CanChangeResolution(ResolutionSetting::ResolutionOperation::Decrease);
}

} // namespace

FPSController::OptimizeResult::OptimizeResult(OptimizeOperation operation_, float pre, float post)
    : operation(operation_)
    , preOptimizeFPS(pre)
    , postOptimizeFPS(post)
    , deltaFPS(post - pre)
{
    // The mean of both rates maps 10 to 0 and 50 to 1, clamped outside. A gain from 28 to 32 has
    // mean 30, so k is 0.5 and the effect about 2.66, above the low-impact limit of 2; the same
    // gain from 48 to 52 has k 1 and an effect of 1.32, which counts as low.
    const float k = Engine::Clamp01(((pre + post) / 2 - 10) / 40);
    optimizationEffect = deltaFPS * (1 - 0.67f * k);
}

void FPSController::Describe(Engine::TypeBuilder<FPSController>& type)
{
    type.Enum<OptimizeOperation>("OptimizeOperation",
        {{OptimizeOperation::None, "None"}, {OptimizeOperation::IncreaseResolution, "IncreaseResolution"},
            {OptimizeOperation::DecreaseResolution, "DecreaseResolution"},
            {OptimizeOperation::EnableAntialiasing, "EnableAntialiasing"},
            {OptimizeOperation::DisableAntialiasing, "DisableAntialiasing"}});
    type.Field("maxFPS", &FPSController::maxFPS);
    type.Field("optimizeResolution", &FPSController::optimizeResolution);
    type.Field("optimizeAntiAliasing", &FPSController::optimizeAntiAliasing);
    type.Field(
        "optimizeFrequencySec", &FPSController::optimizeFrequencySec, PostfixAttribute {PostfixAttribute::Id::Seconds});
    type.Field("testChangeFPSCurve", &FPSController::testChangeFPSCurve);
    type.Field("changeFPSTime", &FPSController::changeFPSTime);
    type.Operation("ChangeFPSByCurve", &FPSController::ChangeFPSByCurve);
}

Engine::Ref<FPSController> FPSController::Instance()
{
    if (!instance)
        instance = Engine::FindObjectOfType<FPSController>();
    return instance;
}

void FPSController::ChangeFPSByCurve()
{
    // This also ends a running Optimize, which is not started again here, and an earlier curve
    // test that would otherwise set the cap in the same frames.
    StopAllRoutines();
    changeFPSCor = StartRoutine(ChangeFPS());
}

void FPSController::OnDestroy()
{
    ResolutionSetting::changeResFromSettingsEvent.Remove(this, &FPSController::RestartOptimization);
    AntiAliasingSetting::changeAAFromSettingsEvent.Remove(this, &FPSController::RestartOptimization);
}

void FPSController::RestartOptimization()
{
    // Batches measured under the old settings would distort the first average after the change.
    fpsCompressedMeasurings.clear();
    if (optimizeCor)
        StopRoutine(optimizeCor);
    // The new coroutine begins with firstPeriod true, so the step taken before the restart is
    // neither judged nor undone.
    optimizeCor = StartRoutine(Optimize());
}

// Above 55 quality goes up, above 50 and up to 55 nothing changes, and at 50 or below it goes down
// or the last step is undone. The idle band keeps small swings from flipping a setting back and
// forth.
FPSController::OptimizeOperation FPSController::ChooseOperation(
    float postFPS, bool firstPeriod, const OptimizeResult& previous)
{
    // The player's choice and the value in force can differ, because Apply switches multisampling
    // without touching the choice. Raising quality turns it on only if the player chose it.
    const bool chosenAA = SettingsManager::Instance()->settingsAntiAliasing;
    const bool aaOn = AntiAliasingSetting::Instance()->AntiAliasing();
    if (postFPS > optimalFPSMax) {
        const bool canIncrease = CanIncreaseResolution();
        const bool canEnableAA = !aaOn && chosenAA;
        if (canIncrease && canEnableAA)
            return Engine::Random::Value() < 0.5f ? OptimizeOperation::IncreaseResolution
                                                  : OptimizeOperation::EnableAntialiasing;
        if (canIncrease)
            return OptimizeOperation::IncreaseResolution;
        return canEnableAA ? OptimizeOperation::EnableAntialiasing : OptimizeOperation::None;
    }
    if (postFPS > optimalFPSMin)
        return OptimizeOperation::None;
    // A lowering step that gained too little, or lost frames, is reversed. The reversal then
    // becomes the previous operation and matches neither case below, so the following slow period
    // picks a lowering step again.
    if (!firstPeriod && previous.optimizationEffect <= lowImpactOptimizeEffect) {
        if (previous.operation == OptimizeOperation::DecreaseResolution)
            return OptimizeOperation::IncreaseResolution;
        if (previous.operation == OptimizeOperation::DisableAntialiasing)
            return OptimizeOperation::EnableAntialiasing;
    }
    const bool canDecrease = CanDecreaseResolution();
    if (!aaOn)
        return canDecrease ? OptimizeOperation::DecreaseResolution : OptimizeOperation::None;
    if (canDecrease && chosenAA)
        return Engine::Random::Value() < 0.5f ? OptimizeOperation::DecreaseResolution
                                              : OptimizeOperation::DisableAntialiasing;
    if (canDecrease)
        return OptimizeOperation::DecreaseResolution;
    return chosenAA ? OptimizeOperation::DisableAntialiasing : OptimizeOperation::None;
}

void FPSController::Apply(OptimizeOperation operation)
{
    switch (operation) {
    case OptimizeOperation::IncreaseResolution:
        ResolutionSetting::Instance()->ChangeResolution(true);
        break;
    case OptimizeOperation::DecreaseResolution:
        ResolutionSetting::Instance()->ChangeResolution(false);
        break;
    case OptimizeOperation::EnableAntialiasing:
        AntiAliasingSetting::Instance()->SetAntiAliasing(true);
        break;
    case OptimizeOperation::DisableAntialiasing:
        AntiAliasingSetting::Instance()->SetAntiAliasing(false);
        break;
    case OptimizeOperation::None:
        break;
    }
}

Engine::Routine FPSController::Optimize()
{
    OptimizeOperation previousOperation = OptimizeOperation::None;
    float periodTimer = optimizeFrequencySec;
    bool firstPeriod = true;
    // This seeds only the first OptimizeResult, whose effect ChooseOperation ignores while
    // firstPeriod is true.
    float previousFPS = Engine::Time::Delta() > 0 ? 1 / Engine::Time::Delta() : 0;
    std::vector<float> samples;
    while (true) {
        co_await Engine::NextFrame();
        const float delta = Engine::Time::Delta();
        // A frame without elapsed time would give an infinite rate; it adds no sample and does not
        // advance the period.
        if (delta == 0)
            continue;
        samples.push_back(1 / delta);
        // The test follows the push, so with maxFPS at 60 the 61st sample closes the batch. An
        // unfinished batch is kept across the end of a period and counts towards the next one.
        if (static_cast<int>(samples.size()) > maxFPS) {
            fpsCompressedMeasurings.push_back(Average(samples));
            samples.clear();
        }
        periodTimer -= delta;
        if (periodTimer > 0)
            continue;
        periodTimer = optimizeFrequencySec;
        // Frames weigh equally whatever they lasted: frames of 10 ms and 40 ms give 100 and 25, a
        // mean of 62.5.
        const float postFPS = Average(fpsCompressedMeasurings);
        fpsCompressedMeasurings.clear();
        // Must be built before previousFPS and previousOperation are overwritten below, since it
        // pairs the last step with the averages on either side of it.
        const OptimizeResult previous(previousOperation, previousFPS, postFPS);
        const OptimizeOperation operation = ChooseOperation(postFPS, firstPeriod, previous);
        Apply(operation);
        previousFPS = postFPS;
        previousOperation = operation;
        firstPeriod = false;
    }
}

Engine::Routine FPSController::ChangeFPS()
{
    // The curve is read at t times its last key's time: t is not divided by the test's length.
    const float lastKeyTime = testChangeFPSCurve.Length() == 0 ? 0 : testChangeFPSCurve.Keys().back().time;
    // Time that stands still keeps the loop at the same curve point; a changeFPSTime of 0 goes
    // straight to restoring the cap.
    for (float t = 0; t < changeFPSTime; t += Engine::Time::Delta()) {
        Engine::Time::SetTargetFrameRate(static_cast<int>(testChangeFPSCurve.Evaluate(t * lastKeyTime)));
        co_await Engine::NextFrame();
    }
    Engine::Time::SetTargetFrameRate(maxFPS);
}
