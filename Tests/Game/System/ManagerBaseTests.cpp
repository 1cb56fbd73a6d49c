/*
 * Checks that a manager requested before its own enable is initialised once, at that request. Two
 * small manager types record their set-up: that of First asks for both instances, so the counters
 * show how often each set-up ran and whether First could already be found during its own. The last
 * test covers the opposite case, a request with no object to answer it.
 */
#include "Engine/Navigation/NavMesh.h"
#include "Tests/Game/System/GameFixture.h"

namespace {

class Second;

/// Asks for itself and for Second in its set-up.
class First final : public ManagerBase<First> {
public:
    int inits = 0;
    bool sawSelf = false;

private:
    void OnInit() override;
};

class Second final : public ManagerBase<Second> {
public:
    int inits = 0;

private:
    void OnInit() override { ++inits; }
};

// Defined below Second because the call to Second::Instance() needs the complete class.
void First::OnInit()
{
    ++inits;
    sawSelf = Instance().Get() == this;
    Second::Instance();
}

class ManagerBaseTest : public GameFixture { };

TEST_F(ManagerBaseTest, AManagerAskedForEarlyInitialisesOnceAtThatRequest)
{
    world.emplace(clock);
    world->Scenes().CreateScene("Menu");
    Engine::Ref<Engine::Object> host = Engine::Object::Create("Managers");
    // Nothing is enabled until all three children exist, so the set-up of First finds a Second to
    // ask for.
    host->SetActive(false);
    host->AddComponent<Managers>();
    Engine::Ref<First> first = Engine::Object::Create("First", &host->Transform())->AddComponent<First>();
    Engine::Ref<Second> second = Engine::Object::Create("Second", &host->Transform())->AddComponent<Second>();
    Engine::Ref<Second> extra = Engine::Object::Create("Extra", &host->Transform())->AddComponent<Second>();
    host->SetActive(true);
    Frames(2);
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(first->sawSelf);
    EXPECT_EQ(second->inits, 1) << "its own enable and start do nothing more";
    EXPECT_EQ(extra->inits, 0) << "a second object of a type is never initialised";
    EXPECT_EQ(Second::Instance().Get(), second.Get());
    EXPECT_EQ(Managers::Instance()->PBILimitLevel(), 100);
    EXPECT_FLOAT_EQ(Engine::NavMesh::AvoidancePredictionTime(), 0.3f);
}

TEST_F(ManagerBaseTest, WithoutAnActiveObjectTheRequestFails)
{
    world.emplace(clock);
    EXPECT_FALSE(Second::Instance());
    EXPECT_THROW(Second::Instance()->inits, Engine::NullReferenceError);
    EXPECT_FALSE(Managers::Instance());
}

} // namespace
