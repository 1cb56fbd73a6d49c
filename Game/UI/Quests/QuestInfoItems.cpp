/*
 * Fills the texts and pictures that describe a running quest. QuestInfoItem listens to the quest
 * events and passes a start or progress event on only when the quest's class name matches the
 * questType of the goal panel found near the item. Derived items find their component in
 * Initialize and write to it in OnQuestStart or OnQuestUpdateProgress. A quest already running at
 * set-up is picked up through the QuestSpawner.
 */
#include "Game/UI/Quests/QuestInfoItems.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingQuest.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/UI/Quests/QuestPanel.h"

namespace {

// Setting the name is skipped when the image already shows that sprite, so repeated calls cost
// only a comparison.
void ShowSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite)
{
    if (image && image->SpriteName() != sprite)
        image->SetSpriteName(sprite);
}

} // namespace

void QuestInfoItem::Describe(Engine::TypeBuilder<QuestInfoItem>& type)
{
    type.Property("IsInitialized", &QuestInfoItem::IsInitialized, nullptr);
}

// Searches the children of each ancestor in turn, nearest first, so the panel may be beside the
// item's branch and not just above it. A panel once found is kept; a failed search is not
// remembered and runs again at the next call.
Engine::Ref<QuestGoalPanel> QuestInfoItem::GoalPanel()
{
    if (_questGoalPanel)
        return _questGoalPanel;
    for (const Engine::Transform* node = Transform().Parent(); node; node = node->Parent())
        if (Engine::Ref<QuestGoalPanel> panel = node->Object().GetComponentInChildren<QuestGoalPanel>(true)) {
            _questGoalPanel = panel;
            break;
        }
    return _questGoalPanel;
}

// Without a goal panel no quest matches, and the item ignores quest events.
bool QuestInfoItem::IsTargetQuest(const Quest& quest)
{
    const Engine::Ref<QuestGoalPanel> panel = GoalPanel();
    return panel && QuestGoalPanel::QuestClassName(quest) == panel->questType;
}

void QuestInfoItem::OnInitializeUI()
{
    // Initialize comes first because the handlers write to the components it finds. The direct
    // call below serves a spawner that already exists; the subscription after it serves one that
    // is initialised later.
    Initialize();
    isInitialized = true;
    Quest::startEvent.Add(this, &QuestInfoItem::OnStart);
    Quest::updateProgressEvent.Add(this, &QuestInfoItem::OnProgress);
    OnQuestSpawnerInitialize();
    QuestSpawner::initializeEvent.Add(this, &QuestInfoItem::OnQuestSpawnerInitialize);
}

void QuestInfoItem::OnDestroy()
{
    Quest::startEvent.Remove(this);
    Quest::updateProgressEvent.Remove(this);
    QuestSpawner::initializeEvent.Remove(this);
}

void QuestInfoItem::OnQuestSpawnerInitialize()
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    if (!spawner)
        return;
    if (const Engine::Ref<Quest> quest = spawner->ActiveQuest(); quest && IsTargetQuest(*quest))
        OnQuestStart(*quest);
}

// Progress follows the start so that items which write only on progress also show the new quest
// from the beginning.
void QuestInfoItem::OnStart(Quest& quest)
{
    if (!IsTargetQuest(quest))
        return;
    OnQuestStart(quest);
    OnQuestUpdateProgress(quest);
}

void QuestInfoItem::OnProgress(Quest& quest)
{
    if (IsTargetQuest(quest))
        OnQuestUpdateProgress(quest);
}

// Archetype.

void QuestInfoArchetype::Initialize() { archetypeImage = GetComponent<Engine::Image>(); }

// For a quest of another kind the cast gives null and the picture stays as it was.
void QuestInfoArchetype::OnQuestStart(Quest& quest)
{
    if (const auto* hunting = dynamic_cast<const HuntingQuest*>(&quest))
        ShowSprite(archetypeImage, UIManager::Instance()->GetArchetypeSprite(hunting->ArchetypeName()));
}

// Child cost.

void QuestInfoChildCost::Initialize() { childCostText = GetComponent<Engine::Text>(); }

// The cost is read when the quest starts, and later changes to it are not followed here.
void QuestInfoChildCost::OnQuestStart(Quest&)
{
    if (childCostText)
        childCostText->SetText(std::to_string(FamilyManager::Instance()->ChildCost()));
}

// Child role.

void QuestInfoChildRole::Describe(Engine::TypeBuilder<QuestInfoChildRole>& type)
{
    type.Base<QuestInfoItem>();
    type.Property("isCurRole", &QuestInfoChildRole::IsCurRole, nullptr);
}

// Among the active siblings with this component, the first stands for the child's present role and
// the rest for the next stage. With children A (inactive), B and C, B gets the present role and C
// the next. Each sibling repeats the assignment for the whole group, so the order in which they
// are set up doesn't matter while the same ones are active.
void QuestInfoChildRole::Initialize()
{
    childRoleImage = GetComponent<Engine::Image>();
    const Engine::Transform* parent = Transform().Parent();
    if (!parent)
        return;
    std::vector<Engine::Ref<QuestInfoChildRole>> siblings;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::Object& sibling = parent->GetChild(i).Object();
        if (!sibling.ActiveSelf())
            continue;
        if (Engine::Ref<QuestInfoChildRole> role = sibling.GetComponent<QuestInfoChildRole>())
            siblings.push_back(role);
    }
    for (std::size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->isCurRole = i == 0;
}

// Without a growing child the picture is left alone. The gender comes from the same child in both
// cases; only the role differs.
void QuestInfoChildRole::ShowRole()
{
    const FamilyManager& family = *FamilyManager::Instance();
    const std::shared_ptr<FamilyManager::FamilyMemberData> child = family.GrowingChild();
    if (!child)
        return;
    const FamilyManager::FamilyMemberRole role = isCurRole ? child->role : family.GrowingChildNextStage();
    ShowSprite(childRoleImage, UIManager::Instance()->GetRoleSprite(role, child->genderType));
}

// Farm resident.

void QuestInfoFarmResident::Initialize() { farmResidentNeedImage = GetComponent<Engine::Image>(); }

// The image field is called farmResidentNeedImage, but it receives the resident's own sprite; the
// sprite of the need is set by QuestInfoNeed.
void QuestInfoFarmResident::OnQuestStart(Quest& quest)
{
    if (const auto* help = dynamic_cast<const HelpFarmResidentQuest*>(&quest))
        ShowSprite(farmResidentNeedImage, UIManager::Instance()->GetFarmResidentSprite(help->FarmResidentId()));
}

// Need.

void QuestInfoNeed::Initialize() { farmResidentImage = GetComponent<Engine::Image>(); }

void QuestInfoNeed::OnQuestStart(Quest& quest)
{
    const auto* help = dynamic_cast<const HelpFarmResidentQuest*>(&quest);
    if (!help)
        return;
    const std::shared_ptr<FarmResidentManager::FarmResidentData> resident
        = FarmResidentManager::Instance()->FindFarmResidentData(help->FarmResidentId());
    // The need is read from the resident's record, so a resident without one leaves the picture
    // unchanged.
    if (resident)
        ShowSprite(farmResidentImage, UIManager::Instance()->GetFarmResidentNeedSprite(resident->curNeed));
}

// Progress.

void QuestInfoProgress::Initialize() { progressText = GetComponent<Engine::Text>(); }

void QuestInfoProgress::OnQuestStart(Quest& quest)
{
    // Forgetting the last number forces a write, even if the new quest starts at the same progress
    // as the old one; its maximum may differ.
    prevProgress = notInitializedProgress;
    OnQuestUpdateProgress(quest);
}

void QuestInfoProgress::OnQuestUpdateProgress(Quest& quest)
{
    // Fractions are cut off, so the text is rewritten only when the whole number changes: going
    // from 3.2 to 3.9 writes nothing, and reaching 4 of 10 writes "4/10".
    const int progress = static_cast<int>(quest.CurProgress());
    if (progress == prevProgress)
        return;
    prevProgress = progress;
    if (progressText)
        progressText->SetText(Engine::Format("{0}/{1}", progress, static_cast<int>(quest.MaxProgress())));
}

void QuestInfoProgress::OnEnable()
{
    // The item can be enabled before set-up, when Initialize has not yet looked for the text.
    if (!IsInitialized())
        return;
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    if (const Engine::Ref<Quest> quest = spawner ? spawner->ActiveQuest() : Engine::Ref<Quest> {})
        OnQuestUpdateProgress(*quest);
}

// Vegetable.

void QuestInfoVegetable::Initialize() { vegetableImage = GetComponent<Engine::Image>(); }

// The picture doesn't depend on the quest: any quest accepted by the goal panel shows the shovel
// icon.
void QuestInfoVegetable::OnQuestStart(Quest&) { ShowSprite(vegetableImage, UIManager::Instance()->ShovelIcon()); }
