// What the residents do when the farm gives them less than they need (no reachable place, no free
// habitat, no mesh at a goal, a dig zone without spots), and the residents' voices.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentSound.h"
#include "Game/Gameplay/Utilities/DigZone.h"
#include "Tests/Game/Gameplay/FarmResident/FarmFixture.h"

namespace {

bool Logged(const std::vector<std::string>& errors, const std::string& part)
{
    return std::any_of(
        errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

float Flat(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

int UsedCount(const ActorSound::SoundEffectsVolume& list)
{
    return static_cast<int>(std::count_if(
        list.soundEffects.begin(), list.soundEffects.end(), [](const ActorSound::SoundEffect& e) { return e.isUsed; }));
}

ActorSound::SoundEffectsVolume TwoClips(const std::string& name)
{
    ActorSound::SoundEffectsVolume list;
    for (const char* suffix : {"A", "B"})
        list.soundEffects.push_back(
            {Engine::AudioClip::FromSamples(name + suffix, 1, 48000, std::vector<float>(4800)), false});
    return list;
}

class FarmResidentMishapTest : public FarmResidentTest {
protected:
    /// Puts a resident of no kind into each habitat, so that nobody else may move in.
    void Occupy(const std::vector<std::string>& habitats)
    {
        for (const std::string& name : habitats)
            Habitat(name).SetInhabitant(Engine::Object::Create("Squatter")->AddComponent<FarmResident>());
    }
};

TEST_F(FarmResidentMishapTest, ResidentsThatCannotBePlacedAsSavedAreStillMadeOrSkippedAlone)
{
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> check;
    } cases[] = {
        {"the farmer's habitat lies out of reach of the spawn point",
            [this] {
                // Plot's one patrol zone far off the mesh: no draw can be reached.
                Habitat("Plot").Transform().Find("A")->SetPosition({400, 0, 400});
            },
            [this] {
                FarmResident& farmer = Resident(FarmResidentId::Farmer);
                EXPECT_TRUE(Logged(errors, "No reachable place")) << "logged";
                EXPECT_LT(Flat(farmer.Transform().Position(), {0, 0, 10}), 2.0f) << "placed at the spawn point";
                EXPECT_EQ(farmer.HabitatArea().Get(), &Habitat("Plot"));
                // Its goals find no mesh either: it pauses where it stands and draws again later.
                const FarmResident::WalkingData* walking = farmer.GetWalkingData();
                ASSERT_NE(walking, nullptr);
                EXPECT_TRUE(walking->waiting);
                EXPECT_GE(walking->curWaitDuration, 3.0f);
                EXPECT_LE(walking->curWaitDuration, 6.0f);
                EXPECT_FALSE(farmer.HasPath());
                Frames(60);
                EXPECT_TRUE(farmer.GetWalkingData()->waiting);
                EXPECT_LT(Flat(farmer.Transform().Position(), {0, 0, 10}), 2.0f);
            }},
        {"no free habitat allows the pig",
            [this] {
                // Saved in Plot, which only the farmer may use; the goat takes Pasture, and the other
                // two are taken already.
                auto& pig = Manager().FarmResidentsData()[2];
                pig->curZoneId = 0;
                pig->curHabitatId = 1;
                Occupy({"Yard", "Field"});
            },
            [this] {
                EXPECT_TRUE(Logged(errors, "No free habitat"));
                EXPECT_TRUE(Spawner().InitializeSpawnCompleted());
                ASSERT_EQ(Spawner().SpawnedFarmResidents().size(), 2u) << "the others are made";
                for (const Engine::Ref<FarmResident>& resident : Spawner().SpawnedFarmResidents())
                    EXPECT_NE(resident->Id(), FarmResidentId::Pig);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        c.prepare();
        Frames(3);
        c.check();
        Unload();
    }
}

TEST_F(FarmResidentMishapTest, WithEveryAllowedHabitatTakenAResidentStaysAndAsksAgain)
{
    Start();
    FarmResident& goat = Resident(FarmResidentId::Goat);
    Occupy({"Field"}); // the pig holds the Yard, the goat the Pasture
    goat.RemoveNeed();
    goat.ChangeState(FarmResident::State::ChangingHabitat, goat.ChangingHabitat());
    Frames(2);
    EXPECT_EQ(goat.HabitatArea().Get(), &Habitat("Pasture"));
    EXPECT_EQ(Habitat("Pasture").Inhabitant().Get(), &goat);
    EXPECT_FALSE(goat.FarmResidentData()->curNeed.empty());
    EXPECT_EQ(goat.CurState(), FarmResident::State::Walking);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The digger is the farmer here: it digs at every goal, and its speed is measured from its first frame.
TEST_F(FarmResidentMishapTest, AFarmerStartsStillAndDigsAnywhereInADigZoneWithoutSpots)
{
    Load();
    auto& params = const_cast<std::vector<FarmResidentManager::FarmResidentParams>&>(Manager().FarmResidentsParams());
    params[0].farmResidentTemplate = Engine::Ref<Engine::Object>(&Engine::LoadTemplate("Digger.json"));
    Engine::Transform* dig = Habitat("Plot").Transform().Find("Dig");
    ASSERT_NE(dig, nullptr);
    dig->Find("Spot")->SetParent(nullptr);
    ASSERT_FALSE(dig->Object().GetComponent<DigZone>()->HaveFarmerDigPoints());

    float fastest = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        if (Spawner().SpawnedFarmResidents().empty())
            continue;
        fastest = std::max(fastest, Resident(FarmResidentId::Farmer).Animator()->GetFloat("normalizedSpeed"));
    }
    ASSERT_FALSE(Spawner().SpawnedFarmResidents().empty());
    // From where it was made, not from the world's origin 70 units away.
    EXPECT_LT(fastest, 2.0f);

    FarmResident& farmer = Resident(FarmResidentId::Farmer);
    for (int i = 0; i < 60 * 40 && !(farmer.GetWalkingData() && farmer.GetWalkingData()->waiting); ++i)
        Frames(1);
    const FarmResident::WalkingData* walking = farmer.GetWalkingData();
    ASSERT_TRUE(walking && walking->waiting);
    EXPECT_TRUE(walking->DestinationIsDiggingPos());
    EXPECT_FALSE(walking->farmerDigPoint);
    const Engine::Vector3 at = farmer.Transform().Position();
    EXPECT_LE(std::abs(at.x + 60), 6.0f) << "inside the dig zone";
    EXPECT_LE(std::abs(at.z + 40), 6.0f) << "inside the dig zone";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FarmResidentMishapTest, AResidentsVoiceAnswersOnlyItsOwnFoodAndKeepsQuietWhileItIsHeard)
{
    Start();
    struct Voice {
        FarmResident* resident;
        Engine::Ref<Engine::AudioSource> source;
        Engine::Ref<FarmResidentSound> sound;
    };
    std::vector<Voice> voices;
    for (const FarmResidentId id : {FarmResidentId::Farmer, FarmResidentId::Goat}) {
        FarmResident& resident = Resident(id);
        Voice voice {&resident, resident.Object().AddComponent<Engine::AudioSource>(), {}};
        voice.sound = resident.Object().AddComponent<FarmResidentSound>();
        voice.sound->satisfyNeedSounds = TwoClips("thanks");
        voice.sound->walkingSounds = TwoClips("call");
        voices.push_back(voice);
    }
    Voice& farmer = voices[0];
    Voice& goat = voices[1];
    ASSERT_EQ(farmer.sound->audioSource, farmer.source);
    EXPECT_GE(farmer.sound->Timer(), farmer.sound->minTimeToPlayWalkSound);
    EXPECT_LE(farmer.sound->Timer(), farmer.sound->maxTimeToPlayWalkSound);

    FarmResident::updateNeedProgressEvent(*farmer.resident);
    EXPECT_EQ(UsedCount(farmer.sound->satisfyNeedSounds), 1);
    EXPECT_EQ(UsedCount(goat.sound->satisfyNeedSounds), 0) << "another resident's food";

    // A shorter range holds the count within it at once; when it runs out a call is heard, unless
    // the resident is heard already; either way a new interval is drawn.
    goat.source->SetClip(Engine::AudioClip::FromSamples("busy", 1, 48000, std::vector<float>(48000)));
    goat.source->SetLoop(true);
    goat.source->Play();
    ASSERT_TRUE(goat.source->IsPlaying());
    for (Voice& voice : voices) {
        voice.sound->minTimeToPlayWalkSound = 0.1f;
        voice.sound->maxTimeToPlayWalkSound = 0.2f;
    }
    Frames(1);
    for (Voice& voice : voices)
        EXPECT_LE(voice.sound->Timer(), 0.2f);
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        audio.Update(); // the farmer's thanks end
    }
    EXPECT_EQ(UsedCount(farmer.sound->walkingSounds), 1);
    EXPECT_EQ(UsedCount(goat.sound->walkingSounds), 0) << "skipped while busy";
    for (Voice& voice : voices) {
        EXPECT_GT(voice.sound->Timer(), 0.0f) << "a new interval";
        EXPECT_LE(voice.sound->Timer(), 0.2f);
    }
}

} // namespace
