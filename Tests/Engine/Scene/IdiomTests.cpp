/*
 * Runs one small component through the features a game component combines: a static event raised
 * when it begins, a reference to a neighbouring component, a marked field, and a routine started
 * by another class's event. The test plays frames until the routine has dimmed the light, then
 * destroys the object and checks what is left of it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Behaviour.h"
#include "SceneTestSupport.h"

namespace {

struct SecondsMark { };

class Glow final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Glow>& type) { type.Field("intensity", &Glow::intensity); }
    float intensity = 1;
};

class Sleeper final : public Engine::Behaviour {
public:
    static inline Engine::Event<> sleepEvent;
};

/// The manner of the game's components: a static event, a Ref, a marked field and a routine.
class Lantern final : public Engine::Behaviour {
public:
    static inline Engine::Event<Lantern&> litEvent;

    static void Describe(Engine::TypeBuilder<Lantern>& type)
    {
        type.Field("light", &Lantern::light);
        // Must stay the second field described: the test looks for the mark at index 1 of
        // OwnFields().
        type.Field("fadeDuration", &Lantern::fadeDuration, SecondsMark {});
    }

    float Brightness() const { return light->intensity; }

    Engine::Ref<Glow> light;

private:
    void OnBegin() override
    {
        Sleeper::sleepEvent.Add(this, &Lantern::OnSleep);
        litEvent(*this);
    }
    void OnSleep() { fadeCor = StartRoutine(FadeOut()); }
    Engine::Routine FadeOut()
    {
        while (light->intensity > 0) {
            // At 1/60 s a frame and a duration of 2, one step takes 1/120 off the intensity, so 1
            // reaches 0 in about 120 frames.
            light->intensity = Engine::MoveTowards(light->intensity, 0, Engine::Time::Delta() / fadeDuration);
            co_await Engine::NextFrame();
        }
    }

    float fadeDuration = 2; ///< Seconds from full brightness to dark.
    Engine::RoutineHandle fadeCor;
};

} // namespace

TEST(Idioms, TheGamesManner)
{
    SceneFixture fixture;
    Engine::Ref<Engine::Object> object = Engine::Object::Create("Lantern");
    Engine::Ref<Lantern> lantern = object->AddComponent<Lantern>();
    lantern->light = object->AddComponent<Glow>();
    int lit = 0;
    Lantern::litEvent.Add(nullptr, [&lit](Lantern&) { ++lit; });
    EXPECT_TRUE(Engine::TypeOf<Lantern>().OwnFields()[1].HasMark<SecondsMark>());
    fixture.Frames(1);
    EXPECT_EQ(lit, 1);
    Sleeper::sleepEvent();
    // 150 frames are 2.5 s, more than the 2 s fade. The exact comparison with 0 holds because
    // MoveTowards stops on its target instead of passing it.
    fixture.Frames(150);
    EXPECT_EQ(lantern->Brightness(), 0.0f);
    // Once the lantern is gone, so is its subscription, and its handle reads as none.
    Engine::Destroy(object);
    fixture.Frames(1);
    EXPECT_FALSE(Sleeper::sleepEvent.HasSubscribers());
    EXPECT_FALSE(lantern);
    EXPECT_TRUE(fixture.exceptions.empty());
}
