/*
 * Writes the menu's counter texts. MenuCounter holds the common course: set-up subscribes to the
 * load event and to the counter's own events, then writes the text, and each later event leads
 * back to Refresh. Derived classes supply CountText and the pair Subscribe and Unsubscribe, which
 * must name the same event and handler. Counts are read from the managers at each write and not
 * kept here.
 */
#include "Game/UI/Menu/MenuCounters.h"

#include <algorithm>

#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"

void MenuCounter::Describe(Engine::TypeBuilder<MenuCounter>& type)
{
    type.Field("text", &MenuCounter::text);
    type.Operation("Refresh", &MenuCounter::Refresh);
}

// Later calls return at once, since a second pass would add the same handlers again. The flag also
// tells OnEnable that set-up has been done.
void MenuCounter::OnInitializeUI()
{
    if (isSetUp)
        return;
    isSetUp = true;
    SaveManager::LoadEndEvent.Add(this, &MenuCounter::Refresh);
    Subscribe();
    Refresh();
}

void MenuCounter::OnEnable()
{
    // Shown again: counts that changed behind the menu are read anew.
    if (isSetUp)
        Refresh();
}

// The derived Unsubscribe is reached because this is an engine callback; in a C++ destructor of
// the base class the virtual call would no longer get there.
void MenuCounter::OnDestroy()
{
    SaveManager::LoadEndEvent.Remove(this, &MenuCounter::Refresh);
    Unsubscribe();
}

void MenuCounter::Refresh()
{
    if (text)
        text->SetText(CountText());
}

std::string MenuCoinsPanel::CountText() { return std::to_string(PlayerManager::Instance()->CurCoins()); }
void MenuCoinsPanel::Subscribe() { PlayerManager::coinsChangeEvent.Add(this, &MenuCoinsPanel::OnCoinsChanged); }
void MenuCoinsPanel::Unsubscribe() { PlayerManager::coinsChangeEvent.Remove(this, &MenuCoinsPanel::OnCoinsChanged); }

// With 3 clews found out of 10 the text is "3/10".
std::string MenuClewsPanel::CountText()
{
    const ClewManager& clews = *ClewManager::Instance();
    return Engine::Format("{0}/{1}", clews.ClewsCollected(), clews.ClewsCount());
}

void MenuClewsPanel::Subscribe() { Clew::pickEvent.Add(this, &MenuClewsPanel::OnClewPicked); }
void MenuClewsPanel::Unsubscribe() { Clew::pickEvent.Remove(this, &MenuClewsPanel::OnClewPicked); }

std::string PlantCountPanel::CountText()
{
    const VegetableManager& vegetables = *VegetableManager::Instance();
    // Null entries in the list are skipped and don't count as planted. The total comes from
    // VegetablesCount and not from this list's size, so the two numbers have separate sources.
    const auto planted = std::count_if(vegetables.vegetablesData.begin(), vegetables.vegetablesData.end(),
        [](const auto& record) { return record && record->isPlanted; });
    return Engine::Format("{0}/{1}", static_cast<int>(planted), vegetables.VegetablesCount());
}

void PlantCountPanel::Subscribe() { VegetableBehaviour::plantEvent.Add(this, &PlantCountPanel::OnPlanted); }
void PlantCountPanel::Unsubscribe() { VegetableBehaviour::plantEvent.Remove(this, &PlantCountPanel::OnPlanted); }

std::string SkinsCountPanel::CountText()
{
    const SkinManager& skins = *SkinManager::Instance();
    // Skins() is called once for each end of the range, so it has to return the same container
    // both times; iterators from two copies could not be compared.
    const auto bought = std::count_if(
        skins.Skins().begin(), skins.Skins().end(), [](const SkinManager::Skin& skin) { return skin.isPurchased; });
    return Engine::Format("{0}/{1}", static_cast<int>(bought), static_cast<int>(skins.Skins().size()));
}

void SkinsCountPanel::Subscribe() { SkinManager::buySkinEvent.Add(this, &SkinsCountPanel::Refresh); }
void SkinsCountPanel::Unsubscribe() { SkinManager::buySkinEvent.Remove(this, &SkinsCountPanel::Refresh); }

void SuperBonusCountPanel::Describe(Engine::TypeBuilder<SuperBonusCountPanel>& type)
{
    type.template Base<MenuCounter>();
    // "id" names a component within its file, so content sets the bonus by this name.
    type.Field("superBonusId", &SuperBonusCountPanel::id);
}

// The event is shared by all super bonuses and carries the id of the upgraded one, so
// OnUpgradeSuperBonus drops those meant for other panels.
void SuperBonusCountPanel::Subscribe()
{
    FarmResidentManager::upgradeSuperBonusEvent.Add(this, &SuperBonusCountPanel::OnUpgradeSuperBonus);
}

void SuperBonusCountPanel::Unsubscribe()
{
    FarmResidentManager::upgradeSuperBonusEvent.Remove(this, &SuperBonusCountPanel::OnUpgradeSuperBonus);
}

void SuperBonusCountPanel::OnUpgradeSuperBonus(SuperBonus::Id upgradedId)
{
    if (upgradedId == id)
        Refresh();
}

// Progress is stored by farm resident and not by bonus, so the id is converted before the lookup.
void SuperBonusCountPanel::FindRecord()
{
    farmResidentData
        = FarmResidentManager::Instance()->FindFarmResidentData(FarmResidentManager::ConvertBonusToFarmResident(id));
}

std::string SuperBonusCountPanel::CountText()
{
    // Looked up on every write: a cloud load replaces the records.
    FindRecord();
    // A bonus without a resident record shows no progress: with a maximum of 5 the text is "0/5".
    const int current = farmResidentData ? farmResidentData->helpProgressCurrent : 0;
    return Engine::Format("{0}/{1}", current, FarmResidentManager::Instance()->HelpProgressMaximum());
}
