#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatedModel.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorGraph.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"

/// Writes a model file as the bake tool would: a root node, a two-joint skin ("hips" with "chest"
/// one unit forward) and two clips. "Move" loops over 1 s: the hips go from (0, 1, 0) to (1, 1, 0)
/// at 0.5 s and back, and the chest turns 90 degrees about y; it is a gait of speed 2.5. "Jump" plays once over 0.5 s:
/// the hips rise to (0, 3, 0). Everything is written mirrored in z, the way model files store it.
std::string WriteFixtureModel(const std::string& name);

/// The test graph (see AnimationFixture.cpp for its states).
extern const char* const fixtureGraph;

/// Makes the death state's behaviour deactivate the animator's object in its update.
extern bool deactivateInDeath;

/// Every state behaviour call, as "<label>.<enter|update|exit>".
std::vector<std::string>& BehaviourJournal();
std::vector<std::string> TakeBehaviourJournal();

/// A world on a simulated clock with the animation system, and an animated model object whose
/// bones were made from the fixture model.
struct AnimationFixture {
    static constexpr double frame = 0.125;

    Engine::SimulatedClock clock;
    Engine::World world {clock};
    Engine::AnimationSystem animation;
    std::vector<std::string> errors;
    int sink;
    std::shared_ptr<const Engine::AnimatedModel> model;
    std::shared_ptr<const Engine::AnimatorGraph> graph;
    Engine::Ref<Engine::Object> object;
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::Transform>> bones;

    AnimationFixture();
    ~AnimationFixture();
    /// Runs count frames of `frame` seconds each.
    void Frames(int count);
    std::string Current() const;
    std::string Next() const;
};
