#include <gtest/gtest.h>

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

using Engine::Object;
using Engine::Ref;

namespace {
std::vector<std::string> TakeJournal()
{
    std::vector<std::string> taken;
    taken.swap(Journal());
    return taken;
}
} // namespace

TEST(Lifetime, CreationAndEnableInsideAddStartLaterOnce)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.create", "A.enable"}));
    fixture.Frames(2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.begin", "A.frame", "A.frame"}));
    object->SetActive(false);
    object->SetActive(true);
    fixture.Frames(1);
    // Re-activation enables again but never starts again.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.disable", "A.enable", "A.frame"}));
}

TEST(Lifetime, DestroyTakesEffectAtFrameEndAndRefsGoStale)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("A");
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    fixture.Frames(1);
    TakeJournal();
    Engine::Destroy(object);
    EXPECT_TRUE(object);
    EXPECT_TRUE(recorder);
    fixture.Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.frame", "A.disable", "A.destroy"}));
    EXPECT_THROW(recorder->frames++, Engine::NullReferenceError);
    try {
        static_cast<void>(recorder->frames);
    } catch (const Engine::NullReferenceError& error) {
        EXPECT_NE(std::string(error.what()).find("Recorder"), std::string::npos) << error.what();
    }
}
