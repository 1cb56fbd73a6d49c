/*
 * Keeps the skins sorted by price, with a current and a preview index into that order, and carries
 * ownership between the skins and a saved list of id and flag pairs. OnInit sorts before it
 * subscribes to the save and load events, because the indices are positions in the sorted list.
 * Before a save the pairs are rebuilt from the skins; after a load they are merged back by id.
 * CurrentSkin and PreviewSkin throw on an empty list and bring both indices into range before they
 * use one.
 */
#include "Game/System/Managers/SkinManager.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/Save/SaveManager.h"

namespace {
const PostfixAttribute percents {PostfixAttribute::Id::Percents};
}

void SkinManager::Skin::Describe(Engine::TypeBuilder<Skin>& type)
{
    type.Field("id", &Skin::id);
    type.Field("nameTerm", &Skin::nameTerm);
    type.Field("descriptionTerm", &Skin::descriptionTerm);
    type.Field("bonusTerms", &Skin::bonusTerms);
    type.Field("unlockLevel", &Skin::unlockLevel);
    type.Field("price", &Skin::price);
    type.Field("isPurchased", &Skin::isPurchased);
    type.Field("catMesh", &Skin::catMesh);
    type.Field("catMaleMaterial", &Skin::catMaleMaterial);
    type.Field("catFemaleMaterial", &Skin::catFemaleMaterial);
    type.Field("kittenMesh", &Skin::kittenMesh);
    type.Field("kittenMaleMaterial", &Skin::kittenMaleMaterial);
    type.Field("kittenFemaleMaterial", &Skin::kittenFemaleMaterial);
}

// The limit switch belongs to the manager, so a skin asks the singleton; the configured
// unlockLevel stays untouched and counts again once limits are back on.
int SkinManager::Skin::UnlockLevel() const { return SkinManager::Instance()->HaveLevelLimits() ? unlockLevel : 1; }

void SkinManager::Describe(Engine::TypeBuilder<SkinManager>& type)
{
    type.Enum<SkinId>("SkinId",
        {{SkinId::Abyssinian, "Abyssinian"}, {SkinId::Alien, "Alien"}, {SkinId::Bengal, "Bengal"},
            {SkinId::Bombay, "Bombay"}, {SkinId::Burmilla, "Burmilla"}, {SkinId::Egyptian, "Egyptian"},
            {SkinId::Pixibob, "Pixibob"}, {SkinId::Russian, "Russian"}, {SkinId::Siamese, "Siamese"},
            {SkinId::Simple, "Simple"}, {SkinId::Mainecoon, "Mainecoon"}, {SkinId::Scottish, "Scottish"}});
    type.Field("currentSkinIndex", &SkinManager::currentSkinIndex, SaveAttribute {}, ReadonlyInspectorAttribute {});
    type.Field("skinsPurchaseState", &SkinManager::skinsPurchaseState, SaveAttribute {});
    // Has no SaveAttribute: of a skin's data only the ownership flag is saved, through the pairs
    // above.
    type.Field("skins", &SkinManager::skins);
    type.Field("haveLevelLimits", &SkinManager::haveLevelLimits);
    type.Field("abyssinianThirstAndsatietyBonus", &SkinManager::abyssinianThirstAndsatietyBonus, percents);
    type.Field("abyssinianMoveSpeedBonus", &SkinManager::abyssinianMoveSpeedBonus, percents);
    type.Field("alienMaxHealthBonus", &SkinManager::alienMaxHealthBonus, percents);
    type.Field("alienHitPowerBonus", &SkinManager::alienHitPowerBonus, percents);
    type.Field("bengalHitPowerBonus", &SkinManager::bengalHitPowerBonus, percents);
    type.Field("bengalMoveSpeedBonus", &SkinManager::bengalMoveSpeedBonus, percents);
    type.Field("bombayStealthHitPowerBonus", &SkinManager::bombayStealthHitPowerBonus, percents);
    type.Field("bombayStealthMoveSpeedBonus", &SkinManager::bombayStealthMoveSpeedBonus, percents);
    type.Field("burmillaHealthByFamilyCountBonus", &SkinManager::burmillaHealthByFamilyCountBonus, percents);
    type.Field("burmillaFarmResidentCoinsMultBonus", &SkinManager::burmillaFarmResidentCoinsMultBonus, percents);
    type.Field("egyptianMoveSpeedBonus", &SkinManager::egyptianMoveSpeedBonus, percents);
    type.Field("egyptianJumpPowerBonus", &SkinManager::egyptianJumpPowerBonus);
    type.Field("egyptianDrinkSpeedBonus", &SkinManager::egyptianDrinkSpeedBonus, percents);
    type.Field("pixibobEatingSpeedBonus", &SkinManager::pixibobEatingSpeedBonus, percents);
    type.Field("pixibobEnemyHealthPerc", &SkinManager::pixibobEnemyHealthPerc, percents);
    type.Field("russianMaxHealthBonus", &SkinManager::russianMaxHealthBonus, percents);
    type.Field("russianFarmResidentExpBonus", &SkinManager::russianFarmResidentExpBonus, percents);
    type.Field("siameseCoinIncBonus", &SkinManager::siameseCoinIncBonus);
    type.Field("siameseHealthPerc", &SkinManager::siameseHealthPerc, percents);
    type.Field("siameseHitPowerBonus", &SkinManager::siameseHitPowerBonus, percents);
    type.Field("mainecoonMaxHealthBonus", &SkinManager::mainecoonMaxHealthBonus, percents);
    type.Field("mainecoonCoinsFromMiniBossBonus", &SkinManager::mainecoonCoinsFromMiniBossBonus);
    type.Field("scottishHitCountsPerCoinDropBonus", &SkinManager::scottishHitCountsPerCoinDropBonus);
    type.Field("scottishCoinsPickDistanceBonus", &SkinManager::scottishCoinsPickDistanceBonus);
}

// The value is not checked here; CurrentSkin bounds it at the next lookup. The event follows the
// store so that handlers read the new index.
void SkinManager::SetCurrentSkinIndex(int value)
{
    currentSkinIndex = value;
    currentSkinChangedEvent();
}

// The empty check comes first because BoundIndices falls back to 0, which an empty list does not
// have either. The reference points into skins, so it must not be kept across SortSkins.
SkinManager::Skin& SkinManager::CurrentSkin()
{
    RequireSkins();
    BoundIndices();
    return skins.at(static_cast<std::size_t>(currentSkinIndex));
}

// Shares the lookup above, so even this const overload may reset an index that is out of range.
const SkinManager::Skin& SkinManager::CurrentSkin() const { return const_cast<SkinManager*>(this)->CurrentSkin(); }

void SkinManager::SetPreviewSkinIndex(int value)
{
    previewSkinIndex = value;
    previewSkinChangedEvent();
}

SkinManager::Skin& SkinManager::PreviewSkin()
{
    RequireSkins();
    BoundIndices();
    return skins.at(static_cast<std::size_t>(previewSkinIndex));
}

void SkinManager::RequireSkins() const
{
    if (skins.empty())
        throw Engine::Error("SkinManager has no skins configured");
}

// Resets silently, without the changed events. With 12 skins the indices 0 to 11 stay, while -1
// and 12 become 0.
void SkinManager::BoundIndices()
{
    const int count = static_cast<int>(skins.size());
    if (currentSkinIndex < 0 || currentSkinIndex >= count)
        currentSkinIndex = 0;
    if (previewSkinIndex < 0 || previewSkinIndex >= count)
        previewSkinIndex = 0;
}

// For prices 300, 0, 100 and position 0, order becomes 1, 2, 0: the skin that stood first now
// stands last, and 2 is returned.
int SkinManager::SortSkins(int position)
{
    // Stable, so that skins of one price keep their configured order: the save holds an index.
    std::vector<std::size_t> order(skins.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Places are sorted instead of the skins, so each skin's old place stays known. The comparison
    // reads skins, so nothing may be moved out of it until the sort has ended.
    std::stable_sort(
        order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return skins[a].price < skins[b].price; });
    std::vector<Skin> sorted;
    sorted.reserve(skins.size());
    // Stays 0 when position lies outside the list, which matches the fallback of BoundIndices.
    int newPosition = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (static_cast<int>(order[i]) == position)
            newPosition = static_cast<int>(i);
        sorted.push_back(std::move(skins[order[i]]));
    }
    skins = std::move(sorted);
    return newPosition;
}

// Coins equal to the price are enough; with one coin less the call returns with no change, no
// event and no save. The flag must be set before the save, since OnSaveStart copies it from the
// skin.
void SkinManager::BuySkin(Skin& skin)
{
    PlayerManager& player = *PlayerManager::Instance();
    if (player.CurCoins() < skin.price)
        return;
    player.ChangeCoins(-skin.price, false);
    skin.isPurchased = true;
    buySkinEvent();
    SaveManager::Instance()->SaveToLocal();
}

void SkinManager::OnSaveStart()
{
    // Clearing first lets this run for any number of saves without doubling pairs. Afterwards
    // there is one pair per skin, the count that OnInit and OnLoadEnd compare with.
    skinsPurchaseState.clear();
    for (const Skin& skin : skins)
        skinsPurchaseState.emplace_back(skin.id, skin.isPurchased);
}

void SkinManager::OnLoadEnd()
{
    // Fewer pairs than skins means nothing was saved yet or the list has grown. A saved position
    // may then point at another skin, so the index that OnInit worked out is used.
    if (skinsPurchaseState.size() < skins.size())
        SetCurrentSkinIndex(newCurrentSkinIndex);
    BoundIndices();
    for (const auto& [id, state] : skinsPurchaseState) {
        // A false flag is skipped, not applied: loading only adds ownership, so a skin configured
        // as owned stays owned.
        if (!state)
            continue;
        // A pair may name a skin that is no longer configured: it is skipped.
        for (Skin& skin : skins)
            if (skin.id == id) {
                skin.isPurchased = true;
                break;
            }
    }
}

void SkinManager::OnInit()
{
    BoundIndices();
    // With too few pairs the index is taken as a place in the configured order and translated to
    // the sorted one. With enough pairs it already refers to the sorted order, so the sort's
    // result is dropped.
    if (skinsPurchaseState.size() < skins.size()) {
        SetCurrentSkinIndex(SortSkins(currentSkinIndex));
        newCurrentSkinIndex = currentSkinIndex;
    } else {
        SortSkins(currentSkinIndex);
    }
    // Both kinds of save need fresh pairs, so one handler serves both events.
    SaveManager::SaveStartEvent.Add(this, &SkinManager::OnSaveStart);
    SaveManager::LocalSaveStartEvent.Add(this, &SkinManager::OnSaveStart);
    SaveManager::LoadEndEvent.Add(this, &SkinManager::OnLoadEnd);
    // Catches a load that ended before the subscription; it must follow the sort, because
    // OnLoadEnd works with sorted positions.
    if (SaveManager::Instance()->IsDataLoaded())
        OnLoadEnd();
}
