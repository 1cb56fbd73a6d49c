#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

class QuestCategory;

/// One task the quest spawner can hand the player. A quest is idle or in progress; StartQuest
/// moves it into progress, reaching the goal or a cancellation moves it back. A quest is known by
/// its object's name: its texts, the passed start quests and the categories' histories use it.
class Quest : public Engine::Behaviour {
public:
    /// What one run pays. Coins read the Siamese bonus at each reading, not at the start.
    struct QuestReward {
        static void Describe(Engine::TypeBuilder<QuestReward>& type);

        QuestReward() = default;
        QuestReward(float experience_, int coins_)
            : experience(experience_)
            , coins(coins_)
        {
        }

        float Experience() const { return experience; }
        int Coins() const;

        float experience = 0;
        int coins = 0;
    };

    using QuestHandler = void(Quest& quest);

    /// Class-wide: every quest raises the same four lists.
    static inline Engine::Event<Quest&> startEvent;
    static inline Engine::Event<Quest&> updateProgressEvent;
    static inline Engine::Event<Quest&> completeEvent;
    static inline Engine::Event<Quest&> cancelEvent;

    static void Describe(Engine::TypeBuilder<Quest>& type);

    const std::string& Name() const;
    void SetName(std::string value);
    std::string DescriptionTerm() const { return "QuestDescriptions/" + Name(); }
    std::string NameTerm() const { return "QuestNames/" + Name(); }
    /// The first category on this object or its parents, looked up once.
    Engine::Ref<QuestCategory> Category();

    float CurProgress() const { return curProgress; }
    /// Clamped to 0..MaxProgress; while in progress it is announced and completes at the goal.
    void SetCurProgress(float value);
    float MaxProgress() const { return maxProgress; }
    void SetMaxProgress(float value) { maxProgress = value; }
    bool IsInProgress() const { return isInProgress; }
    void SetIsInProgress(bool value) { isInProgress = value; }

    /// False, changing nothing, when the quest runs already or cannot start now.
    bool StartQuest();
    void CancelQuest();
    void CompleteQuest();

    virtual bool CanStart() = 0;
    virtual float CalculateMaxProgress() = 0;
    virtual QuestReward CalculateReward(float baseExperience, int baseCoins);

    QuestReward Reward; ///< Made at the start; readable after the end until the next start.

protected:
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;

private:
    void End(Engine::Event<Quest&>& endEvent);

    Engine::Ref<QuestCategory> _category;
    float curProgress = 0;
    float maxProgress = 0;
    float experience = 50;
    int coins = 20;
    bool isInProgress = false;
};
