#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeBuilder.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class Button;
class CanvasGroup;
class LocalisationParameters;
class LocalisedText;
class Object;
class Text;
} // namespace Engine

/// Browses the skins one at a time: name, description, bonus lines, unlock level or price; buys
/// skins for coins, wears bought ones and switches the cat's gender. The browsed skin is the preview
/// skin, which the menu's cat figures wear.
class SkinsWindow final : public WindowSingleton<SkinsWindow> {
public:
    /// One of the two gender controls with the ring that marks the chosen one.
    struct GenderButton {
        static void Describe(Engine::TypeBuilder<GenderButton>& type);

        void SetActiveButton();
        void SetInactiveButton();
        void DisableButton();

        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Object> selectedRingObj;
    };

    /// A localisation parameter of a bonus line: its name and the number as text.
    using BonusParameter = std::pair<std::string, std::string>;

    static void Describe(Engine::TypeBuilder<SkinsWindow>& type);

    void BrowseOtherProduct(bool nextProduct);
    void SelectSkin();
    void BuySkin();
    void ChangeGender(bool isMaleGender);
    void CloseWindow();

    int BrowsedSkinIndex() const { return browsedSkinIndex; }
    /// Also sets the preview skin.
    void SetBrowsedSkinIndex(int value);
    SkinManager::Skin& BrowsedSkin();

    /// The parameters of the first and second bonus line of a skin.
    static std::vector<BonusParameter> BonusParameters(const SkinManager& skins, SkinManager::SkinId id, int line);
    /// The player's level is below the skin's unlock level.
    static bool IsLocked(const SkinManager::Skin& skin);

    static constexpr const char* lockLevelLocParam = "level";
    static constexpr const char* bonusParam = "bonus";
    static constexpr const char* valueParam = "value";

    Engine::Ref<Engine::LocalisedText> skinNameTerm;
    Engine::Ref<Engine::LocalisedText> skinDescriptionTerm;
    Engine::Ref<Engine::LocalisedText> bonusTerm1;
    Engine::Ref<Engine::LocalisedText> bonusTerm2;
    Engine::Ref<Engine::LocalisationParameters> bonusTermParam1;
    Engine::Ref<Engine::LocalisationParameters> bonusTermParam2;
    Engine::Ref<Engine::Object> skinClosedPanel;
    Engine::Ref<Engine::LocalisationParameters> closedLevelTermParam;
    Engine::Ref<Engine::Button> purchaseSkinButton;
    Engine::Ref<Engine::CanvasGroup> purchaseSkinButtonCanvasGroup;
    float disableButtonAlpha = 0.5f;
    Engine::Ref<Engine::Object> pricePanel;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> skinNumberText;
    GenderButton maleGenderButton;
    GenderButton femaleGenderButton;

protected:
    void OnInitialize() override;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnDataChanged();
    void Refresh();
    void ShowGender();

    int browsedSkinIndex = 0;
};
