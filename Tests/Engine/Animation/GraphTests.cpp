/*
 * Checks that animator graphs written as JSON are parsed into layers, states, transitions and
 * parameters, and that faulty ones are refused with a precise location. The first two tests use
 * text held in code; the last two read the game's own graph files from the folder named by
 * MEADOWPAW_ANIMATORS. They catch a graph that no longer parses, or a renamed state or parameter,
 * before the game looks for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AnimationFixture.h"
#include "Engine/Scene/ContentError.h"

TEST(AnimatorGraph, ReadsStatesWithPathsTagsAndTransitions)
{
    const auto graph = Engine::AnimatorGraph::Parse(fixtureGraph, "fixture.json");
    ASSERT_EQ(graph->layers.size(), 1u);
    const Engine::AnimatorGraph::Layer& layer = graph->layers[0];
    EXPECT_EQ(layer.name, "Base Layer");
    EXPECT_EQ(layer.defaultState, 0);
    // The lookup gives an index, negative when nothing matches. It is asserted before the cast to
    // an unsigned index below, where a negative value would turn into a huge one.
    const int attack = graph->FindState(0, "Attack");
    ASSERT_GE(attack, 0);
    // A state is found by its short name or by its full path, which is the layer name, a dot and
    // the state name. Both must lead to the same index.
    EXPECT_EQ(graph->FindState(0, "Base Layer.Attack"), attack);
    const Engine::AnimatorGraph::State& state = layer.states[static_cast<std::size_t>(attack)];
    EXPECT_EQ(state.fullPath, "Base Layer.Attack");
    EXPECT_EQ(state.fullPathHash, Engine::AnimatorHash("Base Layer.Attack"));
    EXPECT_EQ(state.tagHash, Engine::AnimatorHash("Fight"));
    // The two hashes are taken from different strings, so code that compares one with the other
    // would not match.
    EXPECT_NE(state.shortNameHash, state.fullPathHash);
    ASSERT_EQ(state.transitions.size(), 1u);
    EXPECT_TRUE(state.transitions[0].hasExitTime);
    // The hash of the short name is enough to find a state.
    EXPECT_EQ(graph->FindStateByHash(0, Engine::AnimatorHash("Walk")), graph->FindState(0, "Walk"));
    ASSERT_EQ(layer.anyState.size(), 1u);
    EXPECT_FALSE(layer.anyState[0].canTransitionToSelf);
}

TEST(AnimatorGraph, FaultsNameTheFileAndThePlace)
{
    // Each text has a fault, and the place is the path of keys and array indices to the value at
    // fault. An unknown target, parameter or default state is reported at the value that names it,
    // and a duplicate state at the second of the two. A transition with neither an exit time nor
    // conditions has no single wrong value, so the transition itself is named. The second text
    // also has an empty layer list, so the bad parameter type must be reported first.
    const struct {
        const char* text;
        const char* place;
    } cases[] = {
        {R"({"layers": []})", "/layers"},
        {R"({"parameters": [{"name": "A", "type": "double"}], "layers": []})", "/parameters/0/type"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "T", "exitTime": 1}]}]}]})",
            "/layers/0/states/0/transitions/0/to"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "S", "conditions": [{"parameter": "P"}]}]}]}]})",
            "/layers/0/states/0/transitions/0/conditions/0/parameter"},
        {R"({"parameters": [{"name": "B", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "S",
            "transitions": [{"to": "S", "conditions": [{"parameter": "B", "mode": "greater"}]}]}]}]})",
            "/layers/0/states/0/transitions/0/conditions/0/mode"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "S"}]}]}]})",
            "/layers/0/states/0/transitions/0"},
        {R"({"layers": [{"name": "L", "default": "X", "states": [{"name": "S"}]}]})", "/layers/0/default"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S"}, {"name": "S"}]}]})", "/layers/0/states/1/name"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "speedParameter": "I"}]}], "parameters": []})",
            "/layers/0/states/0/speedParameter"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the line after this call means that the faulty text was accepted. Only
            // ContentError is caught, so an exception of another type leaves the loop and fails
            // the whole test.
            Engine::AnimatorGraph::Parse(c.text, "Animators/Bad.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Animators/Bad.json");
            EXPECT_EQ(error.Place(), c.place) << error.Problem();
        }
    }
    // A syntax error is reported the same way.
    EXPECT_THROW(Engine::AnimatorGraph::Parse("{\"layers\": [", "Animators/Bad.json"), Engine::ContentError);
}

TEST(AnimatorGraph, EveryGraphOfTheGameReads)
{
    int count = 0;
    // If the folder does not exist the iterator throws, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(MEADOWPAW_ANIMATORS)) {
        if (entry.path().extension() != ".json")
            continue;
        ++count;
        std::ifstream stream(entry.path());
        // The extra parentheses around the first iterator keep the compiler from reading this line
        // as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(Engine::AnimatorGraph::Parse(text, entry.path().filename().string())) << entry.path();
    }
    // Without this check an empty folder would pass, since the loop would have nothing to parse.
    EXPECT_GT(count, 0);
}

TEST(AnimatorGraph, CatGraphHasTheStatesTheGameWaitsFor)
{
    // A file that cannot be opened does not fail here; it only leaves the text empty.
    std::ifstream stream(std::string(MEADOWPAW_ANIMATORS) + "/Cat.json");
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const auto graph = Engine::AnimatorGraph::Parse(text, "Cat.json");
    // Looked up by full path in layer 0. Expectations are used instead of assertions, so one run
    // reports every missing name and not just the first.
    for (const char* state : {"Base Layer.Idle", "Base Layer.Sleep", "Base Layer.Walking", "Base Layer.Running",
             "Base Layer.Flying", "Base Layer.EatEnter", "Base Layer.DrinkEnter", "Base Layer.Attack",
             "Base Layer.Attack2", "Base Layer.Die"})
        EXPECT_GE(graph->FindState(0, state), 0) << state;
    for (const char* parameter : {"MovementSpeed", "AttackSpeed", "IdleType", "isSleeping", "Eat", "isEating", "Drink",
             "isDrinking", "InCombat", "invisibility", "Attack", "TakeDamage", "Die", "Respawn"})
        EXPECT_GE(graph->FindParameter(parameter), 0) << parameter;
}
