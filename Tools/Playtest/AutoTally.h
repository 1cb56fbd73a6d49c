#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Subscriber.h"

class ActorCombat;
class Quest;

/// What an automatic journey achieved, counted from the game's own news and saved state from the
/// moment it starts. Reads only; it changes nothing in the game.
class AutoTally : public Engine::Subscriber {
public:
    AutoTally();
    ~AutoTally() override;
    AutoTally(const AutoTally&) = delete;
    AutoTally& operator=(const AutoTally&) = delete;

    /// Follows the values that have no news of their own; called once a frame with the journey's time.
    void Poll(double seconds);
    /// One line of JSON on the journey so far.
    std::string Json() const;

    int Quests() const { return quests; }
    int Kills() const { return kills; }
    int Deaths() const;
    const std::set<int>& ResidentsHelped() const { return residentsHelped; }
    /// Seconds the running quest has run, or 0.
    double RunningQuestSeconds() const;

private:
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    void OnQuestStart(Quest& quest);
    void OnQuestEnd(Quest& quest, bool completed);

    double now = 0;
    int quests = 0;
    int kills = 0;
    int miniBosses = 0;
    int bosses = 0;
    int sleeps = 0;
    int planted = 0;
    int superBonuses = 0;
    int skins = 0;
    int deathsAtStart = 0;
    int clewsAtStart = 0;
    int clews = 0;
    std::set<int> residentsHelped;
    std::vector<int> helpProgress; ///< Each resident's last seen help count.
    std::vector<bool> bonusActive; ///< Each super bonus's last seen state.
    double questStarted = -1;      ///< When the running quest began; -1 when none runs.
    double longestQuest = 0;       ///< Seconds.
};
