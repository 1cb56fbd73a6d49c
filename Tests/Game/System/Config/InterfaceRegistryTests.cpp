/*
 * Loads a small interface scene from text and checks the pictures and button sounds that UIManager
 * hands out from its tables. SetUp prepares sound files, component types and the manager host
 * before the scene, because loading it depends on them. The picture tests query the manager
 * directly, while the sound tests trigger sounds and then look at the one AudioSource that
 * UIManager plays through.
 */
#include <fstream>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/PointerTrigger.h"
#include "Engine/Scene/Find.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/Other/ButtonSound.h"
#include "Game/System/Other/PurchaseButtonSound.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

using Role = FamilyManager::FamilyMemberRole;
using Gender = FamilyManager::GenderType;

/// A one-sample sound file, enough for a clip with a name.
void WriteClick(const std::string& path)
{
    const unsigned char wav[] = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
        1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 2, 0, 0, 0, 0, 0};
    // The stream is a temporary, so the file is closed and complete when the statement ends.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav), sizeof wav);
}

class InterfaceRegistryTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        InstallServices(Engine::ServiceMode::Offline);
        std::filesystem::create_directories(root + "/assets/Sounds");
        for (const char* name : {"Map", "Skins", "Buy", "Button", "Hint"})
            WriteClick(root + "/assets/Sounds/" + std::string(name) + ".wav");
        Engine::AudioClipLibrary::SetRoot(root + "/assets");
        // The scene text names components by type, which works only once the types are registered;
        // calling these functions does that, and their return values are not needed.
        for (auto type :
            {&Engine::TypeOf<UIManager>, &Engine::TypeOf<EnemyArchetype>, &Engine::TypeOf<Engine::AudioSource>,
                &Engine::TypeOf<Engine::Button>, &Engine::TypeOf<Engine::PointerTrigger>, &Engine::TypeOf<ButtonSound>,
                &Engine::TypeOf<PurchaseButtonSound>})
            type();
        Start();
        // Some entries are left out, such as a male first-stage sprite, an Egg item and any farm
        // resident, so that lookups without a match can be tested. The manager's audio reference
        // names a component listed after it on the same object, so it has to resolve once the
        // whole object exists.
        LoadScene("Interface", R"({"name": "Interface", "objects": [
            {"name": "Fox", "components": [{"type": "EnemyArchetype", "name": "Fox"}]},
            {"name": "UIManager", "components": [{"type": "UIManager", "waterSprite": "water",
                "itemSprites": [{"id": "Apple", "sprite": "apple"}, {"id": "Enemy", "sprite": "carcass"}],
                "archetypeSprites": [{"enemyArchetypeRef": "@Fox:EnemyArchetype", "sprite": "fox", "foodSprite": "fox meat"}],
                "roleSprites": [{"role": "FirstStageChild", "gender": "Female", "sprite": "kitten girl"}],
                "childSprites": [{"role": "SecondStageChild", "maleSprite": "boy", "femaleSprite": "girl"}],
                "helpHintSprites": [{"hint": "HelpHintSleep", "sprites": ["sleep 1", "sleep 2"]}],
                "uiAudioSource": "@UIManager:AudioSource",
                "mapButtonSound": {"clip": "Sounds/Map.wav"}, "skinsButtonSound": {"clip": "Sounds/Skins.wav"},
                "buyButtonSound": {"clip": "Sounds/Buy.wav", "volume": 40},
                "universalButtonSound": {"clip": "Sounds/Button.wav"}, "hintOpenSound": {"clip": "Sounds/Hint.wav"}},
                {"type": "AudioSource"}]},
            {"name": "Both", "components": [{"type": "PointerTrigger"}, {"type": "Button"}, {"type": "ButtonSound"}]},
            {"name": "Plain", "components": [{"type": "Button"}, {"type": "PurchaseButtonSound"}]}]})");
        ui = UIManager::Instance();
        // This is the source that uiAudioSource names, so whatever UIManager plays shows up here.
        channel = Engine::FindObjectOfType<UIManager>()->Object().GetComponent<Engine::AudioSource>();
    }

    // Gives the clip last set on the channel, or an empty string before the first sound; it does
    // not tell whether the clip is still sounding.
    std::string Playing() const { return channel->Clip() ? channel->Clip()->Name() : std::string(); }

    Engine::Ref<UIManager> ui;
    Engine::Ref<Engine::AudioSource> channel;
};

TEST_F(InterfaceRegistryTest, NeedPicturesTellWaterItemsAndArchetypesApart)
{
    struct Case {
        std::string need;
        std::string resident;
        std::string child;
    };
    // Fox shows why there are two lookups: a resident asks for the food picture, a child for the
    // animal's own. Water matches in upper case too, and a need without a match gives an empty
    // string.
    const std::vector<Case> cases {
        {"Water", "water", "water"},
        {"WATER", "water", "water"},
        {"Apple", "apple", "apple"},
        {"apple", "", ""}, // item names compare exactly, so this is taken as an archetype
        {"Fox", "fox meat", "fox"},
        {"Enemy", "", ""}, // not an item a need may name
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        EXPECT_EQ(ui->GetFarmResidentNeedSprite(c.need), c.resident);
        EXPECT_EQ(ui->GetChildNeedSprite(c.need), c.child);
    }
    EXPECT_EQ(ui->GetFoodSprite("Enemy"), "carcass") << "the food lookup itself lists every item";
    EXPECT_EQ(ui->GetFoodSprite(ItemId::Egg), "");
}

TEST_F(InterfaceRegistryTest, FamilyAndHintPicturesAndMissingEntries)
{
    EXPECT_EQ(ui->GetRoleSprite(Role::FirstStageChild, Gender::Female), "kitten girl");
    // The table holds only the female entry, and the lookup does not fall back to the other
    // gender.
    EXPECT_EQ(ui->GetRoleSprite(Role::FirstStageChild, Gender::Male), "");
    EXPECT_EQ(ui->GetChildSprite(Role::SecondStageChild, Gender::Male), "boy");
    EXPECT_EQ(ui->GetChildSprite(Role::SecondStageChild, Gender::Female), "girl");
    EXPECT_EQ(ui->GetChildSprite(Role::ThirdStageChild, Gender::Male), "");
    EXPECT_EQ(
        ui->GetHelpHintsSprites(HelpManager::Hint::HelpHintSleep), (std::vector<std::string> {"sleep 1", "sleep 2"}));
    EXPECT_TRUE(ui->GetHelpHintsSprites(HelpManager::Hint::HelpHintClew).empty());
    EXPECT_EQ(ui->GetFarmResidentSprite(FarmResidentId::Goat), "");
}

TEST_F(InterfaceRegistryTest, OneChannelPlaysTheLastSoundAtItsVolumeThroughThePause)
{
    EXPECT_TRUE(channel->IgnoreListenerPause());
    SettingsManager::Instance()->effectsVolume = 0.5f;
    // The buy sound replaces the map sound, as both share the channel. The volume is the clip's 40
    // percent times the effects volume: 0.4 * 0.5 = 0.2.
    ui->PlayMapButtonSound();
    ui->PlayBuyButtonSound();
    EXPECT_EQ(Playing(), "Sounds/Buy.wav");
    EXPECT_FLOAT_EQ(channel->Volume(), 0.2f);
}

TEST_F(InterfaceRegistryTest, ButtonSoundsSoundOnTouchDownOrElseOnClick)
{
    // Each object carries one of the two sound components; for the other the cast yields a null
    // pointer, which the check skips. OnInitializeUI is called by hand, and before the events
    // below are raised, so that the sounds are ready to react.
    for (const char* name : {"Both", "Plain"})
        for (IInitializableUI* element :
            {static_cast<IInitializableUI*>(Engine::FindObject(name)->GetComponent<ButtonSound>().Get()),
                static_cast<IInitializableUI*>(Engine::FindObject(name)->GetComponent<PurchaseButtonSound>().Get())})
            if (element)
                element->OnInitializeUI();
    const auto both = Engine::FindObject("Both");
    both->GetComponent<Engine::Button>()->clickEvent.Raise();
    EXPECT_EQ(Playing(), "") << "with a pointer trigger, a click plays nothing";
    both->GetComponent<Engine::PointerTrigger>()->pointerDownEvent.Raise(Engine::PointerEvent {});
    EXPECT_EQ(Playing(), "Sounds/Button.wav");
    Engine::FindObject("Plain")->GetComponent<Engine::Button>()->clickEvent.Raise();
    EXPECT_EQ(Playing(), "Sounds/Buy.wav");
}

} // namespace
