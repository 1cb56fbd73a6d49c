#pragma once

#include <memory>
#include <optional>
#include <set>

#include "Engine/Services/AdvertService.h"
#include "Engine/Services/ServiceMode.h"

namespace Engine {

/// Adverts as a neutral card: it covers the screen for three seconds of real time and then
/// completes; a "video" card can be skipped. Offline and failing, every request fails.
class LocalAdvertService final : public AdvertService {
public:
    static constexpr double cardSeconds = 3;                        ///< How long a card shows.
    static constexpr std::string_view skippablePlacement = "video"; ///< The one card with a skip button.

    /// What the canvas draws while a card shows.
    struct Card {
        std::string placement;
        double elapsed = 0; ///< Real seconds shown so far.
        bool skippable = false;
        AdvertShowCallbacks callbacks;
    };

    explicit LocalAdvertService(ServiceMode mode);

    void Initialize(const std::string& gameId, bool testMode, AdvertInitCallbacks callbacks) override;
    void Load(const std::string& placement, AdvertLoadCallbacks callbacks) override;
    void Show(const std::string& placement, AdvertShowCallbacks callbacks) override;
    bool IsShowing() const override { return card.has_value(); }
    void Update(double realSeconds) override;

    const Card* ShowingCard() const { return card ? &*card : nullptr; }
    /// The player skips the card; only a skippable one ends.
    void Skip();
    /// The player taps the card.
    void Click();

private:
    void Finish(AdvertCompletion completion);
    /// Posts `answer` unless this service is gone by then.
    void Later(std::function<void()> answer);
    /// The error every request gets in a mode without adverts.
    AdvertError ModeError() const;

    ServiceMode mode;
    bool initRequested = false;
    std::set<std::string> loaded; ///< Placements with an advert ready.
    std::optional<Card> card;
    std::shared_ptr<int> alive = std::make_shared<int>();
};

} // namespace Engine
