#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/Gameplay/Items/ItemId.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/Managers/ManagerBase.h"
#include "Game/System/Other/AudioClipVolume.h"

namespace Engine {
class AudioSource;
class Object;
} // namespace Engine
class EnemyArchetype;

/// The pictures, colours and interface sounds the screens share, configured once in the menu
/// scene, and the lookups the interface makes. Pictures are sprite names; a key without an entry
/// gives an empty name, and the caller shows no picture. The interface sounds share one channel
/// that plays while the game's audio is paused.
class UIManager final : public ManagerBase<UIManager> {
public:
    struct ItemSprite {
        static void Describe(Engine::TypeBuilder<ItemSprite>& type);
        ItemId id = ItemId::None;
        std::string sprite;
    };
    struct ArchetypeSprite {
        static void Describe(Engine::TypeBuilder<ArchetypeSprite>& type);
        Engine::Ref<EnemyArchetype> enemyArchetypeRef; ///< Matched by its object's name.
        /// The archetype's object name, for an entry whose archetype lives in another scene and
        /// so cannot be referenced; used when no reference is set.
        std::string archetypeName;
        std::string sprite;     ///< The archetype's picture.
        std::string foodSprite; ///< Its carcass as food.
    };
    struct RoleSprite {
        static void Describe(Engine::TypeBuilder<RoleSprite>& type);
        FamilyManager::FamilyMemberRole role = FamilyManager::FamilyMemberRole::FirstStageChild;
        FamilyManager::GenderType gender = FamilyManager::GenderType::Male;
        std::string sprite;
    };
    struct QuestHints {
        static void Describe(Engine::TypeBuilder<QuestHints>& type);
        std::string questType; ///< The name of a quest's scene object.
        std::vector<std::string> sprites;
    };
    struct FarmResidentSprite {
        static void Describe(Engine::TypeBuilder<FarmResidentSprite>& type);
        FarmResidentId id = FarmResidentId::None;
        std::string sprite;
    };
    struct SuperBonusSprite {
        static void Describe(Engine::TypeBuilder<SuperBonusSprite>& type);
        SuperBonus::Id id = SuperBonus::Id::BootsWalkers;
        std::string sprite;
    };
    struct HelpHintSprites {
        static void Describe(Engine::TypeBuilder<HelpHintSprites>& type);
        HelpManager::Hint hint = HelpManager::Hint::HelpHintChild1;
        std::vector<std::string> sprites;
    };
    struct ChildSprite {
        static void Describe(Engine::TypeBuilder<ChildSprite>& type);
        FamilyManager::FamilyMemberRole role = FamilyManager::FamilyMemberRole::FirstStageChild;
        std::string maleSprite;
        std::string femaleSprite;
    };

    static void Describe(Engine::TypeBuilder<UIManager>& type);

    const std::string& CoinIcon() const { return coinIcon; }
    const std::string& SmallCoinSprite() const { return smallCoinSprite; }
    const std::string& ClewIcon() const { return clewIcon; }
    const std::string& ExperienceIcon() const { return experienceIcon; }
    const std::string& ShovelIcon() const { return shovelIcon; }
    const std::string& ParamZeroSprite() const { return paramZeroSprite; }
    const std::string& ParamFallSprite() const { return paramFallSprite; }
    Engine::Color TemporarySuperBonusFillColor() const { return temporarySuperBonusFillColor; }
    Engine::Color PermanentSuperBonusFillColor() const { return permanentSuperBonusFillColor; }
    Engine::Color EnoughCoinsTextColor() const { return enoughCoinsTextColor; }
    Engine::Color NotEnoughCoinsTextColor() const { return notEnoughCoinsTextColor; }

    std::string GetFoodSprite(ItemId itemId) const;
    /// itemId is an item's enumerator name, compared exactly.
    std::string GetFoodSprite(const std::string& itemId) const;
    std::string GetArchetypeSprite(const EnemyArchetype& enemyArchetype) const;
    std::string GetArchetypeSprite(const std::string& archetypeName) const;
    std::string GetArchetypeFoodSprite(const EnemyArchetype& enemyArchetype) const;
    std::string GetArchetypeFoodSprite(const std::string& archetypeName) const;
    /// A farm resident's need shows the food it asks for: water, an item, or an archetype's carcass.
    std::string GetFarmResidentNeedSprite(const std::string& need) const;
    /// A child's need shows water, an item, or the archetype to hunt.
    std::string GetChildNeedSprite(const std::string& need) const;
    /// The pictures of the quest whose scene object is quest.
    std::vector<std::string> GetQuestHints(const Engine::Object& quest) const;
    std::vector<std::string> GetHelpHintsSprites(HelpManager::Hint hint) const;
    std::string GetChildSprite(FamilyManager::FamilyMemberRole role, FamilyManager::GenderType gender) const;
    std::string GetRoleSprite(FamilyManager::FamilyMemberRole role, FamilyManager::GenderType gender) const;
    std::string GetFarmResidentSprite(FarmResidentId farmResidentId) const;
    std::string GetSuperBonusSprite(SuperBonus::Id superBonusId) const;

    void PlayMapButtonSound() { Play(mapButtonSound); }
    void PlaySkinsButtonSound() { Play(skinsButtonSound); }
    void PlayBuyButtonSound() { Play(buyButtonSound); }
    void PlayUniversalButtonSound() { Play(universalButtonSound); }
    void PlayHintOpenSound() { Play(hintOpenSound); }

private:
    void OnInit() override;
    /// Water, an item or, failing both, the archetype picture chosen by food.
    std::string NeedSprite(const std::string& need, bool food) const;
    const ArchetypeSprite* FindArchetype(const std::string& archetypeName) const;
    /// Puts clip on the interface channel at its volume and starts it; cuts off the sound playing.
    void Play(const AudioClipVolume& sound);

    std::string waterSprite;
    std::string coinIcon;
    std::string smallCoinSprite;
    std::string clewIcon;
    std::string experienceIcon;
    std::string shovelIcon;
    std::vector<ItemSprite> itemSprites;
    std::vector<ArchetypeSprite> archetypeSprites;
    std::vector<QuestHints> questHints;
    std::vector<RoleSprite> roleSprites;
    std::vector<FarmResidentSprite> farmResidentSprites;
    std::vector<SuperBonusSprite> superBonusSprites;
    std::vector<HelpHintSprites> helpHintSprites;
    std::vector<ChildSprite> childSprites;
    std::string paramZeroSprite; ///< A status bar's value at zero.
    std::string paramFallSprite; ///< A status bar's value falling.
    Engine::Color temporarySuperBonusFillColor;
    Engine::Color permanentSuperBonusFillColor;
    Engine::Color enoughCoinsTextColor;
    Engine::Color notEnoughCoinsTextColor;
    std::vector<ItemId> itemIds; ///< The items a need may name.
    Engine::Ref<Engine::AudioSource> uiAudioSource;
    AudioClipVolume mapButtonSound;
    AudioClipVolume skinsButtonSound;
    AudioClipVolume buyButtonSound;
    AudioClipVolume universalButtonSound;
    AudioClipVolume hintOpenSound;
};
