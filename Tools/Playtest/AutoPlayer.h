#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Tools/Playtest/AutoTally.h"

namespace Engine {
class Object;
} // namespace Engine

class PlayStick;

/// `autoplay MINUTES`: plays as a sensible player would, through the on-screen controls alone. It
/// reads the game's state to decide, never writes it: the joystick walks the cat, the action
/// buttons and the windows' buttons are tapped like a finger would.
///
/// Every half second a small chooser picks the most pressing goal (fight back, sleep, drink, eat,
/// the running quest, the family, the farm residents, the shop, hunting, the garden, coins, a
/// walk); each frame the goal's action walks toward its place along the navigation mesh and, once
/// there, presses its button.
class AutoPlayer {
public:
    /// stepFrame runs one frame of the game; hasQuit tells when the game has ended.
    AutoPlayer(std::function<void()> stepFrame, std::function<bool()> hasQuit, double frameSeconds, std::uint32_t seed);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    /// Plays that many minutes of game time; then the JSON line on what was achieved.
    std::string Play(double minutes);

private:
    /// Something to do: a place to be at and a control to press there.
    struct Goal {
        std::string what;                     ///< Shown in the log when it changes.
        Engine::Object* about = nullptr;      ///< Given up on for a while when it cannot be reached.
        std::optional<Engine::Vector3> where; ///< None: pressed where the cat stands.
        float reach = 2;
        std::string button; ///< A TARGET on the interface, or empty.
        bool hold = false;  ///< Held down while there (the attack), not tapped.
    };

    using Chooser = std::optional<Goal> (AutoPlayer::*)();

    void Frame();
    /// Taps the way out of, or through, whatever window is over the game; true when one was.
    bool HandleWindow();
    Goal Choose();

    // The choosers, most pressing first.
    std::optional<Goal> FightBack();
    std::optional<Goal> Sleep();
    std::optional<Goal> Drink();
    std::optional<Goal> Eat();
    std::optional<Goal> BossTrip();
    std::optional<Goal> FollowQuest();
    std::optional<Goal> FeedFamily();
    std::optional<Goal> GrowFamily();
    std::optional<Goal> HelpResident();
    std::optional<Goal> Plant();
    std::optional<Goal> Shop();
    std::optional<Goal> Hunt();
    std::optional<Goal> GatherCoins();
    std::optional<Goal> Walk();

    // Goals the choosers share.
    /// Enemies and food further off are left for later.
    static constexpr float huntRange = 150;

    /// The nearest wanted enemy within range.
    std::optional<Goal> HuntFor(
        const std::function<bool(class EnemyController&)>& wanted, const std::string& what, float range = huntRange);
    std::optional<Goal> FoodGoal(
        const std::function<bool(class Food&)>& wanted, const std::string& button, const std::string& what);
    /// Food for the resident's need within range, or the hunt that makes it.
    std::optional<Goal> HelpResidentGoal(class FarmResident& resident, float range = huntRange);
    std::optional<Goal> ClewGoal();
    /// The next bed to plant; asked by the quest, the cat spends more freely.
    std::optional<Goal> PlantBed(bool asked);

    /// One frame of the goal: walk there, or press its button once there.
    void Pursue(const Goal& goal);
    void SteerTo(Engine::Vector3 target);
    void StopSteering();
    void SetAttackHeld(bool down);
    /// A tap on a TARGET on the interface, as a finger would; false when it is hidden or covered.
    bool Tap(const std::string& target);
    bool Avoided(const Engine::Object* object) const;
    double Now() const { return elapsed; }

    std::function<void()> stepFrame;
    std::function<bool()> hasQuit;
    double frameSeconds;
    double elapsed = 0;
    std::mt19937 random;
    AutoTally tally;
    std::unique_ptr<PlayStick> stick;
    bool attackHeld = false;
    double stickFailedAt = -1000;
    Engine::Vector2 attackPoint;

    Goal goal;
    std::string lastWhat;
    double nextChoice = 0;
    double goalSince = 0;   ///< When the goal last changed.
    double busySince = 0;   ///< Since when the cat has been unable to take orders.
    double eatingSince = 0; ///< Since when the cat has been eating or drinking.
    std::string lastWindow; ///< The page over the game, and since when.
    double windowSince = 0;
    double nextPress = 0;     ///< A button is pressed at most this often.
    double pressedAt = -1000; ///< When the goal's button was last pressed.
    // Getting stuck: the best distance to the goal's place and since when it has not improved.
    double bestLeft = 1e9;
    double sinceBest = 0;
    double jumpedAt = -1000;
    double unstickUntil = 0;
    std::map<const Engine::Object*, double> avoidUntil;
    // The path along the navigation mesh, made again now and then.
    std::vector<Engine::Vector3> corners;
    std::size_t corner = 0;
    Engine::Vector3 pathTarget;
    double pathMadeAt = -1000;
    // A walk with no better goal.
    Engine::Vector3 walkTarget;
    double walkUntil = 0;
    bool shopping = false; ///< On the way to the skins window and back.
    int skinToBuy = -1;
    // The water last chosen, kept a while.
    Engine::Vector3 drinkPlace;
    Engine::Object* drinkAbout = nullptr;
    double drinkChoiceUntil = 0;
    const Engine::Object* fetching = nullptr; ///< The food last fetched for a resident.
    double droppedAt = -1000;
    double plantAfter = 0;
    double shopAfter = 0; ///< A visit to the shop at most this often.
    // A journey to the boss's glade: held to until the boss falls, the cat dies or time runs out.
    double bossTripUntil = 0;
    double bossTripAfter = 0; ///< The next journey no sooner than this.
    int deathsAtTrip = 0;
    double familyWaitSince = 0; ///< Near the glade, since when the family has been waited for.
};
