/*
 * Drives an animator through the fixture graph in frames of 0.125 s and checks its states, times,
 * bone poses and the order of behaviour calls. Each test makes its own AnimationFixture. The frame
 * counts follow one pattern: the first frame enters the default state at time 0, a parameter set
 * after it is judged in the next frame, and a state entered in one frame gains time from the frame
 * after. A fade of 0.25 s therefore takes one frame to start and two to complete.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "AnimationFixture.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Transform.h"

using Strings = std::vector<std::string>;

TEST(Animator, ParametersReadBackAtOnceAndUnknownNamesAreHarmless)
{
    AnimationFixture f;
    Engine::Animator& animator = *f.animator;
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 1);
    EXPECT_EQ(animator.GetInteger("Level"), 2);
    // No frame runs in this test, so the values must be readable straight after the setters,
    // without an update.
    animator.SetFloat("Speed", 0.5f);
    animator.SetInteger("Level", 7);
    animator.SetBool("Dead", true);
    animator.SetTrigger("Attack");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Level"), 7);
    EXPECT_TRUE(animator.GetBool("Dead"));
    EXPECT_TRUE(animator.GetTrigger("Attack"));
    animator.ResetTrigger("Attack");
    EXPECT_FALSE(animator.GetTrigger("Attack"));

    // Setting an unknown name does nothing and reading it gives 0 or false; neither logs an error,
    // as the empty list at the end shows.
    animator.SetFloat("Missing", 3);
    animator.SetTrigger("Missing");
    animator.SetFloat("Level", 9); // Another type: ignored.
    EXPECT_EQ(animator.GetFloat("Missing"), 0);
    EXPECT_FALSE(animator.GetBool("Missing"));
    EXPECT_EQ(animator.GetInteger("Level"), 7);
    EXPECT_FALSE(animator.HasParameter("Missing"));
    EXPECT_EQ(animator.GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator.GetLayerIndex("Upper Body"), -1);
    EXPECT_EQ(animator.GetLayerName(0), "Base Layer");
    // Queries on a layer that does not exist answer "no state".
    EXPECT_FALSE(animator.GetCurrentStateInfo(3).valid);
    EXPECT_TRUE(f.errors.empty());
}

TEST(Animator, CrossFadeKeepsTheSourceCurrentAndReportsTheTargetAsNext)
{
    AnimationFixture f;
    EXPECT_EQ(f.Current(), "Idle"); // Before its first update, the default state at time 0.
    f.Frames(1);
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"idle.enter"}));
    // 1 is above Idle's threshold of 0.1, so the next frame starts the fade to Walk.
    f.animator->SetFloat("Speed", 1);
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_EQ(f.Next(), "Walk");
    EXPECT_TRUE(f.animator->IsInTransition(0));
    EXPECT_TRUE(f.animator->GetNextStateInfo(0).IsName("Base Layer.Walk"));
    // The source is updated before the target enters. The target has its own first update in the
    // following frame.
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"idle.update", "walk.enter"}));
    f.Frames(1); // 0.125 of the 0.25 s fade.
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_EQ(f.Next(), "Walk");
    // Now 0.25 of 0.25 s: the fade is complete and the target takes over as the current state.
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Walk");
    EXPECT_FALSE(f.animator->IsInTransition(0));
    // Outside a fade the next state is empty: it answers to neither name and its hashes are 0.
    const Engine::AnimatorStateInfo next = f.animator->GetNextStateInfo(0);
    EXPECT_FALSE(next.IsName("Walk"));
    EXPECT_FALSE(next.IsName("Idle"));
    EXPECT_EQ(next.fullPathHash, 0);
    EXPECT_EQ(next.tagHash, 0);
    // Two frames of calls, source before target in both. The source exits last, in the frame that
    // completes the fade and after the target's update.
    EXPECT_EQ(
        TakeBehaviourJournal(), (Strings {"idle.update", "walk.update", "idle.update", "walk.update", "idle.exit"}));
    // The target played through the fade: two frames of 0.125 s at its length of 1 s.
    EXPECT_NEAR(f.animator->GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST(Animator, TriggerStaysSetUntilATransitionUsesIt)
{
    AnimationFixture f;
    f.Frames(1);
    f.animator->SetFloat("Speed", 1);
    f.Frames(1);
    // Transitions are not interrupted, and Walk has no use for the trigger.
    f.animator->SetTrigger("Attack");
    // Two of these frames complete the fade; the other four run in Walk, which has no transition
    // on Attack.
    f.Frames(6);
    EXPECT_EQ(f.Current(), "Walk");
    EXPECT_TRUE(f.animator->GetTrigger("Attack"));
    f.animator->SetFloat("Speed", 0);
    // One frame starts the fade back and two complete it. Idle's own transitions are judged from
    // the next frame on, so the trigger is still set here.
    f.Frames(3);
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_TRUE(f.animator->GetTrigger("Attack"));
    // With Speed at 0 the transition to Walk, listed first, does not apply, so the one on Attack
    // is taken and uses up the trigger.
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Attack");
    EXPECT_FALSE(f.animator->GetTrigger("Attack"));
    EXPECT_TRUE(f.animator->GetCurrentStateInfo(0).IsTag("Fight"));
}

TEST(Animator, ZeroLengthStateIsCurrentForOneFrame)
{
    AnimationFixture f;
    f.Frames(1);
    f.animator->SetTrigger("Blink");
    f.Frames(1);
    // The transition has no duration, so Blink is current in the frame that sees the trigger. Its
    // exit time of 0 is met in the next frame, not in the same one.
    EXPECT_EQ(f.Current(), "Blink");
    EXPECT_EQ(f.animator->GetCurrentStateInfo(0).length, 0);
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Idle");
    // In a switch without a fade the source exits before the target enters, the reverse of the
    // order in a fade.
    EXPECT_EQ(TakeBehaviourJournal(),
        (Strings {
            "idle.enter", "idle.update", "idle.exit", "blink.enter", "blink.update", "blink.exit", "idle.enter"}));
}

TEST(Animator, ExitTimeTransitionWaitsForTheStateTimesItsSpeedParameter)
{
    // Attack plays a 0.5 s clip: a quarter cycle per frame at speed 1, half at speed 2.
    const struct {
        float attackSpeed;
        int framesCurrent;
    } cases[] = {{1, 4}, {2, 2}};
    for (const auto& c : cases) {
        AnimationFixture f;
        SCOPED_TRACE(c.attackSpeed);
        f.Frames(1);
        f.animator->SetFloat("AttackSpeed", c.attackSpeed);
        f.animator->SetTrigger("Attack");
        f.Frames(1);
        const Engine::AnimatorStateInfo info = f.animator->GetCurrentStateInfo(0);
        // The length stays that of the clip at both speeds; the parameter shows in
        // speedMultiplier.
        EXPECT_FLOAT_EQ(info.length, 0.5f);
        EXPECT_FLOAT_EQ(info.speedMultiplier, c.attackSpeed);
        // Attack was entered above at time 0, so this counts the frames that advance it. At speed
        // 1 they reach 0.25, 0.5, 0.75 and 1, which makes 4.
        int frames = 0;
        // The limit of 20 ends the loop if the transition never fires, so the count below fails
        // and the test does not hang.
        while (f.Current() == "Attack" && frames < 20) {
            f.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesCurrent);
        EXPECT_EQ(f.Current(), "Idle");
    }
}

TEST(Animator, AnyStateTransitionFiresFromEveryStateButNotIntoItself)
{
    AnimationFixture f;
    f.Frames(1);
    f.animator->SetFloat("Speed", 1);
    // Three frames bring the fade to its end and the fourth runs in Walk alone, so the flag set
    // below does not meet a fade.
    f.Frames(4);
    ASSERT_EQ(f.Current(), "Walk");
    f.animator->SetBool("Dead", true);
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Die");
    EXPECT_TRUE(f.animator->GetCurrentStateInfo(0).IsTag("Death"));
    TakeBehaviourJournal();
    f.Frames(8);
    // Still set, the flag does not restart the state: its time runs on past 1.
    EXPECT_EQ(f.Current(), "Die");
    // Eight frames of 0.125 s make 1 s, twice the 0.5 s of the Jump clip.
    EXPECT_NEAR(f.animator->GetCurrentStateInfo(0).normalizedTime, 2.0f, 1e-5f);
    EXPECT_FALSE(f.animator->GetCurrentStateInfo(0).loop);
    // The behaviour of Die notes no enter, so a restart of the state would show here as an exit.
    for (const std::string& entry : TakeBehaviourJournal())
        EXPECT_EQ(entry.find("exit"), std::string::npos) << entry;
    // The clip holds its last pose.
    EXPECT_EQ(f.bones[0]->LocalPosition(), Engine::Vector3(0, 3, 0));
}

TEST(Animator, NormalisedTimeOfALoopingStateGrowsPastOne)
{
    AnimationFixture f;
    // A slot is an object below a bone: it follows the pose.
    Engine::Ref<Engine::Object> slot = Engine::Object::Create("Slot", f.bones[1].Get());
    slot->Transform().SetLocalPosition({0, 0, 1});
    f.Frames(11); // Started in the first, then 10 frames of 0.125 s on a 1 s clip.
    const Engine::AnimatorStateInfo info = f.animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-5f);
    // The pose wraps: a quarter of the way through the cycle.
    EXPECT_EQ(f.bones[0]->LocalPosition(), Engine::Vector3(0.5f, 1, 0));
    // The chest turns 90 degrees over the cycle, so a quarter of it gives 22.5. The angle is
    // positive about up although the file stores it mirrored.
    EXPECT_LT(Engine::Quaternion::Angle(
                  f.bones[1]->LocalRotation(), Engine::Quaternion::AngleAxis(22.5f, Engine::Vector3::Up())),
        0.01f);
    EXPECT_EQ(slot->Transform().Position(), f.bones[1]->TransformPoint({0, 0, 1}));
    // The chest is straight ahead of the hips and shares their x of 0.5. The slot, one unit ahead
    // of the turned chest, adds sin 22.5 degrees, about 0.383.
    EXPECT_NEAR(slot->Transform().Position().x, 0.5f + std::sin(22.5f * 3.14159265f / 180), 1e-5f);
}

TEST(Animator, StateBehavioursExitWhenPlayInterruptsAFade)
{
    AnimationFixture f;
    f.Frames(1);
    f.animator->SetFloat("Speed", 1);
    f.Frames(1);
    ASSERT_EQ(f.Next(), "Walk");
    TakeBehaviourJournal();
    f.animator->Play("Attack", 0, 0);
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Attack");
    EXPECT_FALSE(f.animator->IsInTransition(0));
    // Both states of the fade exit, the target first. Attack has no behaviours, so its start
    // leaves no entry.
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"walk.exit", "idle.exit"}));
}

TEST(Animator, DeactivationExitsStatesAndReactivationRestartsInTheDefaultState)
{
    AnimationFixture f;
    f.Frames(1);
    f.animator->SetFloat("Speed", 1);
    f.Frames(4);
    ASSERT_EQ(f.Current(), "Walk");
    TakeBehaviourJournal();
    f.object->SetActive(false);
    // No frame has run since the call: the exit comes from SetActive itself.
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"walk.exit"}));
    // An inactive animator still answers, with its default state.
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_EQ(f.animator->GetCurrentStateInfo(0).normalizedTime, 0);
    // Parameters can be set while the object is inactive. 0 is below Walk's threshold, so Idle
    // stays current after the restart.
    f.animator->SetFloat("Speed", 0);
    EXPECT_FLOAT_EQ(f.animator->GetFloat("Speed"), 0);
    f.Frames(2);
    EXPECT_TRUE(TakeBehaviourJournal().empty());
    f.object->SetActive(true);
    // The first frame enters Idle anew and the second updates it, just as after construction.
    f.Frames(2);
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"idle.enter", "idle.update"}));
}

TEST(Animator, BehaviourMayDeactivateItsObjectInTheMiddleOfAnUpdate)
{
    AnimationFixture f;
    deactivateInDeath = true;
    // A second animator after it in the same frame still advances.
    Engine::Ref<Engine::Object> other = Engine::Object::Create("Other");
    Engine::Animator::CreateBones(f.model->skeleton, other->Transform());
    Engine::Ref<Engine::Animator> second = other->AddComponent<Engine::Animator>();
    second->SetGraph(f.graph, f.model);
    f.Frames(1);
    f.animator->SetBool("Dead", true);
    // This frame only enters Die. Its first update, which deactivates the object, comes in the
    // next one.
    f.Frames(1);
    ASSERT_EQ(f.Current(), "Die");
    TakeBehaviourJournal();
    // The idle.update expected at the end comes from the second animator, which shares the graph
    // but has its own parameters and is still in Idle.
    f.Frames(1);
    EXPECT_FALSE(f.object->ActiveSelf());
    // The exit runs inside the update's call and may set parameters; nothing runs after it.
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"die.update", "die.exit", "die.after", "idle.update"}));
    // The value set in the exit outlasts the shutdown, while the state answered below is the
    // default one again.
    EXPECT_FLOAT_EQ(f.animator->GetFloat("Speed"), 5);
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_TRUE(f.errors.empty());
    f.Frames(1);
    // The deactivated animator makes no more calls; this one is the second animator's.
    EXPECT_EQ(TakeBehaviourJournal(), (Strings {"idle.update"}));
    deactivateInDeath = false;
}

TEST(Animator, PlayFromATimeInTheFrameOfActivation)
{
    AnimationFixture f;
    f.Frames(2);
    f.object->SetActive(false);
    f.Frames(1);
    TakeBehaviourJournal();
    f.object->SetActive(true);
    // Called between activation and the first frame, so the animator begins in Attack and never
    // enters Idle. The frame that starts the state does not advance it, so the time is exactly 0.5
    // afterwards.
    f.animator->Play("Base Layer.Attack", 0, 0.5f);
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Attack");
    EXPECT_FLOAT_EQ(f.animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    // The default state never began; the bones show the clip at a quarter second.
    EXPECT_TRUE(TakeBehaviourJournal().empty());
    // Jump lifts the hips from 1 to 3 in 0.5 s, so at a quarter second they are at 2.
    EXPECT_EQ(f.bones[0]->LocalPosition(), Engine::Vector3(0, 2, 0));

    // The hash of the short name finds the state as well as the full path above, and layer -1 is
    // accepted in place of an index.
    f.animator->Play(Engine::Animator::StringToHash("Idle"), -1, 0.25f);
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Idle");
    EXPECT_FLOAT_EQ(f.animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
    // No state has this name. The error is logged by the call itself, before another frame runs.
    f.animator->Play("Swim");
    EXPECT_EQ(f.errors.size(), 1u);
}

TEST(Animator, BlendTreeWeighsItsMotionsByTheParameter)
{
    // Walk blends Move (1 s) at 1 and Jump (0.5 s) at 3.
    const struct {
        float speed;
        float length;
    } cases[] = {{0.5f, 1}, {1, 1}, {2, 0.75f}, {3, 0.5f}, {9, 0.5f}};
    for (const auto& c : cases) {
        AnimationFixture f;
        SCOPED_TRACE(c.speed);
        f.Frames(1);
        // Even the lowest case, 0.5, is above Idle's threshold of 0.1, so each one reaches Walk.
        f.animator->SetFloat("Speed", c.speed);
        f.Frames(4);
        ASSERT_EQ(f.Current(), "Walk");
        // Below 1 and above 3 the nearer motion counts alone. At 2 each weighs half, so the length
        // is (1 + 0.5) / 2 = 0.75.
        EXPECT_FLOAT_EQ(f.animator->GetCurrentStateInfo(0).length, c.length);
    }
    AnimationFixture f;
    f.Frames(1);
    f.animator->SetFloat("Speed", 2);
    f.Frames(4);
    f.animator->Play("Walk", 0, 0.5f);
    f.Frames(1);
    // Halfway through the cycle Move puts the hips at (1, 1, 0) and Jump, a quarter second in, at
    // (0, 2, 0); half of each.
    EXPECT_EQ(f.bones[0]->LocalPosition(), Engine::Vector3(0.5f, 1.5f, 0));
}

TEST(Animator, UnscaledModeAdvancesAtTimeScaleZero)
{
    AnimationFixture f;
    Engine::Ref<Engine::Object> other = Engine::Object::Create("Menu");
    Engine::Ref<Engine::Animator> menu = other->AddComponent<Engine::Animator>();
    // This object gets no bones, as the test reads nothing but state times from it.
    menu->SetGraph(f.graph, f.model);
    menu->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    f.Frames(1);
    // The fixture's animator keeps its default mode and stands still at 0. The menu goes on by 4
    // times 0.125 s, half of the 1 s clip.
    Engine::Time::SetScale(0);
    f.Frames(4);
    EXPECT_EQ(f.animator->GetCurrentStateInfo(0).normalizedTime, 0);
    EXPECT_NEAR(menu->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // Transitions still run at time scale 0.
    f.animator->SetTrigger("Attack");
    f.Frames(1);
    EXPECT_EQ(f.Current(), "Attack");
    // The scale is global, so it is put back for whatever runs later in this process.
    Engine::Time::SetScale(1);
}

TEST(Animator, GraphAndModelByPathFromContent)
{
    AnimationFixture f;
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("animator-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Animators");
    {
        // Each stream is a temporary that closes its file at the end of its statement, so the
        // content is complete before it is read.
        std::ofstream(folder / "Animators" / "Test.json") << fixtureGraph;
        std::ofstream(folder / "Animators" / "Broken.json")
            << R"({"layers": [{"name": "Base Layer", "states": [{"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}]}]}]})";
    }
    const std::string written = WriteFixtureModel("by-path.glb");
    std::filesystem::copy_file(written, folder / "Cat.glb", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(written);
    // Graph paths are looked up below the content root and model paths below the asset root. Here
    // both are the same folder.
    Engine::ContentLoader::SetContentRoot(folder.string());
    Engine::AnimatedModel::SetAssetRoot(folder.string());

    Engine::Ref<Engine::Object> cat = Engine::Object::Create("Cat2");
    Engine::Animator::CreateBones(f.model->skeleton, cat->Transform());
    Engine::Ref<Engine::Animator> animator = cat->AddComponent<Engine::Animator>();
    animator->SetModelPath("Cat.glb");
    animator->SetGraphPath("Animators/Test.json");
    // The bones are known once the paths are set, without a frame in between.
    ASSERT_EQ(animator->Bones().size(), 2u);
    EXPECT_EQ(animator->Bones()[1]->Name(), "chest");
    f.Frames(3);
    // One frame starts Idle and two advance it, which makes 0.25 s of the 1 s clip and puts the
    // hips halfway to x 1.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    EXPECT_EQ(animator->Bones()[0]->LocalPosition(), Engine::Vector3(0.5f, 1, 0));
    EXPECT_TRUE(f.errors.empty());

    // A behaviour type nobody registered is reported; the state machine runs without it.
    animator->SetGraphPath("Animators/Broken.json");
    EXPECT_EQ(animator->LayerCount(), 1);
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_NE(f.errors[0].find("NoSuchBehaviour"), std::string::npos) << f.errors[0];
    // A missing graph file is an error too, and the animator answers "no state".
    animator->SetGraphPath("Animators/Missing.json");
    EXPECT_FALSE(animator->GetCurrentStateInfo(0).valid);
    // The list keeps growing through the test: one error for the unknown behaviour, one for the
    // missing file.
    EXPECT_EQ(f.errors.size(), 2u);
    // The animator has no state now, and a frame must still run through.
    f.Frames(1);
}

TEST(Animator, BonesAreFoundAgainWhenTheModelObjectsAreExchanged)
{
    AnimationFixture f;
    f.Frames(3);
    EXPECT_EQ(f.bones[0]->LocalPosition(), Engine::Vector3(0.5f, 1, 0));
    // As when a kitten grows up: the old bones go at the end of the frame, new ones come at once.
    Engine::Destroy(&f.bones[0]->Object());
    Engine::Ref<Engine::Object> grown = Engine::Object::Create("Grown", &f.object->Transform());
    const auto bones = Engine::Animator::CreateBones(f.model->skeleton, grown->Transform());
    f.Frames(2);
    // The reference to a destroyed bone turns false, so it can be tested without touching the
    // object.
    EXPECT_FALSE(f.bones[0]);
    EXPECT_EQ(f.animator->Bones()[0], bones[0]);
    // The state kept its time through the exchange: five frames, one to start and four to advance,
    // make 0.5 s, where Move has the hips at x 1.
    EXPECT_EQ(bones[0]->LocalPosition(), Engine::Vector3(1, 1, 0));
}

TEST(Animator, ContentConfiguresItThroughReflection)
{
    AnimationFixture f;
    Engine::RegisterAnimationTypes();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("Animator");
    ASSERT_TRUE(type);
    Engine::Ref<Engine::Object> object = Engine::Object::Create("Configured");
    // Adding by type info returns the base class, as the loader of content knows the type by its
    // name alone.
    Engine::Component& component = object->AddComponent(*type);
    Engine::Value fields = Engine::Value::MakeObject();
    fields.Set("speed", 2.0f);
    fields.Set("updateMode", "UnscaledTime");
    // Write sets the fields by their registered names; the enum is given as the name of its value.
    type->Write(&component, fields);
    // The cast to a reference throws if the registry made some other type, which fails the test.
    const auto& animator = dynamic_cast<Engine::Animator&>(component);
    EXPECT_FLOAT_EQ(animator.Speed(), 2);
    EXPECT_EQ(animator.UpdateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
    // The same registration call also covers types other than the animator.
    EXPECT_TRUE(Engine::TypeRegistry::Find("ParentConstraint"));
    EXPECT_TRUE(Engine::TypeRegistry::Find("AnimationCurve"));
}
