#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// Adaptive graphics quality: measures the frame rate over periods and, while the game runs slowly,
/// lowers the render resolution or turns multisampling off, one step a period, undoing a step that
/// did not help and raising quality again while the game runs fast. It also drives the frame-rate
/// cap along a curve for testing. The game leaves it dormant: nothing starts the optimisation.
class FPSController final : public Engine::Behaviour {
public:
    enum class OptimizeOperation {
        None = 0,
        IncreaseResolution = 1,
        DecreaseResolution = 2,
        EnableAntialiasing = 4,
        DisableAntialiasing = 8,
    };

    /// What one step did to the average frame rate.
    struct OptimizeResult {
        OptimizeResult() = default;
        OptimizeResult(OptimizeOperation operation, float preOptimizeFPS, float postOptimizeFPS);

        OptimizeOperation operation = OptimizeOperation::None;
        float preOptimizeFPS = 0;
        float postOptimizeFPS = 0;
        float deltaFPS = 0;
        /// The gain, counted for less the higher the frame rate already was.
        float optimizationEffect = 0;
    };

    static void Describe(Engine::TypeBuilder<FPSController>& type);

    /// The scene's controller, found by type on first request.
    static Engine::Ref<FPSController> Instance();

    /// Stops every routine of the controller and runs the curve test.
    void ChangeFPSByCurve();

    /// The operation one period chooses, from its average frame rate and the previous step.
    static OptimizeOperation ChooseOperation(float postFPS, bool firstPeriod, const OptimizeResult& previous);

    static constexpr float optimalFPSMin = 50;
    static constexpr float optimalFPSMax = 55;
    static constexpr float lowImpactOptimizeEffect = 2;

private:
    void OnDestroy() override;
    void RestartOptimization();
    Engine::Routine Optimize();
    Engine::Routine ChangeFPS();
    static void Apply(OptimizeOperation operation);

    static inline Engine::Ref<FPSController> instance;

    int maxFPS = 60; ///< Samples per compressed measurement; the cap restored after the curve test.
    bool optimizeResolution = true;
    bool optimizeAntiAliasing = true;
    float optimizeFrequencySec = 60; ///< Seconds of a measuring period.
    std::vector<float> fpsCompressedMeasurings;
    Engine::AnimationCurve testChangeFPSCurve; ///< Frame-rate cap over time.
    float changeFPSTime = 1;                   ///< Seconds of the curve test.
    Engine::RoutineHandle changeFPSCor;
    Engine::RoutineHandle optimizeCor;
};
