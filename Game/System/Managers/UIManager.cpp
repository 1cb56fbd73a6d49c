/*
 * Finds interface sprites in configured lists and plays interface sounds through one audio source.
 * Lookups by key go through FindEntry, and a missing entry becomes an empty string or list, so
 * callers get no error when one is absent. Needs given as text take a longer path in NeedSprite:
 * water, then the item names, then the enemy archetypes. That path depends on itemIds, which
 * OnInit fills, so item needs resolve only after initialisation.
 */
#include "Game/System/Managers/UIManager.h"

#include <algorithm>
#include <cctype>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Kestrum/Extentions/EnumUtils.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

namespace {

// A value without a registered name gives an empty string, so callers can compare the result
// without a null check.
std::string EnumName(ItemId id)
{
    const std::string* name = Engine::TypeOf<ItemId>().EnumName(static_cast<std::int64_t>(id));
    return name ? *name : std::string();
}

// Scans from the front, so among duplicate entries the first one wins. The pointer leads into the
// list itself and holds only while that list is unchanged; nullptr means no match, as with an
// empty list.
template<class List, class Match> auto FindEntry(const List& list, Match match) -> const typename List::value_type*
{
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found == list.end() ? nullptr : &*found;
}

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for text beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

void UIManager::ItemSprite::Describe(Engine::TypeBuilder<ItemSprite>& type)
{
    DescribeItemId();
    type.Field("id", &ItemSprite::id);
    type.Field("sprite", &ItemSprite::sprite);
}

// An entry names its enemy by reference or by plain text; FindArchetype decides which of the two
// counts.
void UIManager::ArchetypeSprite::Describe(Engine::TypeBuilder<ArchetypeSprite>& type)
{
    type.Field("enemyArchetypeRef", &ArchetypeSprite::enemyArchetypeRef);
    type.Field("archetypeName", &ArchetypeSprite::archetypeName);
    type.Field("sprite", &ArchetypeSprite::sprite);
    type.Field("foodSprite", &ArchetypeSprite::foodSprite);
}

void UIManager::RoleSprite::Describe(Engine::TypeBuilder<RoleSprite>& type)
{
    type.Field("role", &RoleSprite::role);
    type.Field("gender", &RoleSprite::gender);
    type.Field("sprite", &RoleSprite::sprite);
}

void UIManager::QuestHints::Describe(Engine::TypeBuilder<QuestHints>& type)
{
    type.Field("questType", &QuestHints::questType);
    type.Field("sprites", &QuestHints::sprites);
}

void UIManager::FarmResidentSprite::Describe(Engine::TypeBuilder<FarmResidentSprite>& type)
{
    DescribeFarmResidentId();
    type.Field("id", &FarmResidentSprite::id);
    type.Field("sprite", &FarmResidentSprite::sprite);
}

void UIManager::SuperBonusSprite::Describe(Engine::TypeBuilder<SuperBonusSprite>& type)
{
    SuperBonus::DescribeId();
    type.Field("id", &SuperBonusSprite::id);
    type.Field("sprite", &SuperBonusSprite::sprite);
}

void UIManager::HelpHintSprites::Describe(Engine::TypeBuilder<HelpHintSprites>& type)
{
    Engine::TypeOf<HelpManager>();
    type.Field("hint", &HelpHintSprites::hint);
    type.Field("sprites", &HelpHintSprites::sprites);
}

// One entry holds the sprites of both genders, whereas RoleSprite needs an entry for each pair of
// role and gender.
void UIManager::ChildSprite::Describe(Engine::TypeBuilder<ChildSprite>& type)
{
    type.Field("role", &ChildSprite::role);
    type.Field("maleSprite", &ChildSprite::maleSprite);
    type.Field("femaleSprite", &ChildSprite::femaleSprite);
}

void UIManager::Describe(Engine::TypeBuilder<UIManager>& type)
{
    Engine::TypeOf<FamilyManager>();
    type.Field("waterSprite", &UIManager::waterSprite);
    type.Field("coinIcon", &UIManager::coinIcon);
    type.Field("smallCoinSprite", &UIManager::smallCoinSprite);
    type.Field("clewIcon", &UIManager::clewIcon);
    type.Field("experienceIcon", &UIManager::experienceIcon);
    type.Field("shovelIcon", &UIManager::shovelIcon);
    type.Field("itemSprites", &UIManager::itemSprites);
    type.Field("archetypeSprites", &UIManager::archetypeSprites);
    type.Field("questHints", &UIManager::questHints);
    type.Field("roleSprites", &UIManager::roleSprites);
    type.Field("farmResidentSprites", &UIManager::farmResidentSprites);
    type.Field("superBonusSprites", &UIManager::superBonusSprites);
    type.Field("helpHintSprites", &UIManager::helpHintSprites);
    type.Field("childSprites", &UIManager::childSprites);
    type.Field("paramZeroSprite", &UIManager::paramZeroSprite);
    type.Field("paramFallSprite", &UIManager::paramFallSprite);
    type.Field("temporarySuperBonusFillColor", &UIManager::temporarySuperBonusFillColor);
    type.Field("permanentSuperBonusFillColor", &UIManager::permanentSuperBonusFillColor);
    type.Field("enoughCoinsTextColor", &UIManager::enoughCoinsTextColor);
    type.Field("notEnoughCoinsTextColor", &UIManager::notEnoughCoinsTextColor);
    type.Field("uiAudioSource", &UIManager::uiAudioSource);
    type.Field("mapButtonSound", &UIManager::mapButtonSound);
    type.Field("skinsButtonSound", &UIManager::skinsButtonSound);
    type.Field("buyButtonSound", &UIManager::buyButtonSound);
    type.Field("universalButtonSound", &UIManager::universalButtonSound);
    type.Field("hintOpenSound", &UIManager::hintOpenSound);
}

void UIManager::OnInit()
{
    // Emptied first so that a repeated initialisation does not list the ids twice.
    itemIds.clear();
    for (ItemId id : Kestrum::EnumUtils::ToList<ItemId>()) {
        const std::string name = EnumName(id);
        // These two names are kept out of the item list, so NeedSprite does not take them for
        // items: a need called "Enemy" goes on to the archetypes.
        if (name != "None" && name != "Enemy")
            itemIds.push_back(id);
    }
    // Lets interface sounds play on while the listener is paused. The source may be unset at this
    // point.
    if (uiAudioSource)
        uiAudioSource->SetIgnoreListenerPause(true);
}

std::string UIManager::GetFoodSprite(ItemId itemId) const
{
    const ItemSprite* entry = FindEntry(itemSprites, [&](const ItemSprite& e) { return e.id == itemId; });
    return entry ? entry->sprite : std::string();
}

// Compares with the registered enum name, letter case included, so the text must be spelled
// exactly as the enum value is registered.
std::string UIManager::GetFoodSprite(const std::string& itemId) const
{
    const ItemSprite* entry = FindEntry(itemSprites, [&](const ItemSprite& e) { return EnumName(e.id) == itemId; });
    return entry ? entry->sprite : std::string();
}

// A set reference decides alone, by its object's name, and the entry's text is then ignored.
// Without a reference the text must be equal; the empty check keeps an unfilled entry from
// matching an empty name.
const UIManager::ArchetypeSprite* UIManager::FindArchetype(const std::string& archetypeName) const
{
    return FindEntry(archetypeSprites, [&](const ArchetypeSprite& e) {
        return e.enemyArchetypeRef ? e.enemyArchetypeRef->Object().Name() == archetypeName
                                   : !e.archetypeName.empty() && e.archetypeName == archetypeName;
    });
}

// The key is the name of the object that carries the archetype, so renaming that object breaks the
// match with entries that use plain text.
std::string UIManager::GetArchetypeSprite(const EnemyArchetype& enemyArchetype) const
{
    return GetArchetypeSprite(enemyArchetype.Object().Name());
}

std::string UIManager::GetArchetypeSprite(const std::string& archetypeName) const
{
    const ArchetypeSprite* entry = FindArchetype(archetypeName);
    return entry ? entry->sprite : std::string();
}

std::string UIManager::GetArchetypeFoodSprite(const EnemyArchetype& enemyArchetype) const
{
    return GetArchetypeFoodSprite(enemyArchetype.Object().Name());
}

std::string UIManager::GetArchetypeFoodSprite(const std::string& archetypeName) const
{
    const ArchetypeSprite* entry = FindArchetype(archetypeName);
    return entry ? entry->foodSprite : std::string();
}

// The order of the tests decides when names overlap: an item name wins over an archetype of the
// same name. The food flag matters only at the last step, where it picks the archetype's food
// sprite or its portrait.
std::string UIManager::NeedSprite(const std::string& need, bool food) const
{
    if (need.empty())
        return {};
    // Only this test ignores letter case: "Water" and "water" both match, while item and archetype
    // names must match exactly.
    if (Lower(need) == "water")
        return waterSprite;
    // Once the need is a known item name, the search ends here: an item without a sprite entry
    // gives an empty string and is not looked up among the archetypes.
    if (std::any_of(itemIds.begin(), itemIds.end(), [&](ItemId id) { return EnumName(id) == need; }))
        return GetFoodSprite(need);
    return food ? GetArchetypeFoodSprite(need) : GetArchetypeSprite(need);
}

std::string UIManager::GetFarmResidentNeedSprite(const std::string& need) const { return NeedSprite(need, true); }

std::string UIManager::GetChildNeedSprite(const std::string& need) const { return NeedSprite(need, false); }

// The quest object's name must equal questType exactly. The list is returned as a copy, so the
// caller may change it freely.
std::vector<std::string> UIManager::GetQuestHints(const Engine::Object& quest) const
{
    const QuestHints* entry = FindEntry(questHints, [&](const QuestHints& e) { return e.questType == quest.Name(); });
    return entry ? entry->sprites : std::vector<std::string>();
}

std::vector<std::string> UIManager::GetHelpHintsSprites(HelpManager::Hint hint) const
{
    const HelpHintSprites* entry = FindEntry(helpHintSprites, [&](const HelpHintSprites& e) { return e.hint == hint; });
    return entry ? entry->sprites : std::vector<std::string>();
}

std::string UIManager::GetChildSprite(FamilyManager::FamilyMemberRole role, FamilyManager::GenderType gender) const
{
    const ChildSprite* entry = FindEntry(childSprites, [&](const ChildSprite& e) { return e.role == role; });
    if (!entry)
        return {};
    // Every gender other than Male takes the female sprite.
    return gender == FamilyManager::GenderType::Male ? entry->maleSprite : entry->femaleSprite;
}

// Role and gender must both match; an entry for the other gender does not stand in for a missing
// one.
std::string UIManager::GetRoleSprite(FamilyManager::FamilyMemberRole role, FamilyManager::GenderType gender) const
{
    const RoleSprite* entry
        = FindEntry(roleSprites, [&](const RoleSprite& e) { return e.role == role && e.gender == gender; });
    return entry ? entry->sprite : std::string();
}

std::string UIManager::GetFarmResidentSprite(FarmResidentId farmResidentId) const
{
    const FarmResidentSprite* entry
        = FindEntry(farmResidentSprites, [&](const FarmResidentSprite& e) { return e.id == farmResidentId; });
    return entry ? entry->sprite : std::string();
}

std::string UIManager::GetSuperBonusSprite(SuperBonus::Id superBonusId) const
{
    const SuperBonusSprite* entry
        = FindEntry(superBonusSprites, [&](const SuperBonusSprite& e) { return e.id == superBonusId; });
    return entry ? entry->sprite : std::string();
}

// One source serves all interface sounds, so a new sound replaces the clip of the one before. The
// volume is worked out at each call: a clip volume of 0.8 with effectsVolume at 0.5 plays at 0.4,
// and a later change of the setting counts from the next sound.
void UIManager::Play(const AudioClipVolume& sound)
{
    uiAudioSource->SetClip(sound.clip);
    uiAudioSource->SetVolume(sound.Volume() * SettingsManager::Instance()->effectsVolume);
    uiAudioSource->Play();
}
