/*
 * Drives the music controller through simulated frames and checks which of three audio channels
 * plays, at what volume and from which clip. StartMusic writes sound files, loads a menu scene and
 * collects the channels, so it comes before everything else in a test. EnterGame then moves the
 * scene flow to the game, and SpawnCat adds a player for the combat and stealth cases. The first
 * game theme may be the forest theme or a main theme, so expectations that depend on it ask
 * GameHoldsForest.
 */
#include <cstdint>
#include <fstream>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Find.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Other/MusicController.h"
#include "Game/System/SceneController.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

/// A mono 16-bit sound file of a quiet tone.
void WriteTone(const std::string& path, double seconds)
{
    const int rate = 8000;
    // The sizes in the header follow from this count at two bytes a frame: 20 seconds give 160000
    // frames and 320000 data bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size covers what follows this field: 36 bytes of header plus the samples. It is
    // known up front, so the file is written in one pass.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // Twenty samples of each sign make a square wave with a period of 40 samples, which is 200 Hz
    // at this rate.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i / 20) % 2 ? 300 : -300));
}

class MusicTest : public ConfigFixture {
protected:
    /// The menu scene from content: the managers, the scene flow and the music on three channels.
    void StartMusic(double mainThemeSeconds = 20)
    {
        InstallServices(Engine::ServiceMode::Offline);
        std::filesystem::create_directories(root + "/assets/Music");
        // Menu, Forest and Stealth last 30 seconds; the two main themes take the caller's length,
        // so a test can bring their end close.
        for (const char* name : {"Menu", "Forest", "Stealth", "Main1", "Main2"})
            WriteTone(root + "/assets/Music/" + std::string(name) + ".wav",
                std::string(name).starts_with("Main") ? mainThemeSeconds : 30);
        Engine::AudioClipLibrary::SetRoot(root + "/assets");
        // The scene text below names its components by type, so these types are touched before
        // LoadScene reads it.
        Engine::TypeOf<Engine::AudioSource>();
        Engine::TypeOf<MusicController>();
        Engine::TypeOf<SceneController>();
        Engine::TypeOf<Managers>();
        Engine::TypeOf<SaveManager>();
        Engine::TypeOf<SettingsManager>();
        world.emplace(clock);
        world->AddSubsystem(services, Engine::ServicesSubsystem::frameOrder);
        world->AddSubsystem(audio, Engine::AudioSubsystem::frameOrder);
        LoadScene("Menu", R"({"name": "Menu", "buildIndex": 0, "objects": [
            {"name": "Managers", "components": [{"type": "Managers"}], "children": [
                {"name": "SaveManager", "components": [{"type": "SaveManager"}]},
                {"name": "SettingsManager", "components": [{"type": "SettingsManager"}]}]},
            {"name": "SceneController", "components": [{"type": "SceneController"}]},
            {"name": "Music", "components": [{"type": "MusicController",
                "menuTheme": {"clip": "Music/Menu.wav"}, "forestTheme": {"clip": "Music/Forest.wav"},
                "mainTheme1": {"clip": "Music/Main1.wav"}, "mainTheme2": {"clip": "Music/Main2.wav"},
                "stealthTheme": {"clip": "Music/Stealth.wav"},
                "gameAudioSource": "@Music/Game:AudioSource", "stealthAudioSource": "@Music/Stealth:AudioSource",
                "menuAudioSource": "@Music/Menu:AudioSource"}],
             "children": [{"name": "Game", "components": [{"type": "AudioSource"}]},
                {"name": "Stealth", "components": [{"type": "AudioSource", "loop": true}]},
                {"name": "Menu", "components": [{"type": "AudioSource", "loop": true}]}]}]})");
        music = Engine::FindObjectOfType<MusicController>();
        // This order fixes the indices that Game(), Stealth() and Menu() use.
        for (const char* name : {"Game", "Stealth", "Menu"})
            channels.push_back(music->Transform().Find(name)->Object().GetComponent<Engine::AudioSource>());
    }

    // The accessors index a list that stays empty until StartMusic has filled it.
    Engine::AudioSource& Game() { return *channels[0]; }
    Engine::AudioSource& Stealth() { return *channels[1]; }
    Engine::AudioSource& Menu() { return *channels[2]; }

    void EnterGame() { SceneController::Instance()->SetCurActiveScene(SceneController::SceneType::Game); }

    // The tests read the music channels again after this call, so the channels have to survive the
    // load of the Game scene.
    Engine::Ref<PlayerCombat> SpawnCat()
    {
        // The stealth ability and the cat's health live in the player's tuning.
        Engine::Object::Create("PlayerManager")->AddComponent<PlayerManager>();
        Engine::TypeOf<PlayerBrain>();
        Engine::TypeOf<PlayerCombat>();
        LoadScene("Game", R"({"name": "Game", "buildIndex": 1, "objects": [{"name": "Cat",
            "components": [{"type": "PlayerBrain"}, {"type": "PlayerCombat"}]}]})");
        // The spawner's set-up pass: the brain finds its sibling components first.
        const Engine::Ref<PlayerBrain> brain = Engine::FindObjectOfType<PlayerBrain>();
        brain->Initialize();
        PlayerSpawner::SetPlayerInstance(brain);
        // Combat is initialised last, once the brain is set up and registered as the player.
        Engine::FindObjectOfType<PlayerCombat>()->Initialize();
        return Engine::FindObjectOfType<PlayerCombat>();
    }

    bool GameHoldsForest() const
    {
        // False also while no theme is chosen; the null check has to come before the clip is read.
        return music->CurGameTheme() && music->CurGameTheme()->clip->Name() == "Music/Forest.wav";
    }

    // Built on the same clock as the world, so playback positions move with simulated frames and
    // not with real time.
    Engine::AudioSubsystem audio {clock};
    Engine::Ref<MusicController> music;
    std::vector<Engine::Ref<Engine::AudioSource>> channels;
};

// A quarter of a second is 15 frames at 60 a second. The checks stand on both sides of that: still
// below full volume after 8 frames, exactly full after 17. The time scale of 0 shows that neither
// the fade nor the playback depends on scaled time.
TEST_F(MusicTest, MenuThemeRisesToItsVolumeInAQuarterSecondAtAnyTimeScale)
{
    StartMusic();
    Engine::Time::SetScale(0);
    Frames(2);
    EXPECT_TRUE(Menu().IsPlaying());
    EXPECT_NEAR(Menu().Time(), 1.0 / 60, 1e-3) << "it starts from its beginning";
    Frames(6);
    EXPECT_LT(Menu().Volume(), 1);
    Frames(9);
    EXPECT_EQ(Menu().Volume(), 1);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_FALSE(Stealth().IsPlaying());

    // No reload or event is needed: a changed setting reaches a channel that is already playing.
    SettingsManager::Instance()->musicVolume = 0.5f;
    Frames(30);
    EXPECT_EQ(Menu().Volume(), 0.5f);
}

TEST_F(MusicTest, EnteringTheGameFadesTheMenuOutThenAGameThemeIn)
{
    StartMusic();
    Frames(30);
    EnterGame();
    // Ten frames are a sixth of a second, so the menu is still fading out. Ten more take it past
    // its quarter second.
    Frames(10);
    EXPECT_FALSE(Game().IsPlaying()) << "the game channel waits for the menu channel to stop";
    Frames(10);
    EXPECT_FALSE(Menu().IsPlaying());
    EXPECT_EQ(Menu().Volume(), 0);
    Frames(40);
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_EQ(Game().Volume(), 1);
    EXPECT_EQ(Game().Loop(), GameHoldsForest()) << "only the forest theme loops";
}

TEST_F(MusicTest, AChannelStartsInTheFrameAfterTheOneThatStoppedTheOther)
{
    StartMusic();
    Frames(30);
    EnterGame();
    int frames = 0;
    // One frame at a time, to stop exactly on the frame that silenced the menu. The limit of 60
    // turns a menu that never stops into a failed assertion instead of an endless loop.
    while (Menu().IsPlaying() && frames++ < 60)
        Frames(1);
    ASSERT_FALSE(Menu().IsPlaying());
    EXPECT_FALSE(Game().IsPlaying()) << "the frame that paused the menu channel starts nothing";
    Frames(1);
    EXPECT_TRUE(Game().IsPlaying());
}

TEST_F(MusicTest, CombatHalvesAMainThemeAndKeepsTheForestTheme)
{
    StartMusic();
    EnterGame();
    Frames(90);
    const auto combat = SpawnCat();
    // A spawned enemy that attacks puts the cat in a fight.
    const auto enemy = Engine::Object::Create("Fox")->AddComponent<EnemyController>();
    enemy->Object().AddComponent<EnemyCombat>();
    enemy->SetCurState(EnemyController::State::Patrol);
    // The enemy is announced while it still patrols, and only then attacks. The assertion below
    // expects the fight to be noticed at once, without a frame in between.
    EnemySpawner::spawnEvent.Raise(*enemy);
    enemy->SetCurState(EnemyController::State::Attack);
    ASSERT_TRUE(combat->InCombat());
    Frames(60);
    EXPECT_EQ(Game().Volume(), GameHoldsForest() ? 1.0f : 0.5f);
    enemy->SetCurState(EnemyController::State::Patrol);
    Frames(60);
    EXPECT_EQ(Game().Volume(), 1);
}

// Starting and stopping use different distances. The theme is silent at 20, starts at 14, keeps
// playing back at 20 and ends at 24, so an enemy moving around one distance does not make the
// music flicker.
TEST_F(MusicTest, StealthThemeFollowsTheNearestActiveEnemy)
{
    StartMusic();
    EnterGame();
    Frames(90);
    const auto combat = SpawnCat();
    combat->SwitchInvisibility();
    ASSERT_TRUE(combat->IsInvisibilityActive());
    const auto enemy = Engine::Object::Create("Fox")->AddComponent<EnemyController>();
    const auto far = Engine::Object::Create("FarFox")->AddComponent<EnemyController>();
    // At 5 units this enemy would be near enough to start the theme. It is never given a state,
    // which is what keeps it out of the count.
    far->Transform().SetPosition({0, 0, 5});
    enemy->SetCurState(EnemyController::State::Patrol);
    const auto place = [&enemy](float z) { enemy->Transform().SetPosition({0, 0, z}); };

    place(20);
    Frames(60);
    EXPECT_FALSE(Stealth().IsPlaying()) << "far away, and a pooled enemy does not count";
    place(14);
    // Longer than the other waits, because one channel has to fade out before the next one fades
    // in.
    Frames(90);
    EXPECT_TRUE(Stealth().IsPlaying());
    EXPECT_EQ(Stealth().Volume(), 1);
    EXPECT_FALSE(Game().IsPlaying());
    place(20);
    Frames(60);
    EXPECT_TRUE(Stealth().IsPlaying()) << "it stays until every active enemy is at least 24 units away";
    place(24);
    Frames(90);
    EXPECT_FALSE(Stealth().IsPlaying());
    EXPECT_EQ(Game().Volume(), 1);
}

TEST_F(MusicTest, AMainThemeGivesWayToTheForestHalfAFadeBeforeItEnds)
{
    StartMusic(4);
    EnterGame();
    Frames(60);
    if (GameHoldsForest())
        GTEST_SKIP() << "the first theme drawn was the forest theme";
    const AudioClipVolume* first = music->CurGameTheme();
    double lastTime = 0;
    // Five seconds of frames outlast the 4-second theme, so the loop also ends if the theme never
    // changes. The position is read before each frame, which leaves the last one seen while the
    // first theme was still current.
    for (int i = 0; i < 5 * 60 && music->CurGameTheme() == first; ++i) {
        lastTime = Game().Time();
        Frames(1);
    }
    EXPECT_TRUE(GameHoldsForest());
    // The theme lasts 4 seconds and should give way about half a second earlier; 0.05 allows for
    // the step between frames.
    EXPECT_GE(lastTime, 3.5 - 0.05);
    EXPECT_LE(lastTime, 4.0);
}

} // namespace
