/*
 * Shows one skin at a time and lets the player browse, buy and wear it. The shared state is
 * browsedSkinIndex: it is set together with the manager's preview index, and Refresh redraws the
 * skin's controls from it. Buying ends in SelectSkin, which wears purchased skins and ignores
 * others, and browsing onto an owned skin takes the same way. A showing starts from the current
 * skin, and closing puts the preview back to it. Loaded saves and remote configs repeat the steps
 * of a showing while this window is the current one.
 */
#include "Game/UI/Windows/SkinsWindow.h"

#include <string>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/UI/Windows/MenuWindow.h"

namespace {

// The references are optional: an empty one is skipped instead of being dereferenced.
void SetObjectActive(const Engine::Ref<Engine::Object>& object, bool value)
{
    if (object)
        object->SetActive(value);
}

// Switches the object that owns the component, not the component alone.
template<class T> void SetComponentObjectActive(const Engine::Ref<T>& component, bool value)
{
    if (component)
        component->Object().SetActive(value);
}

// The argument's type picks the formatting. Where a conditional mixes int and float, its common
// type is float, so the float overload runs for both branches.
std::string Number(float value) { return Engine::FloatToString(value); }
std::string Number(int value) { return std::to_string(value); }

} // namespace

void SkinsWindow::GenderButton::Describe(Engine::TypeBuilder<GenderButton>& type)
{
    type.Field("button", &GenderButton::button);
    type.Field("selectedRingObj", &GenderButton::selectedRingObj);
}

// The chosen button stays interactable too; the ring alone tells it from the other one.
void SkinsWindow::GenderButton::SetActiveButton()
{
    if (button)
        button->interactable = true;
    SetObjectActive(selectedRingObj, true);
}

// Inactive means not chosen rather than disabled: the button must accept presses, or the player
// could not switch to this gender.
void SkinsWindow::GenderButton::SetInactiveButton()
{
    if (button)
        button->interactable = true;
    SetObjectActive(selectedRingObj, false);
}

// Unlike SetInactiveButton, this blocks presses as well as hiding the ring.
void SkinsWindow::GenderButton::DisableButton()
{
    if (button)
        button->interactable = false;
    SetObjectActive(selectedRingObj, false);
}

void SkinsWindow::Describe(Engine::TypeBuilder<SkinsWindow>& type)
{
    type.template Base<WindowSingleton<SkinsWindow>>();
    type.Field("skinNameTerm", &SkinsWindow::skinNameTerm);
    type.Field("skinDescriptionTerm", &SkinsWindow::skinDescriptionTerm);
    type.Field("bonusTerm1", &SkinsWindow::bonusTerm1);
    type.Field("bonusTerm2", &SkinsWindow::bonusTerm2);
    type.Field("bonusTermParam1", &SkinsWindow::bonusTermParam1);
    type.Field("bonusTermParam2", &SkinsWindow::bonusTermParam2);
    type.Field("skinClosedPanel", &SkinsWindow::skinClosedPanel);
    type.Field("closedLevelTermParam", &SkinsWindow::closedLevelTermParam);
    type.Field("purchaseSkinButton", &SkinsWindow::purchaseSkinButton);
    type.Field("purchaseSkinButtonCanvasGroup", &SkinsWindow::purchaseSkinButtonCanvasGroup);
    type.Field("disableButtonAlpha", &SkinsWindow::disableButtonAlpha);
    type.Field("pricePanel", &SkinsWindow::pricePanel);
    type.Field("priceText", &SkinsWindow::priceText);
    type.Field("skinNumberText", &SkinsWindow::skinNumberText);
    type.Field("maleGenderButton", &SkinsWindow::maleGenderButton);
    type.Field("femaleGenderButton", &SkinsWindow::femaleGenderButton);
    type.Property("BrowsedSkinIndex", &SkinsWindow::BrowsedSkinIndex, nullptr);
    type.Operation("BrowseOtherProduct", &SkinsWindow::BrowseOtherProduct);
    type.Operation("SelectSkin", &SkinsWindow::SelectSkin);
    type.Operation("BuySkin", &SkinsWindow::BuySkin);
    type.Operation("ChangeGender", &SkinsWindow::ChangeGender);
    type.Operation("CloseWindow", &SkinsWindow::CloseWindow);
}

// Subscribes for the window's whole life, not per showing, which is why OnDataChanged has to ask
// whether the window is current.
void SkinsWindow::OnInitialize()
{
    SaveManager::LoadEndEvent.Add(this, &SkinsWindow::OnDataChanged);
    GameConfigManager::remoteConfigsLoadedEvent.Add(this, &SkinsWindow::OnDataChanged);
}

// The events are static and can outlive the window, so both handlers bound to it must go with it.
void SkinsWindow::OnDestroy()
{
    SaveManager::LoadEndEvent.Remove(this, &SkinsWindow::OnDataChanged);
    GameConfigManager::remoteConfigsLoadedEvent.Remove(this, &SkinsWindow::OnDataChanged);
}

void SkinsWindow::OnDataChanged()
{
    // Under another window nothing needs redrawing, as the next showing runs OnEnable anyway. In
    // the open window, a load ends any browsing and returns to the current skin.
    if (CurWindow().Get() == this)
        OnEnable();
}

void SkinsWindow::OnEnable()
{
    // The index comes first because Refresh reads the browsed skin through it.
    SetBrowsedSkinIndex(SkinManager::Instance()->CurrentSkinIndex());
    Refresh();
    ShowGender();
}

void SkinsWindow::ShowGender()
{
    // Any value other than Female is shown as male.
    if (PlayerManager::Instance()->gender == FamilyManager::GenderType::Female) {
        femaleGenderButton.SetActiveButton();
        maleGenderButton.SetInactiveButton();
    } else {
        maleGenderButton.SetActiveButton();
        femaleGenderButton.SetInactiveButton();
    }
}

// Change the index through here: writing the field alone would leave the preview on another skin.
void SkinsWindow::SetBrowsedSkinIndex(int value)
{
    browsedSkinIndex = value;
    SkinManager::Instance()->SetPreviewSkinIndex(value);
}

SkinManager::Skin& SkinsWindow::BrowsedSkin()
{
    // The access is range-checked, so an empty list or a stale index throws instead of reading
    // past the end.
    return SkinManager::Instance()->Skins().at(static_cast<std::size_t>(browsedSkinIndex));
}

// Any line other than 1 is treated as the second. An empty result means there is no number to fill
// in, and the loop in Refresh then sets nothing for that line.
std::vector<SkinsWindow::BonusParameter> SkinsWindow::BonusParameters(
    const SkinManager& skins, SkinManager::SkinId id, int line)
{
    using Id = SkinManager::SkinId;
    const bool first = line == 1;
    switch (id) {
    case Id::Abyssinian:
        return {
            {bonusParam, Number(first ? skins.AbyssinianThirstAndSatietyBonus() : skins.AbyssinianMoveSpeedBonus())}};
    case Id::Alien:
        if (!first)
            return {};
        // One line with two numbers, so each needs its own key: health goes under "bonus" and hit
        // power under "value".
        return {{bonusParam, Number(skins.AlienMaxHealthBonus())}, {valueParam, Number(skins.AlienHitPowerBonus())}};
    case Id::Bengal:
        return {{bonusParam, Number(first ? skins.BengalHitPowerBonus() : skins.BengalMoveSpeedBonus())}};
    case Id::Bombay:
        return {{bonusParam, Number(first ? skins.BombayStealthHitPowerBonus() : skins.BombayStealthMoveSpeedBonus())}};
    case Id::Burmilla:
        if (first)
            return {{bonusParam, Number(skins.BurmillaHealthByFamilyCountBonus())}};
        return {{bonusParam, Number(skins.BurmillaFarmResidentCoinsMultBonus())}};
    case Id::Egyptian:
        if (!first)
            return {};
        return {{bonusParam, Number(skins.EgyptianMoveSpeedBonus())}};
    case Id::Pixibob:
        if (first)
            return {{bonusParam, Number(skins.PixibobEatingSpeedBonus())}};
        // Scaled from a fraction to a percentage: 0.25 becomes 25.
        return {{bonusParam, Number(skins.PixibobEnemyHealthPerc() * 100.0f)}};
    case Id::Russian:
        return {{bonusParam, Number(first ? skins.RussianMaxHealthBonus() : skins.RussianFarmResidentExpBonus())}};
    case Id::Siamese:
        if (first)
            return {{bonusParam, Number(skins.SiameseCoinIncBonus())}};
        // The health part is a fraction shown as a percentage, while the hit power bonus is passed
        // on unscaled.
        return {{valueParam, Number(skins.SiameseHealthPart() * 100.0f)},
            {bonusParam, Number(skins.SiameseHitPowerBonus())}};
    case Id::Simple:
        return {};
    case Id::Mainecoon:
        if (first)
            return {{bonusParam, Number(skins.MainecoonMaxHealthBonus())}};
        return {{bonusParam, Number(skins.MainecoonCoinsFromMiniBossBonus())}};
    case Id::Scottish:
        if (!first)
            return {};
        // The single number goes under "value" here, unlike the other one-number lines, so the
        // term of this line has to use that name.
        return {{valueParam, Number(skins.ScottishHitCountsPerCoinDropBonus())}};
    }
    // Reached for an id outside the cases above, which then has no parameters, just like Simple.
    return {};
}

// The unlock level itself is enough: for a skin of level 5, a player of level 4 is locked out and
// one of level 5 is not.
bool SkinsWindow::IsLocked(const SkinManager::Skin& skin)
{
    return PlayerManager::Instance()->Level() < skin.UnlockLevel();
}

void SkinsWindow::Refresh()
{
    const SkinManager& skins = *SkinManager::Instance();
    SkinManager::Skin& skin = BrowsedSkin();
    if (skinNameTerm)
        skinNameTerm->SetTerm(skin.nameTerm);
    if (skinDescriptionTerm)
        skinDescriptionTerm->SetTerm(skin.descriptionTerm);

    // A skin configured without bonus lines shows none.
    const std::size_t bonusCount = skin.bonusTerms.size();
    // One term shows the first line alone, and two terms show both.
    SetComponentObjectActive(bonusTerm1, bonusCount > 0);
    SetComponentObjectActive(bonusTerm2, bonusCount == 2);
    if (bonusCount > 0 && bonusTerm1)
        bonusTerm1->SetTerm(skin.bonusTerms[0]);
    if (bonusCount == 2 && bonusTerm2)
        bonusTerm2->SetTerm(skin.bonusTerms[1]);
    const Engine::Ref<Engine::LocalisationParameters> params[] = {bonusTermParam1, bonusTermParam2};
    for (int line = 1; line <= 2; ++line)
        if (params[line - 1])
            for (const BonusParameter& parameter : BonusParameters(skins, skin.id, line))
                params[line - 1]->SetParameterValue(parameter.first, parameter.second);

    // The index counts from 0 but the player reads from 1: index 0 of 12 skins gives "1 / 12".
    if (skinNumberText)
        skinNumberText->SetText(Engine::Format("{0} / {1}", browsedSkinIndex + 1, skins.Skins().size()));

    // An owned skin has nothing to buy or unlock, so all three controls are hidden and the rest is
    // skipped.
    if (skin.isPurchased) {
        SetComponentObjectActive(purchaseSkinButton, false);
        SetObjectActive(pricePanel, false);
        SetObjectActive(skinClosedPanel, false);
        return;
    }
    const bool locked = IsLocked(skin);
    // The lock panel excludes the price and the button: a locked skin shows its required level and
    // no price.
    SetObjectActive(skinClosedPanel, locked);
    SetObjectActive(pricePanel, !locked);
    SetComponentObjectActive(purchaseSkinButton, !locked);
    // An exact amount is enough: 500 coins pay for a price of 500. BuySkin draws the same limit,
    // so the button and the purchase agree.
    const bool enoughCoins = PlayerManager::Instance()->CurCoins() >= skin.price;
    if (locked) {
        if (closedLevelTermParam)
            closedLevelTermParam->SetParameterValue(lockLevelLocParam, std::to_string(skin.UnlockLevel()));
    } else if (priceText) {
        priceText->SetText(std::to_string(skin.price));
        const UIManager& ui = *UIManager::Instance();
        priceText->colour = enoughCoins ? ui.EnoughCoinsTextColor() : ui.NotEnoughCoinsTextColor();
    }
    // An unlocked skin that costs too much keeps its button visible, but dimmed to
    // disableButtonAlpha and not pressable.
    const bool canBuy = !locked && enoughCoins;
    if (purchaseSkinButton)
        purchaseSkinButton->interactable = canBuy;
    if (purchaseSkinButtonCanvasGroup)
        purchaseSkinButtonCanvasGroup->SetAlpha(canBuy ? 1.0f : disableButtonAlpha);
}

void SkinsWindow::BrowseOtherProduct(bool nextProduct)
{
    const int count = static_cast<int>(SkinManager::Instance()->Skins().size());
    // Without skins there is no valid index to move to, and BrowsedSkin below would throw.
    if (count == 0)
        return;
    // Wraps at both ends. With 12 skins, a step back from 0 gives -1 and becomes 11, and a step
    // forward from 11 gives 12 and becomes 0. The index must stay signed for -1 to be noticed.
    int index = browsedSkinIndex + (nextProduct ? 1 : -1);
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    SetBrowsedSkinIndex(index);
    // An owned skin is worn as soon as it is reached; one not yet bought is just previewed.
    if (BrowsedSkin().isPurchased)
        SelectSkin();
    Refresh();
}

void SkinsWindow::SelectSkin()
{
    // Keeps a skin that is merely previewed from becoming the current one.
    if (!BrowsedSkin().isPurchased)
        return;
    SkinManager::Instance()->SetCurrentSkinIndex(browsedSkinIndex);
    Refresh();
}

void SkinsWindow::BuySkin()
{
    SkinManager::Skin& skin = BrowsedSkin();
    // A skin locked by level cannot be bought, whatever the coins.
    if (skin.isPurchased || IsLocked(skin) || PlayerManager::Instance()->CurCoins() < skin.price)
        return;
    SkinManager::Instance()->BuySkin(skin);
    // SelectSkin tests isPurchased again, so the skin is worn only if the purchase has marked it
    // as bought.
    SelectSkin();
}

void SkinsWindow::ChangeGender(bool isMaleGender)
{
    using Gender = FamilyManager::GenderType;
    const Gender requested = isMaleGender ? Gender::Male : Gender::Female;
    PlayerManager& player = *PlayerManager::Instance();
    // For the gender already set, neither the spouse is touched nor the event fired.
    if (player.gender == requested)
        return;
    (isMaleGender ? maleGenderButton : femaleGenderButton).SetActiveButton();
    (isMaleGender ? femaleGenderButton : maleGenderButton).SetInactiveButton();
    player.gender = requested;
    // The spouse gets the opposite gender: choosing male makes the spouse female. Empty entries
    // and other family roles are left as they are.
    for (const auto& member : FamilyManager::Instance()->family)
        if (member && member->role == FamilyManager::FamilyMemberRole::Spouse)
            member->genderType = isMaleGender ? Gender::Female : Gender::Male;
    // Fired last, so that listeners find the new gender of both the player and the spouse.
    Kestrum::Input::FireChangeGenderPressed();
}

void SkinsWindow::CloseWindow()
{
    // Browsing may have left the preview on a skin that is not worn. With skin 2 current and skin
    // 5 browsed, both indices return to 2 before the menu opens.
    if (browsedSkinIndex != SkinManager::Instance()->CurrentSkinIndex())
        SetBrowsedSkinIndex(SkinManager::Instance()->CurrentSkinIndex());
    if (const Engine::Ref<MenuWindow> menuWindow = MenuWindow::Instance())
        menuWindow->Open();
}
