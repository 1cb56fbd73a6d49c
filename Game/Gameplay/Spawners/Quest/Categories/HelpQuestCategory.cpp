/*
 * Picks a help quest by comparing how far the farm residents' needs are met, and remembers the
 * quest completed last. The memory is held twice, as a reference for SelectQuest and as a name in
 * the save record, from which ReadSaveData restores the reference. OnInit reads the record before
 * it starts listening for completions.
 */
#include "Game/Gameplay/Spawners/Quest/Categories/HelpQuestCategory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/System/Managers/FarmResidentManager.h"

void HelpQuestCategory::Describe(Engine::TypeBuilder<HelpQuestCategory>& type)
{
    type.Base<StandartQuestCategory>();
    type.Field("lastCompletedQuest", &HelpQuestCategory::lastCompletedQuest);
}

std::shared_ptr<HelpQuestCategory::SaveData> HelpQuestCategory::MySaveData()
{
    return std::dynamic_pointer_cast<SaveData>(QuestCategory::MySaveData());
}

std::shared_ptr<QuestCategory::SaveData> HelpQuestCategory::CreateSaveData() { return NewSaveData<SaveData>(); }

bool HelpQuestCategory::IsOwnSaveData(const QuestCategory::SaveData& record) const
{
    return dynamic_cast<const SaveData*>(&record) != nullptr;
}

void HelpQuestCategory::OnInit()
{
    ReadSaveData();
    Quest::completeEvent.Add(this, &HelpQuestCategory::OnCompleteQuest);
}

void HelpQuestCategory::ReadSaveData()
{
    lastCompletedQuest = nullptr;
    if (CategoryQuests().empty())
        return;
    // The record holds only a name, so the quest has to be found again among the category's own.
    lastCompletedQuest = CategoryQuestNamed(MySaveData()->lastCompletedQuestName).As<HelpFarmResidentQuest>();
}

void HelpQuestCategory::OnCompleteQuest(Quest& quest)
{
    // Completions from other categories arrive here too and must not replace the remembered quest.
    if (!Contains(quest))
        return;
    lastCompletedQuest = Engine::Ref<HelpFarmResidentQuest>(dynamic_cast<HelpFarmResidentQuest*>(&quest));
    MySaveData()->lastCompletedQuestName = quest.Name();
}

Engine::Ref<Quest> HelpQuestCategory::SelectQuest()
{
    std::vector<Engine::Ref<HelpFarmResidentQuest>> candidates;
    for (const Engine::Ref<Quest>& quest : CategoryQuests())
        if (auto help = quest.As<HelpFarmResidentQuest>(); help && help->CanStart())
            candidates.push_back(help);
    // A single startable quest is offered at once, even if it was the last one completed or its
    // resident is not among the least satisfied.
    if (candidates.size() == 1)
        return candidates.front();

    // A resident whose current need is incomplete has part 0, a satisfied one part 1: only the
    // least satisfied residents stay.
    std::vector<std::pair<FarmResidentId, float>> parts;
    for (const auto& data : FarmResidentManager::Instance()->FarmResidentsData()) {
        // A maximum of zero counts as part 0, which also avoids the division by zero. Otherwise
        // the fraction is cut off: 3 of 5 gives 0, 5 of 5 gives 1.
        const int part = data->needProgressMaximum == 0 ? 0 : data->needProgressCurrent / data->needProgressMaximum;
        parts.emplace_back(data->farmResidentId, static_cast<float>(part));
    }
    if (!parts.empty()) {
        float least = parts.front().second;
        for (const auto& entry : parts)
            least = std::min(least, entry.second);
        // With parts 0, 1 and 0 the second resident is dropped; when all are equal, everyone
        // stays.
        std::erase_if(parts, [least](const auto& entry) { return entry.second > least; });
    }

    // One least satisfied resident leaves no choice, so its quest is offered even right after
    // being completed, or nothing if that quest cannot start.
    if (parts.size() < 2) {
        if (parts.empty())
            return nullptr;
        for (const auto& candidate : candidates)
            if (candidate->FarmResidentId() == parts.front().first)
                return candidate;
        return nullptr;
    }
    // From here on at least two residents tie, so the last completed quest can be left out before
    // the rest are matched to them.
    std::erase_if(candidates, [this](const auto& candidate) { return candidate == lastCompletedQuest; });
    std::erase_if(candidates, [&parts](const auto& candidate) {
        return std::none_of(parts.begin(), parts.end(),
            [&candidate](const auto& entry) { return entry.first == candidate->FarmResidentId(); });
    });
    return IEnumerableExt::Random(candidates);
}
