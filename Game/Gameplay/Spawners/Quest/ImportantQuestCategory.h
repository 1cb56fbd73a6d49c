#pragma once

#include "Game/Gameplay/Spawners/Quest/QuestCategory.h"

/// The category asked before every other: the first of its quests, in order, that can start.
class ImportantQuestCategory final : public QuestCategory {
public:
    static void Describe(Engine::TypeBuilder<ImportantQuestCategory>& type) { type.Base<QuestCategory>(); }

    Engine::Ref<Quest> SelectQuest() override;

protected:
    void OnInit() override { }
};
