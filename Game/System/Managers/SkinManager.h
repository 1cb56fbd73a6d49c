#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/System/Managers/ManagerBase.h"

/// The cat skins (breeds): which the player owns, which the cat wears, and the numbers of each
/// breed's bonus, which the rest of the game applies while that skin is current.
class SkinManager final : public ManagerBase<SkinManager> {
public:
    enum class SkinId {
        Abyssinian = 0,
        Alien = 1,
        Bengal = 2,
        Bombay = 3,
        Burmilla = 4,
        Egyptian = 5,
        Pixibob = 6,
        Russian = 7,
        Siamese = 8,
        Simple = 9,
        Mainecoon = 10,
        Scottish = 11,
    };

    /// One breed: its texts, price, unlock level, ownership and the cat and kitten looks.
    struct Skin {
        static void Describe(Engine::TypeBuilder<Skin>& type);

        /// The configured level while level limits apply, else 1.
        int UnlockLevel() const;

        SkinId id = SkinId::Abyssinian;
        std::string nameTerm;
        std::string descriptionTerm;
        std::vector<std::string> bonusTerms; ///< One or two bonus lines.
        int unlockLevel = 0;
        int price = 0;            ///< Coins.
        bool isPurchased = false; ///< Configured for the skins owned from the start.
        std::string catMesh;      ///< Model paths in the content folder.
        std::string catMaleMaterial;
        std::string catFemaleMaterial;
        std::string kittenMesh;
        std::string kittenMaleMaterial;
        std::string kittenFemaleMaterial;
    };

    static inline Engine::Event<> currentSkinChangedEvent;
    static inline Engine::Event<> previewSkinChangedEvent;
    static inline Engine::Event<> buySkinEvent;

    static void Describe(Engine::TypeBuilder<SkinManager>& type);

    int CurrentSkinIndex() const { return currentSkinIndex; }
    /// Stores the index and raises currentSkinChangedEvent, changed or not.
    void SetCurrentSkinIndex(int value);
    Skin& CurrentSkin();
    const Skin& CurrentSkin() const;
    int PreviewSkinIndex() const { return previewSkinIndex; }
    void SetPreviewSkinIndex(int value);
    Skin& PreviewSkin();
    /// Sorted by price.
    std::vector<Skin>& Skins() { return skins; }
    const std::vector<Skin>& Skins() const { return skins; }
    bool HaveLevelLimits() const { return haveLevelLimits; }
    void SetHaveLevelLimits(bool value) { haveLevelLimits = value; }

    /// Charges the price when the coins cover it, marks the skin owned and saves at once. It does not
    /// look at ownership or the unlock level: the skins window offers only what may be bought.
    void BuySkin(Skin& skin);

    float AbyssinianThirstAndSatietyBonus() const { return abyssinianThirstAndsatietyBonus; }
    float AbyssinianMoveSpeedBonus() const { return abyssinianMoveSpeedBonus; }
    float AlienMaxHealthBonus() const { return alienMaxHealthBonus; }
    float AlienHitPowerBonus() const { return alienHitPowerBonus; }
    float BengalHitPowerBonus() const { return bengalHitPowerBonus; }
    float BengalMoveSpeedBonus() const { return bengalMoveSpeedBonus; }
    float BombayStealthHitPowerBonus() const { return bombayStealthHitPowerBonus; }
    float BombayStealthMoveSpeedBonus() const { return bombayStealthMoveSpeedBonus; }
    float BurmillaHealthByFamilyCountBonus() const { return burmillaHealthByFamilyCountBonus; }
    int BurmillaFarmResidentCoinsMultBonus() const { return burmillaFarmResidentCoinsMultBonus; }
    float EgyptianMoveSpeedBonus() const { return egyptianMoveSpeedBonus; }
    float EgyptianJumpPowerBonus() const { return egyptianJumpPowerBonus; }
    float EgyptianDrinkSpeedBonus() const { return egyptianDrinkSpeedBonus; }
    float PixibobEatingSpeedBonus() const { return pixibobEatingSpeedBonus; }
    /// A fraction: the percent / 100.
    float PixibobEnemyHealthPerc() const { return pixibobEnemyHealthPerc / 100.0f; }
    float RussianMaxHealthBonus() const { return russianMaxHealthBonus; }
    float RussianFarmResidentExpBonus() const { return russianFarmResidentExpBonus; }
    int SiameseCoinIncBonus() const { return siameseCoinIncBonus; }
    /// A fraction: the percent / 100.
    float SiameseHealthPart() const { return siameseHealthPerc / 100.0f; }
    float SiameseHitPowerBonus() const { return siameseHitPowerBonus; }
    float MainecoonMaxHealthBonus() const { return mainecoonMaxHealthBonus; }
    int MainecoonCoinsFromMiniBossBonus() const { return mainecoonCoinsFromMiniBossBonus; }
    int ScottishHitCountsPerCoinDropBonus() const { return scottishHitCountsPerCoinDropBonus; }
    float ScottishCoinsPickDistanceBonus() const { return scottishCoinsPickDistanceBonus; }

    /// Refills the saved ownership from the skins, before every save.
    void OnSaveStart();
    /// Applies the saved ownership, after a load.
    void OnLoadEnd();

protected:
    void OnInit() override;

private:
    /// A saved index may come from an edited file: outside the list it falls back to the first skin.
    void BoundIndices();
    /// Every skin lookup needs at least one skin.
    void RequireSkins() const;
    /// Sorts by price and returns the new place of the skin that stood at position.
    int SortSkins(int position);

    int currentSkinIndex = 0; ///< Into skins as sorted by price.
    int newCurrentSkinIndex = 0;
    int previewSkinIndex = 0;
    std::vector<std::pair<SkinId, bool>> skinsPurchaseState;
    std::vector<Skin> skins;
    bool haveLevelLimits = true;

    float abyssinianThirstAndsatietyBonus = 20;
    float abyssinianMoveSpeedBonus = 10;
    float alienMaxHealthBonus = 100;
    float alienHitPowerBonus = 100;
    float bengalHitPowerBonus = 25;
    float bengalMoveSpeedBonus = 70;
    float bombayStealthHitPowerBonus = 30;
    float bombayStealthMoveSpeedBonus = 20;
    float burmillaHealthByFamilyCountBonus = 8;
    int burmillaFarmResidentCoinsMultBonus = 2;
    float egyptianMoveSpeedBonus = 25;
    float egyptianJumpPowerBonus = 25; ///< Units per second, not percent.
    float egyptianDrinkSpeedBonus = 50;
    float pixibobEatingSpeedBonus = 50;
    float pixibobEnemyHealthPerc = 30;
    float russianMaxHealthBonus = 20;
    float russianFarmResidentExpBonus = 200;
    int siameseCoinIncBonus = 3;
    float siameseHealthPerc = 70;
    float siameseHitPowerBonus = 15;
    float mainecoonMaxHealthBonus = 25;
    int mainecoonCoinsFromMiniBossBonus = 25;
    int scottishHitCountsPerCoinDropBonus = 20;
    float scottishCoinsPickDistanceBonus = 3;
};
