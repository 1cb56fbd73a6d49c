/*
 * Keeps a super bonus icon in step with its record in FarmResidentManager. Set-up first finds out
 * which window the icon belongs to, then looks up the record, colours the icon and subscribes to
 * the timer, state and load events. Each of these ends in Refresh, which sets the fill and,
 * outside the menu, the visibility. An icon hidden this way stays subscribed until it is
 * destroyed, so a later event can show it again.
 */
#include "Game/UI/Menu/SuperBonusIcon.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Game/UI/Windows/MenuWindow.h"

void SuperBonusIcon::Describe(Engine::TypeBuilder<SuperBonusIcon>& type)
{
    // "id" names a component within its file, so content sets the bonus by this name.
    type.Field("superBonusId", &SuperBonusIcon::id);
    type.Field("fill", &SuperBonusIcon::fill);
    type.Property("IsMenuIcon", &SuperBonusIcon::IsMenuIcon, nullptr);
}

void SuperBonusIcon::OnInitializeUI()
{
    const Engine::Ref<MenuWindow> menuWindow = MenuWindow::Instance();
    const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance();
    isMenuIcon = false;
    // Climbs from the icon itself to the root, and the first of the two windows met decides. An
    // icon under neither counts as a game icon. This has to precede Refresh, which reads
    // isMenuIcon.
    for (const Engine::Transform* node = &Transform(); node; node = node->Parent()) {
        if (menuWindow && node == &menuWindow->Transform()) {
            isMenuIcon = true;
            break;
        }
        if (gameWindow && node == &gameWindow->Transform())
            break;
    }
    FindRecord();
    if (superBonusData && superBonusData->IsActive())
        Colour();
    FarmResidentManager::SuperBonusData::switchActiveStateEvent.Add(this, &SuperBonusIcon::OnSwitchActiveState);
    FarmResidentManager::SuperBonusData::updateTimerEvent.Add(this, &SuperBonusIcon::OnUpdateTimer);
    SaveManager::LoadEndEvent.Add(this, &SuperBonusIcon::OnLoadEnd);
    Refresh();
}

void SuperBonusIcon::OnDestroy()
{
    FarmResidentManager::SuperBonusData::switchActiveStateEvent.Remove(this, &SuperBonusIcon::OnSwitchActiveState);
    FarmResidentManager::SuperBonusData::updateTimerEvent.Remove(this, &SuperBonusIcon::OnUpdateTimer);
    SaveManager::LoadEndEvent.Remove(this, &SuperBonusIcon::OnLoadEnd);
}

// Cleared first, so that an id missing from the list leaves no record instead of one from before
// the load. The first match wins.
void SuperBonusIcon::FindRecord()
{
    superBonusData = {};
    for (const auto& record : FarmResidentManager::Instance()->SuperBonusesData())
        if (record && record->id == id) {
            superBonusData = record;
            break;
        }
}

void SuperBonusIcon::Colour()
{
    if (!fill || !superBonusData)
        return;
    const UIManager& ui = *UIManager::Instance();
    fill->colour
        = superBonusData->IsPermanent() ? ui.PermanentSuperBonusFillColor() : ui.TemporarySuperBonusFillColor();
}

void SuperBonusIcon::Refresh()
{
    if (!superBonusData)
        return;
    if (fill) {
        const float time = FarmResidentManager::Instance()->SuperBonusTime();
        // A permanent bonus is always full. Otherwise the fill is the share of time left: 15 of 60
        // gives 0.25. A total time of zero gives an empty icon and avoids the division.
        fill->SetFillAmount(superBonusData->IsPermanent() ? 1.0f : (time > 0 ? superBonusData->Timer() / time : 0.0f));
    }
    if (!isMenuIcon)
        Object().SetActive(superBonusData->IsActive());
}

void SuperBonusIcon::OnUpdateTimer(SuperBonus::Id changedId)
{
    if (changedId == id)
        Refresh();
}

void SuperBonusIcon::OnSwitchActiveState(SuperBonus::Id changedId)
{
    if (changedId != id)
        return;
    // A bonus that has just become active moves ahead of its siblings, so the latest one stands
    // first.
    if (superBonusData && superBonusData->IsActive())
        Transform().SetAsFirstSibling();
    Colour();
    Refresh();
}

// The record held until now belongs to the replaced list, so the lookup must come before the
// colour and the fill are read from it.
void SuperBonusIcon::OnLoadEnd()
{
    FindRecord();
    if (superBonusData && superBonusData->IsActive())
        Colour();
    Refresh();
}
