#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/ValueCodec.h"
#include "Engine/Device/Device.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/UI/WorldPanels/ExternalPanels.h"
#include "Game/UI/WorldPanels/InfoPanels.h"
#include "Tests/Game/Gameplay/Family/FamilyFixture.h"

// The child panels over the cat's real children: one panel per growing child, however often a
// child is announced, and the demand it shows until the child grows up.

namespace {

using Engine::Object;
using Engine::Ref;

template<class C, class V> void SetField(C& component, std::string_view name, const V& value)
{
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(name, &component, &declaring);
    ASSERT_NE(field, nullptr) << name;
    field->set(declaring, Engine::ValueCodec<V>::Write(value));
}

class ChildPanelFixture : public FamilyFixture {
protected:
    void SetUp() override
    {
        FamilyFixture::SetUp();
        Engine::Device::SetScreen(1920, 1080, 160);
        // The world panels measure from the player camera, set far behind the cat and looking
        // along +z, so the whole family stands near the middle of the view.
        Ref<Object> cameraObject = Object::Create("PlayerCamera");
        cameraObject->Transform().SetPosition(Cat().Position() + Engine::Vector3(0, 2, -60));
        Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
        SetField(*cameraObject->AddComponent<PlayerCamera>(), "camera", camera);
    }

    /// An inactive child panel template with its switch, a content child and the three views.
    static Ref<Object> ChildPanelTemplate()
    {
        Ref<Object> root = Object::Create("ChildPanel");
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        Ref<Object> content = Object::Create("Content", &root->Transform());
        content->AddComponent<Engine::RectTransform>();
        Ref<ChildDemandPanel> kind = root->AddComponent<ChildDemandPanel>();
        Ref<ProcessingSwitch> panelSwitch = root->AddComponent<ProcessingSwitch>();
        panelSwitch->manualControl = true;
        SetField(*panelSwitch, "useScaling", false);
        SetField(*panelSwitch, "switchableObjs", std::vector<Ref<Object>> {content});
        SetField(*kind, "eatDemandPanel", Object::Create("Eat", &root->Transform()));
        SetField(*kind, "huntDemandPanel", Object::Create("Hunt", &root->Transform()));
        SetField(*kind, "backgroundObj", Object::Create("Background", &root->Transform()));
        return root;
    }

    static Ref<ExternalPanels> Panels()
    {
        Ref<Object> object = Object::Create("WorldPanels");
        object->AddComponent<Engine::RectTransform>();
        Ref<ExternalPanels> manager = object->AddComponent<ExternalPanels>();
        manager->familyMemberPanelsData.panelTemplate = ChildPanelTemplate();
        manager->OnInitializeUI();
        return manager;
    }

    static Ref<ChildDemandPanel> PanelOf(const ExternalPanels& manager, const FamilyMemberController& member)
    {
        for (const auto& panel : manager.AllActivePanels())
            if (const Ref<ChildDemandPanel> child = panel->worldRelativePanel.As<ChildDemandPanel>();
                child && child->FamilyMemberController().Get() == &member)
                return child;
        return {};
    }
};

} // namespace

// Children announced again after each teleport of the cat keep their one target and panel; a
// grown child is never tracked; the nearer panel is drawn over the farther one.
TEST_F(ChildPanelFixture, ChildrenGetOnePanelEachDrawnNearestOnTop)
{
    FamilyMemberController& first = AddMember(Role::FirstStageChild);
    const Ref<ExternalPanels> manager = Panels();
    FamilyMemberController& second = AddMember(Role::SecondStageChild);
    AddMember(Role::ThirdStageChild);
    // The scene's food has targets of its own; only the two growing children are family targets.
    auto childTargets = [&] {
        return std::count_if(manager->AllTargets().begin(), manager->AllTargets().end(), [](const auto& target) {
            return target->targetGO && target->targetGO->template GetComponent<FamilyMemberController>();
        });
    };
    EXPECT_EQ(childTargets(), 2);
    FamilyMemberController::spawnEvent.Raise(first);
    FamilyMemberController::spawnEvent.Raise(second);
    EXPECT_EQ(childTargets(), 2);

    Frames(20);
    ASSERT_EQ(manager->AllActivePanels().size(), 2u);
    const Ref<ChildDemandPanel> firstPanel = PanelOf(*manager, first);
    const Ref<ChildDemandPanel> secondPanel = PanelOf(*manager, second);
    ASSERT_TRUE(firstPanel && secondPanel);
    // The children stand on mirrored slots, as far from the camera as each other: put the first
    // one well nearer. The order follows each target's measured distance.
    first.Transform().SetPosition(first.Transform().Position() + Engine::Vector3(0, 0, -20));
    manager->UpdateTargets();
    auto distanceOf = [&](const FamilyMemberController& member) {
        for (const auto& target : manager->AllTargets())
            if (target->targetGO.Get() == &member.Object())
                return target->sqrDistance;
        return -1.0f;
    };
    ASSERT_NE(distanceOf(first), distanceOf(second));
    const bool firstNearer = distanceOf(first) < distanceOf(second);
    const int nearIndex = (firstNearer ? firstPanel : secondPanel)->Transform().SiblingIndex();
    const int farIndex = (firstNearer ? secondPanel : firstPanel)->Transform().SiblingIndex();
    EXPECT_GT(nearIndex, farIndex);
    EXPECT_TRUE(errors.empty());
}

// A panel pooled while the game window is hidden gets no disable step; it forgets its child and
// its subscriptions all the same, and serves the child again at the next pass.
TEST_F(ChildPanelFixture, PoolingWhileHiddenForgetsTheTarget)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild);
    const Ref<ExternalPanels> manager = Panels();
    manager->UpdateTargets();
    ASSERT_EQ(manager->AllActivePanels().size(), 1u);
    auto panel = manager->AllActivePanels().front();
    const Ref<ChildDemandPanel> childPanel = panel->worldRelativePanel.As<ChildDemandPanel>();
    ASSERT_EQ(childPanel->FamilyMemberController().Get(), &child);

    manager->Object().SetActive(false);
    manager->PushPanelToPool(*panel, manager->familyMemberPanelsData);
    EXPECT_FALSE(childPanel->FamilyMemberData());
    EXPECT_FALSE(childPanel->FamilyMemberController());
    manager->Object().SetActive(true);

    manager->UpdateTargets();
    ASSERT_EQ(manager->AllActivePanels().size(), 1u);
    EXPECT_EQ(childPanel->FamilyMemberController().Get(), &child);
}

// The eat view for a food, the hunt view for an archetype, nothing without a demand; half
// opacity in combat; the panel leaves when the child reaches the third stage.
TEST_F(ChildPanelFixture, ShowsTheDemandAndLeavesAtTheThirdStage)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild);
    const Ref<ExternalPanels> manager = Panels();
    manager->UpdateTargets();
    ASSERT_EQ(manager->AllActivePanels().size(), 1u);
    const Ref<ChildDemandPanel> panel = PanelOf(*manager, child);
    ASSERT_TRUE(panel);

    struct Case {
        std::string need;
        bool eat, hunt, background;
    };
    for (const Case& c :
        std::vector<Case> {{"Apple", true, false, true}, {"Fox", false, true, true}, {"", false, false, false}}) {
        child.familyMemberData->curNeed = c.need;
        FamilyMemberController::changeNeedEvent.Raise(child);
        EXPECT_EQ(panel->eatDemandPanel->ActiveSelf(), c.eat) << c.need;
        EXPECT_EQ(panel->huntDemandPanel->ActiveSelf(), c.hunt) << c.need;
        EXPECT_EQ(panel->backgroundObj->ActiveSelf(), c.background) << c.need;
    }

    PlayerCombat::changeInCombatStateEvent.Raise(true);
    Frames(2);
    EXPECT_EQ(panel->TargetAlpha(), 0.5f);
    PlayerCombat::changeInCombatStateEvent.Raise(false);

    child.familyMemberData->role = Role::ThirdStageChild;
    FamilyManager::stageUpEvent.Raise(*child.familyMemberData);
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_FALSE(panel->FamilyMemberController());
}
