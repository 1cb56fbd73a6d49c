/*
 * Checks which command requests the player accepts while a long command runs, and that it starts
 * nothing while dead or falling. A stub with a chosen id stands in for eating, drinking or
 * sleeping and stays current until something cancels it, while the player's own commands are
 * requested against it. The fixture lists every start and end event, and the tests read those
 * lists together with the stub's cancel count and the player's current command.
 */
#include <string>
#include <vector>

#include "Engine/Scene/Find.h"
#include "Tests/Game/Gameplay/PlayerFixture.h"

namespace {

/// A long-running command that runs until told otherwise.
class LongCommand final : public CommandBase {
public:
    explicit LongCommand(::CommandId id_)
        : id(id_)
    {
    }
    ::CommandId CommandId() const override { return id; }
    // Raises the flag and does nothing else, so the command counts as running until a cancel ends
    // it.
    void Execute() override { isExecuting = true; }
    int cancels = 0;
    void Cancel() override
    {
        // The count tells one cancel from several, which the executing flag alone can't show.
        ++cancels;
        CommandBase::Cancel();
    }

private:
    ::CommandId id;
};

class CommandGateTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        // Has to come first, since player is dereferenced right after it.
        PlayerFixture::SetUp();
        player->startCommandEvent.Add(nullptr, [this](CommandBase* command) { started.push_back(command); });
        player->endCommandEvent.Add(nullptr, [this](CommandBase* command) { ended.push_back(command); });
    }

    // Events in order of arrival; a command reported twice is listed twice.
    std::vector<CommandBase*> started;
    std::vector<CommandBase*> ended;
};

TEST_F(CommandGateTest, ARequestDuringALongCommandRunsWhenItsMaskHoldsItOrItMayRunBeside)
{
    struct Case {
        const char* requested;
        ::CommandId running;
        // Separate from cancels because a request can run beside the long command: familyEat
        // during Eat runs and cancels nothing.
        bool runs;
        bool cancels;
    };
    const std::vector<Case> cases {
        {"jump", ::CommandId::Eat, true, true},
        {"jump", ::CommandId::Drink, true, true},
        {"jump", ::CommandId::Sleep, false, false},
        {"pick", ::CommandId::Drink, true, true},
        {"attack", ::CommandId::Eat, true, true},
        {"invisibility", ::CommandId::Drink, true, true},
        {"invisibility", ::CommandId::Sleep, false, false},
        {"drop", ::CommandId::Eat, false, false},
        {"eat", ::CommandId::Drink, false, false},
        {"sleep", ::CommandId::Eat, false, false},
        {"familyEat", ::CommandId::Eat, true, false},
        {"familyEat", ::CommandId::Sleep, true, false},
    };
    for (const Case& c : cases) {
        CommandBase* requested = nullptr;
        const std::string name = c.requested;
        if (name == "jump")
            requested = &player->JumpCommand();
        else if (name == "pick")
            requested = &player->PickCommand();
        else if (name == "attack")
            requested = &player->AttackCommand();
        else if (name == "invisibility")
            requested = &player->InvisibilityCommand();
        else if (name == "drop")
            requested = &player->DropCommand();
        else if (name == "eat")
            requested = &player->EatCommand();
        else if (name == "sleep")
            requested = &player->SleepCommand();
        else
            requested = &player->FamilyEat();
        // A fresh stub for each case starts with zero cancels. It lives on the stack, so the
        // player must have let go of it before the iteration ends.
        LongCommand running(c.running);
        player->TryExecuteCommand(running);
        ASSERT_EQ(player->CurCommand(), &running);
        // Drops the stub's own start event, so an entry found below can only come from the
        // request.
        started.clear();
        ended.clear();

        player->TryExecuteCommand(*requested);
        const std::string where = name + " during " + std::to_string(static_cast<int>(c.running));
        // A refused request leaves the list empty, so the emptiness check must precede back().
        EXPECT_EQ(!started.empty() && started.back() == requested, c.runs) << where;
        EXPECT_EQ(running.cancels, c.cancels ? 1 : 0) << where;
        EXPECT_EQ(running.IsExecuting(), !c.cancels) << where;
        EXPECT_EQ(player->CurCommand(), &running) << where << ": a short command never becomes current";

        // For a case that already cancelled the stub this is a second cancel, so the count has to
        // be checked before it.
        running.Cancel();
        Frames(1);
        EXPECT_EQ(player->CurCommand(), nullptr) << where;
        // A jump of this case lands before the next.
        for (int i = 0; i < 120 && Movement().IsFalling(); ++i)
            Frames(1);
    }
}

TEST_F(CommandGateTest, ACancelledCommandIsReportedEndedAtTheCancelAndAgainInTheNextFrame)
{
    LongCommand eating(::CommandId::Eat);
    player->TryExecuteCommand(eating);
    player->TryExecuteCommand(eating);
    EXPECT_EQ(started.size(), 1u) << "the running command is not started again";

    player->TryExecuteCommand(player->JumpCommand());
    // No frame has run since the jump was requested, so this first report comes from the cancel
    // itself.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], &eating);
    EXPECT_EQ(player->CurCommand(), &eating);
    Frames(1);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1], &eating);
    EXPECT_EQ(player->CurCommand(), nullptr);
}

TEST_F(CommandGateTest, AHitCancelsTheLongCommandButHungerDoesNot)
{
    LongCommand eating(::CommandId::Eat);
    player->TryExecuteCommand(eating);
    // The same 5 points are taken twice: as plain loss they leave the meal alone, as an enemy's
    // hit they cancel it, so the amount is not what decides.
    player->PlayerCombat()->LoseHealth(5);
    EXPECT_TRUE(eating.IsExecuting());
    player->PlayerCombat()->TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 5, {});
    EXPECT_FALSE(eating.IsExecuting());
    EXPECT_EQ(eating.cancels, 1);
}

TEST_F(CommandGateTest, NothingRunsWhileTheCatIsDeadOrFalling)
{
    LongCommand eating(::CommandId::Eat);
    player->PlayerCombat()->LoseHealth(1000);
    ASSERT_EQ(player->PlayerCombat()->CurLifeState(), ActorCombat::LifeState::Dying);
    player->TryExecuteCommand(eating);
    EXPECT_TRUE(started.empty());

    // Revived first, so that falling and not death is what refuses the commands from here on.
    player->PlayerCombat()->Respawn();
    Movement().Teleport({0, 60, 0}, Engine::Quaternion::Identity());
    Frames(2);
    ASSERT_TRUE(Movement().IsFalling());
    player->TryExecuteCommand(eating);
    player->TryExecuteCommand(player->DropCommand());
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(eating.IsExecuting());
}

} // namespace
