/*
 * Plays the game unattended, through the same pointer input a finger would give. Play repeats
 * Frame until the time is up; Frame first clears adverts and windows, waits while the cat is dead,
 * asleep or eating, and otherwise asks Choose for a goal about twice a second and hands it to
 * Pursue, which walks, jumps, presses or attacks. Choosers look at the live game and return a goal
 * or nothing. They share avoidUntil, which keeps targets that failed out of the choice for a
 * while. Time is counted in elapsed, so code that steps a frame during play also has to add
 * frameSeconds to it.
 */
#include "Tools/Playtest/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/CollectCoinQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/CureQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/EducateChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/FeedFamilyQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/FindClewQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/GetSpouseQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingMiniBossQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/MakeChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/PlantVegetableQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/QuenchThirstQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/SceneController.h"
#include "Game/UI/Common/Window.h"
#include "Game/UI/Windows/SkinsWindow.h"
#include "Tools/Playtest/PlayRunner.h"
#include "Tools/Playtest/PlayStick.h"

namespace {

constexpr double choiceSeconds = 0.5;    ///< How often the goal is chosen again.
constexpr double pressSeconds = 0.7;     ///< The least time between two presses of a button.
constexpr double stuckSeconds = 4;       ///< No ground gained for this long: a jump, then give up.
constexpr double avoidSeconds = 90;      ///< How long an unreachable goal is left alone.
constexpr double goalSeconds = 120;      ///< The longest one goal may hold the cat.
constexpr int touchAttack = 91;          ///< The finger on the attack button, beside the joystick's.
constexpr int bossLevel = 8;             ///< From this level on, with the family beside it, the cat seeks the boss out.
constexpr double bossTripSeconds = 600;  ///< The longest journey to the boss.
constexpr double bossRetrySeconds = 900; ///< After a journey that failed, the cat grows stronger first.

Engine::Ref<PlayerBrain> Cat() { return PlayerSpawner::PlayerInstance(); }

// Falls back to the origin when there is no cat. Frame does not reach the choosers in that case,
// so they measure from a real position as long as the cat has its movement component.
Engine::Vector3 CatPosition()
{
    const auto cat = Cat();
    return cat && cat->PlayerMovement() ? cat->PlayerMovement()->Transform().Position() : Engine::Vector3();
}

// Height is left out, so a target on a slope or a ledge counts as reached from below: (0, 5, 0)
// and (3, 0, 4) are 5 apart.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b)
{
    a.y = 0;
    b.y = 0;
    return Engine::Vector3::Distance(a, b);
}

// The test made before a button is offered or pressed: the object has to exist, and it and its
// parents have to be active.
bool Shown(const std::string& target)
{
    const Engine::Ref<Engine::Object> object = Engine::FindObject(target);
    return object && object->ActiveInHierarchy();
}

bool IsBossSide(EnemyScheme::SchemeType type)
{
    return type == EnemyScheme::SchemeType::Boss || type == EnemyScheme::SchemeType::BossAssistant;
}

// Both the controller's state and the combat's life state have to agree. An enemy without a combat
// component counts as not alive, so it is not chosen as a target.
bool EnemyAlive(const EnemyController& enemy)
{
    if (enemy.CurState() == EnemyController::State::None || enemy.CurState() == EnemyController::State::Die)
        return false;
    const auto combat = enemy.MyCombat();
    return combat && combat->CurLifeState() == ActorCombat::LifeState::Alive;
}

// An enemy without a scheme counts as Simple, and EnemyLevel gives it level 1, so the hunting
// filters treat it as ordinary prey.
EnemyScheme::SchemeType SchemeTypeOf(const EnemyController& enemy)
{
    const auto& current = enemy.CurrentScheme();
    const Engine::Ref<EnemyScheme> scheme = current ? current->Scheme() : Engine::Ref<EnemyScheme>();
    return scheme ? scheme->Type() : EnemyScheme::SchemeType::Simple;
}

int EnemyLevel(const EnemyController& enemy) { return enemy.CurrentScheme() ? enemy.CurrentScheme()->Level() : 1; }

// Empty when there is no archetype. Callers compare the result with a wanted name, so such an
// enemy matches nothing as long as that name is not empty.
std::string ArchetypeName(const EnemyController& enemy)
{
    const auto archetype = enemy.MyArchetype();
    return archetype ? archetype->name : std::string();
}

/// A place on the map as the log shows it: "(x, z)" in whole units.
std::string Place(Engine::Vector3 at)
{
    return "(" + std::to_string(static_cast<int>(std::lround(at.x))) + ", "
        + std::to_string(static_cast<int>(std::lround(at.z))) + ")";
}

/// The length of the way on foot along the navigation mesh, or the largest float when there is none.
float WalkDistance(Engine::Vector3 from, Engine::Vector3 to)
{
    Engine::NavMeshHit start;
    Engine::NavMeshHit end;
    // Both ends are first moved onto the mesh, the start within 5 units and the end within 10,
    // because a drinking place may lie a little off it.
    if (!Engine::NavMesh::SamplePosition(from, start, 5, -1) || !Engine::NavMesh::SamplePosition(to, end, 10, -1))
        return std::numeric_limits<float>::max();
    Engine::NavMeshPath path;
    // A path that stops short of the end counts as no way at all; otherwise its shorter length
    // would make an unreachable place look near.
    if (!Engine::NavMesh::CalculatePath(start.position, end.position, -1, path)
        || path.Status() != Engine::NavMeshPathStatus::PathComplete)
        return std::numeric_limits<float>::max();
    // The sum of the straight pieces: corners (0, 0, 0), (3, 0, 4) and (3, 0, 10) give 5 + 6 = 11.
    float length = 0;
    const auto& corners = path.Corners();
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Engine::Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

// The filled share of a bar: 30 of 120 is 0.25. A maximum of zero gives 1, so a bar that has no
// size yet reads as full and raises no need.
float Part(float value, float maximum) { return maximum > 0 ? value / maximum : 1; }

bool Carrying()
{
    const auto cat = Cat();
    return cat && cat->PlayerPicker() && cat->PlayerPicker()->HavePickedItem();
}

// Null both when the cat carries nothing and when what it carries is not food. HelpResidentGoal
// tells the two apart with Carrying. The pointer does not own the item.
Food* CarriedFood()
{
    const auto cat = Cat();
    if (!cat || !cat->PlayerPicker() || !cat->PlayerPicker()->HavePickedItem())
        return nullptr;
    return dynamic_cast<Food*>(cat->PlayerPicker()->PickedItem().Get());
}

} // namespace

// The seed feeds the generator from which Walk draws its directions.
AutoPlayer::AutoPlayer(
    std::function<void()> stepFrame_, std::function<bool()> hasQuit_, double frameSeconds_, std::uint32_t seed)
    : stepFrame(std::move(stepFrame_))
    , hasQuit(std::move(hasQuit_))
    , frameSeconds(frameSeconds_)
    , random(seed)
{
}

// Lets go of the joystick and the attack button, so that no pointer stays down in the engine's
// input once the player is gone.
AutoPlayer::~AutoPlayer()
{
    StopSteering();
    SetAttackHeld(false);
}

// The minutes count from the present elapsed time, so a second call goes on from the first: at 90
// seconds, 2 more minutes end at 210. The tally is not reset here. A tap takes two frames, so the
// end may be passed slightly.
std::string AutoPlayer::Play(double minutes)
{
    const double end = elapsed + minutes * 60;
    while (elapsed < end && !hasQuit())
        Frame();
    StopSteering();
    SetAttackHeld(false);
    // One more frame after letting go, so that the game gets to handle the releases.
    stepFrame();
    return tally.Json();
}

void AutoPlayer::Frame()
{
    // Polled ahead of the early returns below, so that deaths, windows and waits are seen too.
    // BossTrip relies on its count of deaths.
    tally.Poll(elapsed);
    const auto cat = Cat();
    const auto scenes = SceneController::Instance();
    const bool inGame = scenes && scenes->CurActiveScene() == SceneController::SceneType::Game;
    // The advert card after a sleep lies over the game window and has its own way out.
    if (Shown("AdvertCard/Panel") && Shown("Skip") && Now() >= nextPress) {
        StopSteering();
        SetAttackHeld(false);
        Tap("Skip");
        // Moved on even when the tap failed. Tap steps no frame on failure, and without this the
        // same branch would be taken again and again with the game standing still.
        nextPress = Now() + pressSeconds;
        return;
    }
    if (HandleWindow())
        return;
    // A missing cat or combat component counts as dead. Past the busy check below, both are known
    // to exist.
    const bool dead
        = !cat || !cat->PlayerCombat() || cat->PlayerCombat()->CurLifeState() != ActorCombat::LifeState::Alive;
    const bool sleeping = cat && cat->PlayerSleepController() && cat->PlayerSleepController()->IsSleeping();
    const bool eating
        = cat && cat->PlayerEating() && (cat->PlayerEating()->IsEating() || cat->PlayerEating()->IsDrinking());
    // A meal or a drink that never ends does not hold the player: it plays on, as a player would.
    if (!eating)
        eatingSince = Now();
    const bool busy = !inGame || dead || sleeping || (eating && Now() - eatingSince < 20);
    // busySince follows the clock while the cat is free and stands still while it is busy, so the
    // difference is the length of the wait. eatingSince works in the same way.
    if (!busy)
        busySince = Now();
    else if (Now() - busySince > 120) {
        Engine::Log::Info(std::string("autoplay: still busy") + (inGame ? "" : " out of the game")
            + (dead ? " dead" : "") + (sleeping ? " asleep" : "") + (eating ? " eating" : "")
            + (cat && cat->PlayerCombat()
                    ? " life state " + std::to_string(static_cast<int>(cat->PlayerCombat()->CurLifeState()))
                    : std::string()));
        // Starts the count again, so that a long wait is logged every 120 seconds and not every
        // frame.
        busySince = Now();
    }
    if (busy) {
        // Fingers are lifted before waiting, or the cat would wake or come back to life with the
        // joystick and attack still pressed.
        StopSteering();
        SetAttackHeld(false);
        stepFrame();
        elapsed += frameSeconds;
        return;
    }
    if (Now() >= nextChoice) {
        Goal next = Choose();
        // A goal is the same as long as its text and its object are. The place is not compared, so
        // a moving enemy updates where the cat heads without restarting the clocks.
        if (next.what != goal.what || next.about != goal.about) {
            goalSince = Now();
            // The large value makes the first measured distance count as progress, and the old
            // pathMadeAt forces SteerTo to make a new path at once.
            bestLeft = 1e9;
            sinceBest = 0;
            pathMadeAt = -1000;
            // Only a change of text is logged, so a row of coins picked one after another gives
            // one line.
            if (next.what != lastWhat)
                Engine::Log::Info("autoplay: " + next.what);
            lastWhat = next.what;
        }
        goal = std::move(next);
        nextChoice = Now() + choiceSeconds;
        // Whatever it is about, a goal that has held the cat this long without an end is left a while.
        if (goal.about && Now() - goalSince > goalSeconds) {
            Engine::Log::Info("autoplay: gave up " + goal.what);
            // Goals without an object, such as walking or sleeping, cannot be put aside, which is
            // why they are exempt. This frame still pursues the old goal; clearing nextChoice has
            // the next free frame choose anew, with this object left out by the choosers that ask
            // Avoided.
            avoidUntil[goal.about] = Now() + avoidSeconds;
            goalSince = Now();
            nextChoice = 0;
        }
    }
    Pursue(goal);
}

// Returns true when a window took the frame, which has then been stepped already. GameWindow is
// the normal view of play and counts as no window.
bool AutoPlayer::HandleWindow()
{
    const Engine::Ref<Window> window = Window::CurWindow();
    if (!window || !window->IsOpened() || window->Object().Name() == "GameWindow")
        return false;
    StopSteering();
    SetAttackHeld(false);
    const std::string name = window->Object().Name();
    bool tapped = false;
    if (Now() >= nextPress) {
        // shopping is set by Pursue when it opens the menu to buy. Without it the menu is simply
        // left through Play.
        if (name == "MenuWindow")
            tapped = Tap(shopping ? "MenuWindow/SkinsParent/Skins" : "MenuWindow/PlayParent/Play");
        else if (name == "SkinsWindow") {
            // Pages with Next until the wanted skin is shown, then buys it. Each pass makes at
            // most one tap, so paging through five skins takes five passes. Buying clears
            // shopping, so the following pass closes the window; a wanted skin without a Buy
            // button ends the visit in the same way.
            const auto skinsWindow = SkinsWindow::Instance();
            if (shopping && skinsWindow && skinToBuy >= 0 && skinsWindow->BrowsedSkinIndex() != skinToBuy)
                tapped = Tap("SkinsWindow/Next");
            else if (shopping && skinsWindow && skinToBuy >= 0 && Shown("SkinsWindow/Shop/Buy")) {
                tapped = Tap("SkinsWindow/Shop/Buy");
                shopping = false;
            } else {
                shopping = false;
                tapped = Tap("SkinsWindow/Close");
            }
        } else {
            // The one control that leaves each of the other pages the way a player means to.
            static constexpr std::pair<std::string_view, std::string_view> ways[] {
                {"MakeSpouseWindow", "MakeSpouseWindow/Card/SpouseInformation/Accept"},
                {"MakeChildWindow", "MakeChildWindow/Card/Yes"},
                {"NameChildWindow", "NameChildWindow/Card/Done"},
                {"HintsWindow", "HintsWindow/Card/Close"},
                {"QuestHintsWindow", "QuestHintsWindow/Card/Back"},
                {"BannerWindow", "BannerWindow/Card/Close"},
                {"PauseWindow", "PauseWindow/Card/Resume"},
                {"MapWindow", "MapWindow/Back"},
                {"GenderWindow", "GenderWindow/Card/MaleChoice/Male"},
            };
            // A page that is not in the table gets no tap. Frames go on passing, and the message
            // below names the page after a minute.
            for (const auto& [page, control] : ways)
                if (name == page)
                    tapped = Tap(std::string(control));
        }
        nextPress = Now() + pressSeconds;
    }
    // A successful Tap has stepped its own two frames and counted them. Otherwise the frame is
    // stepped here, so that the window can animate or close.
    if (!tapped) {
        stepFrame();
        elapsed += frameSeconds;
    }
    // A page that will not let go is named once in the log.
    if (name != lastWindow) {
        lastWindow = name;
        windowSince = Now();
    } else if (Now() - windowSince > 60) {
        Engine::Log::Info("autoplay: still on " + name);
        windowSince = Now();
    }
    return true;
}

// The order of the table is the order of priority: the first chooser that returns a goal wins, and
// those after it are not asked. Defence and the body's needs come before quests, and quests before
// shopping and hunting. Walk returns a goal in every case, so a chooser placed after it would not
// be reached.
AutoPlayer::Goal AutoPlayer::Choose()
{
    static constexpr Chooser choosers[]
        = {&AutoPlayer::FightBack, &AutoPlayer::Sleep, &AutoPlayer::Drink, &AutoPlayer::Eat, &AutoPlayer::BossTrip,
            &AutoPlayer::FollowQuest, &AutoPlayer::FeedFamily, &AutoPlayer::GrowFamily, &AutoPlayer::HelpResident,
            &AutoPlayer::Shop, &AutoPlayer::Hunt, &AutoPlayer::Plant, &AutoPlayer::GatherCoins, &AutoPlayer::Walk};
    for (const Chooser chooser : choosers)
        if (std::optional<Goal> found = (this->*chooser)())
            return std::move(*found);
    return Goal {"stand", nullptr, std::nullopt, 0, "", false};
}

// --- Choosers -------------------------------------------------------------------------------

std::optional<AutoPlayer::Goal> AutoPlayer::FightBack()
{
    const Engine::Vector3 at = CatPosition();
    const auto cat = Cat();
    const bool inCombat = cat && cat->PlayerCombat() && cat->PlayerCombat()->InCombat();
    EnemyController* nearest = nullptr;
    // Once in combat, pursuers up to 20 units away are answered; before that only those within 9,
    // so that a distant chase does not pull the cat away from its errand.
    float best = inCombat ? 20.0f : 9.0f;
    for (const auto& enemy : EnemyController::Instances()) {
        if (!enemy || !EnemyAlive(*enemy))
            continue;
        // Only enemies already attacking or pursuing count here. Avoided is not asked, so an enemy
        // that was given up as prey is still fought when it comes for the cat.
        const bool hostile = enemy->CurState() == EnemyController::State::Attack
            || enemy->CurState() == EnemyController::State::Pursuit;
        const float distance = FlatDistance(enemy->ModelPosition(), at);
        if (hostile && distance < best) {
            best = distance;
            nearest = enemy.Get();
        }
    }
    if (!nearest)
        return std::nullopt;
    // The last value makes Pursue hold the attack button down instead of tapping it, and 1.6 is
    // the distance at which the approach ends.
    return Goal {"fight " + ArchetypeName(*nearest), &nearest->Object(), nearest->ModelPosition(), 1.6f,
        "MainGroup/Attack", true};
}

std::optional<AutoPlayer::Goal> AutoPlayer::Sleep()
{
    const auto cat = Cat();
    if (!cat || !cat->PlayerSleepController() || !cat->PlayerSleepController()->CanSleep())
        return std::nullopt;
    if (!Shown("MainGroup/Sleep"))
        return std::nullopt;
    // No place and no object: Pursue presses the button where the cat stands.
    return Goal {"sleep", nullptr, std::nullopt, 0, "MainGroup/Sleep", false};
}

std::optional<AutoPlayer::Goal> AutoPlayer::Drink()
{
    const auto players = PlayerManager::Instance();
    const auto spawner = QuestSpawner::Instance();
    const bool questAsks = spawner && dynamic_cast<QuenchThirstQuest*>(spawner->ActiveQuest().Get());
    // A full bar means no thirst, and without a player manager the value is 1, so nothing is
    // sought.
    const float thirst = players ? Part(players->thirstCurrent, players->ThirstMaximum()) : 1;
    // Thirsty, or the quest asks for a drink the cat has room for.
    if (thirst > 0.35f && !(questAsks && players && players->HaveThirst()))
        return std::nullopt;
    const auto cat = Cat();
    // Already at the water: the button alone is enough, so no place is given.
    if (cat && cat->PlayerEating() && cat->PlayerEating()->CanDrink() && Shown("EatDrink/Drink"))
        return Goal {"drink", nullptr, std::nullopt, 0, "EatDrink/Drink", false};
    const Engine::Vector3 at = CatPosition();
    // The water nearest on foot, not as the crow flies: a pond across the river may be far away. The
    // choice is kept a while, so that the ways are not measured again every half second.
    if (Now() < drinkChoiceUntil && drinkAbout && !Avoided(drinkAbout))
        return Goal {"go to water", drinkAbout, drinkPlace, 1.0f, "EatDrink/Drink", false};
    // Pairs of straight distance and drinking place, the latter with its water object. Putting one
    // water aside drops all its points.
    std::vector<std::pair<float, std::pair<Engine::Vector3, Engine::Object*>>> points;
    for (const auto& water : Engine::FindObjectsOfType<Water>()) {
        if (Avoided(&water->Object()))
            continue;
        for (const auto& point : water->DrinkPoints())
            if (point.Point())
                points.push_back(
                    {FlatDistance(point.Point()->Position(), at), {point.Point()->Position(), &water->Object()}});
    }
    if (points.empty())
        return std::nullopt;
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::optional<Engine::Vector3> best;
    Engine::Object* about = nullptr;
    float bestWalk = std::numeric_limits<float>::max();
    // Measuring a way needs a path over the mesh, so only the four points nearest in a straight
    // line are measured. An unreachable one returns the largest float, which is not below
    // bestWalk, and is passed over.
    for (std::size_t i = 0; i < points.size() && i < 4; ++i) {
        const float walk = WalkDistance(at, points[i].second.first);
        if (walk < bestWalk) {
            bestWalk = walk;
            best = points[i].second.first;
            about = points[i].second.second;
        }
    }
    // None of the four has a complete way: the straight-line nearest is tried all the same, and
    // Pursue puts it aside if the cat gets stuck.
    if (!best) {
        best = points.front().second.first;
        about = points.front().second.second;
    }
    drinkPlace = *best;
    drinkAbout = about;
    // Kept for 15 seconds even as the cat moves. It is dropped sooner only when the water is put
    // aside.
    drinkChoiceUntil = Now() + 15;
    return Goal {"go to water", about, best, 1.0f, "EatDrink/Drink", false};
}

// The cat eats at 40% satiety or below, up to 98% when a hunger or cure quest asks, and below 90%
// when health is under half. So satiety 0.6 with health 0.4 looks for food, while satiety 0.6 with
// health 0.8 and no such quest does not.
std::optional<AutoPlayer::Goal> AutoPlayer::Eat()
{
    const auto players = PlayerManager::Instance();
    const auto spawner = QuestSpawner::Instance();
    if (!players)
        return std::nullopt;
    const Quest* quest = spawner ? spawner->ActiveQuest().Get() : nullptr;
    const bool questAsks = dynamic_cast<const SatisfyHungerQuest*>(quest) || dynamic_cast<const CureQuest*>(quest);
    const float satiety = Part(players->satietyCurrent, players->SatietyMaximum());
    const float health = Part(players->healthCurrent, players->HealthMaximum());
    if (satiety > 0.4f && !(questAsks && satiety < 0.98f) && !(health < 0.5f && satiety < 0.9f))
        return std::nullopt;
    if (std::optional<Goal> food = FoodGoal([](Food& food) { return !food.IsBadFood(); }, "EatDrink/Eat", "eat"))
        return food;
    // Nothing to eat about: a carcass is made by a hunt.
    return HuntFor(
        [&players](EnemyController& enemy) {
            return SchemeTypeOf(enemy) == EnemyScheme::SchemeType::Simple && EnemyLevel(enemy) <= players->level + 1;
        },
        "hunt for food");
}

// Works in two states told apart by bossTripUntil. During a journey it checks the reasons to break
// off before it looks for the boss; otherwise it checks whether the cat is fit to set out.
// bossTripAfter holds back the next start after a defeat or a retreat.
std::optional<AutoPlayer::Goal> AutoPlayer::BossTrip()
{
    const auto players = PlayerManager::Instance();
    const auto family = FamilyManager::Instance();
    if (!players || !family)
        return std::nullopt;
    // The largest float lifts HuntFor's distance limit, since the boss may be anywhere on the map.
    const auto findBoss = [this] {
        return HuntFor([](EnemyController& enemy) { return IsBossSide(SchemeTypeOf(enemy)); }, "hunt the boss",
            std::numeric_limits<float>::max());
    };
    const float health = Part(players->healthCurrent, players->HealthMaximum());
    if (Now() < bossTripUntil) {
        // A death ends the journey; the cat comes back stronger, later.
        if (tally.Deaths() > deathsAtTrip) {
            Engine::Log::Info("autoplay: the boss won");
            bossTripUntil = 0;
            bossTripAfter = Now() + bossRetrySeconds;
            return std::nullopt;
        }
        // Hurt on the way by what lives there: home to heal first.
        if (health < 0.6f) {
            Engine::Log::Info("autoplay: back from the boss's way to heal");
            bossTripUntil = 0;
            // A retreat costs a fifth of the wait after a defeat: 180 seconds instead of 900.
            bossTripAfter = Now() + bossRetrySeconds / 5;
            return std::nullopt;
        }
        // Left alone a while when the way was lost; the journey goes on after.
        std::optional<Goal> boss = findBoss();
        if (!boss)
            return std::nullopt;
        // Near the glade the family is waited for, so that they fight it together.
        const Engine::Vector3 at = CatPosition();
        if (boss->where && FlatDistance(*boss->where, at) < 110) {
            // nearest keeps the largest float when no member is found, and then nobody is waited
            // for.
            float nearest = std::numeric_limits<float>::max();
            for (const auto& member : Engine::FindObjectsOfType<FamilyMemberController>())
                nearest = std::min(nearest, FlatDistance(member->Transform().Position(), at));
            // familyWaitSince moves on while the boss is 110 units away or more and stands still
            // once the cat is nearer. The wait therefore ends 30 seconds after coming near, even
            // if the family has not caught up within 15 units.
            if (nearest > 15 && nearest < std::numeric_limits<float>::max() && Now() - familyWaitSince < 30)
                return Goal {"wait for the family", nullptr, std::nullopt, 0, "", false};
        } else {
            familyWaitSince = Now();
        }
        return boss;
    }
    // The boss and its assistants live apart, far off: a journey made strong, fed and in company.
    const float satiety = Part(players->satietyCurrent, players->SatietyMaximum());
    const float thirst = Part(players->thirstCurrent, players->ThirstMaximum());
    // A family without a satiety bar counts as fed, so it does not hold the journey back.
    const float familySatiety = family->FamilySatietyMaximum() > 0 ? family->SatietyPart() : 1;
    if (Now() < bossTripAfter || players->level < bossLevel || family->family.empty() || health < 0.95f
        || satiety < 0.7f || thirst < 0.7f || familySatiety < 0.6f)
        return std::nullopt;
    std::optional<Goal> boss = findBoss();
    // The journey begins only when a target exists; otherwise its time would run while the cat
    // does something else.
    if (!boss)
        return std::nullopt;
    Engine::Log::Info("autoplay: off to the boss at level " + std::to_string(players->level) + " with "
        + std::to_string(family->family.size()) + " beside");
    bossTripUntil = Now() + bossTripSeconds;
    deathsAtTrip = tally.Deaths();
    return boss;
}

// Hands the active quest to the chooser or shared goal that serves it. Thirst, hunger and cure
// quests are absent because Drink and Eat look at the active quest themselves and come earlier in
// Choose. Returning nothing lets the later choosers have their turn, so a quest that cannot be
// served now does not stop the player.
std::optional<AutoPlayer::Goal> AutoPlayer::FollowQuest()
{
    const auto spawner = QuestSpawner::Instance();
    Quest* quest = spawner ? spawner->ActiveQuest().Get() : nullptr;
    if (!quest || !quest->IsInProgress())
        return std::nullopt;
    const auto players = PlayerManager::Instance();
    if (dynamic_cast<CollectCoinQuest*>(quest))
        return GatherCoins();
    if (dynamic_cast<FindClewQuest*>(quest))
        return ClewGoal();
    if (auto* hunting = dynamic_cast<HuntingQuest*>(quest)) {
        // The lambda keeps its own copy of the name. Only Simple enemies match, so a mini-boss of
        // the same kind is not taken for the quest's prey.
        const std::string archetype = hunting->ArchetypeName();
        return HuntFor(
            [archetype](EnemyController& enemy) {
                return ArchetypeName(enemy) == archetype && SchemeTypeOf(enemy) == EnemyScheme::SchemeType::Simple;
            },
            // The quest's kind may live far off: it is sought wherever it is.
            "hunt " + archetype, std::numeric_limits<float>::max());
    }
    if (dynamic_cast<HuntingMiniBossQuest*>(quest)) {
        // Any mini-boss will do: the weakest one living, wherever it is.
        float weakest = std::numeric_limits<float>::max();
        // Strength is health times attack: 200 x 10 = 2000 loses to 150 x 12 = 1800, so the second
        // is hunted. The filter below repeats the same tests and product, so only the weakest, or
        // its equals, pass.
        for (const auto& enemy : EnemyController::Instances())
            if (enemy && EnemyAlive(*enemy) && !Avoided(&enemy->Object())
                && SchemeTypeOf(*enemy) == EnemyScheme::SchemeType::MiniBoss)
                weakest = std::min(weakest, enemy->MaxHealth() * enemy->AttackPower());
        return HuntFor(
            [weakest](EnemyController& enemy) {
                return SchemeTypeOf(enemy) == EnemyScheme::SchemeType::MiniBoss
                    && enemy.MaxHealth() * enemy.AttackPower() <= weakest;
            },
            "hunt a mini-boss", std::numeric_limits<float>::max());
    }
    if (auto* help = dynamic_cast<HelpFarmResidentQuest*>(quest)) {
        const Engine::Ref<FarmResident> resident = help->FarmResident();
        // The quest's resident is served with food from wherever it lies.
        return resident ? HelpResidentGoal(*resident, std::numeric_limits<float>::max()) : std::nullopt;
    }
    // Passing true skips the pause between plantings, which only Plant checks, and lets the cat
    // spend its last coins on the bed.
    if (dynamic_cast<PlantVegetableQuest*>(quest))
        return PlantBed(true);
    if (dynamic_cast<GetSpouseQuest*>(quest) || dynamic_cast<MakeChildQuest*>(quest))
        return GrowFamily();
    if (dynamic_cast<EducateChildQuest*>(quest) || dynamic_cast<FeedFamilyQuest*>(quest))
        return FeedFamily();
    static_cast<void>(players);
    return std::nullopt;
}

std::optional<AutoPlayer::Goal> AutoPlayer::FeedFamily()
{
    const auto family = FamilyManager::Instance();
    const auto cat = Cat();
    if (!family || !family->HaveFamily() || !cat || !cat->PlayerFamilyController())
        return std::nullopt;
    // A growing child's demand first: its food, or the hunt that makes it.
    for (const auto& member : family->family) {
        if (!member || member->curNeed.empty())
            continue;
        // The need is one name used in two ways: first as the name of a food lying about, then as
        // the archetype of the enemy to hunt for it. When neither is found, the next member's need
        // is tried.
        const std::string need = member->curNeed;
        if (std::optional<Goal> food
            = FoodGoal([&need](Food& food) { return food.Name() == need; }, "MainGroup/FamilyEat", "feed " + need))
            return food;
        if (std::optional<Goal> hunt = HuntFor(
                [&need](EnemyController& enemy) {
                    return ArchetypeName(enemy) == need && SchemeTypeOf(enemy) == EnemyScheme::SchemeType::Simple;
                },
                "hunt " + need + " for the kitten"))
            return hunt;
    }
    const auto spawner = QuestSpawner::Instance();
    const bool questAsks = spawner && dynamic_cast<FeedFamilyQuest*>(spawner->ActiveQuest().Get());
    // Feeds at half satiety or below, or up to 98% when the quest asks. A family without a satiety
    // bar counts as full.
    const float part = family->FamilySatietyMaximum() > 0 ? family->SatietyPart() : 1;
    if (part > 0.5f && !(questAsks && part < 0.98f))
        return std::nullopt;
    return FoodGoal([](Food& food) { return !food.IsBadFood(); }, "MainGroup/FamilyEat", "feed the family");
}

// A spouse comes first, then a child. The buttons pressed here lead to windows which HandleWindow
// accepts, so the choice is completed there and not in this method.
std::optional<AutoPlayer::Goal> AutoPlayer::GrowFamily()
{
    const auto family = FamilyManager::Instance();
    const auto players = PlayerManager::Instance();
    const auto cat = Cat();
    if (!family || !players || !cat || !cat->PlayerFamilyController())
        return std::nullopt;
    if (!family->HaveSpouse() && players->level >= family->SpouseLevelNeed()) {
        // Takes the first active candidate that is not put aside, not the nearest one.
        for (const auto& candidate : PotentialSpouseController::Instances()) {
            if (!candidate || !candidate->Object().ActiveInHierarchy() || Avoided(&candidate->Object()))
                continue;
            return Goal {"meet the spouse", &candidate->Object(), candidate->Transform().Position(), 2.5f,
                "MainGroup/MakeSpouse", false};
        }
    }
    // The button has to be shown as well as the conditions met, because this goal has no place to
    // walk to.
    if (cat->PlayerFamilyController()->CanMakeChild() && cat->PlayerFamilyController()->EnoughCoinsForChild()
        && Shown("MakeChildParent/MakeChild"))
        return Goal {"make a child", nullptr, std::nullopt, 0, "MakeChildParent/MakeChild", false};
    return std::nullopt;
}

std::optional<AutoPlayer::Goal> AutoPlayer::HelpResident()
{
    // The resident already half served (its food carried) first, then the nearest one in need.
    const Engine::Vector3 at = CatPosition();
    FarmResident* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    Food* carried = CarriedFood();
    for (const auto& resident : Engine::FindObjectsOfType<FarmResident>()) {
        if (!resident->HaveValidNeed() || Avoided(&resident->Object()))
            continue;
        // Returns at once, whatever the distance: leaving this resident for a nearer one would
        // make the cat drop the food it already brings.
        if (carried && resident->IsNeededFood(carried))
            return HelpResidentGoal(*resident);
        const float distance = FlatDistance(resident->Transform().Position(), at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = resident.Get();
        }
    }
    return best ? HelpResidentGoal(*best) : std::nullopt;
}

std::optional<AutoPlayer::Goal> AutoPlayer::Plant()
{
    // Between quests the garden has its turn now and then, not all the time.
    if (Now() < plantAfter)
        return std::nullopt;
    return PlantBed(false);
}

// Offers the Plant button when the cat is already at a bed, otherwise the nearest bed that is next
// in turn and affordable. asked is true for a quest.
std::optional<AutoPlayer::Goal> AutoPlayer::PlantBed(bool asked)
{
    const auto players = PlayerManager::Instance();
    if (!players)
        return std::nullopt;
    const auto cat = Cat();
    if (cat && cat->PlayerPlanter() && cat->PlayerPlanter()->CanPlant() && Shown("MainGroup/Plant")) {
        // The pause starts when planting is chosen, not when the button is pressed, and applies to
        // Plant alone.
        plantAfter = Now() + 120;
        return Goal {"plant", nullptr, std::nullopt, 0, "MainGroup/Plant", false};
    }
    const Engine::Vector3 at = CatPosition();
    VegetableBehaviour* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& bed : VegetableBehaviour::Instances()) {
        if (!bed || bed->IsPlanted() || !bed->IsNextToPlant() || Avoided(&bed->Object()))
            continue;
        // Coins kept for the family come first.
        if (bed->PlantCost() * (asked ? 1 : 2) > players->CurCoins())
            continue;
        const float distance = FlatDistance(bed->Transform().Position(), at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = bed.Get();
        }
    }
    if (!best)
        return std::nullopt;
    return Goal {"plant " + best->Object().Name(), &best->Object(), best->Transform().Position(), 0.8f,
        "MainGroup/Plant", false};
}

std::optional<AutoPlayer::Goal> AutoPlayer::Shop()
{
    const auto skins = SkinManager::Instance();
    const auto players = PlayerManager::Instance();
    const auto family = FamilyManager::Instance();
    if (!skins || !players || !family)
        return std::nullopt;
    // A family to come keeps its price aside.
    const int reserve
        = family->family.size() < 2 && players->level + 3 >= family->ChildLevelNeed() ? family->ChildCost() : 0;
    // Only whether such a skin exists matters here. Pursue searches again without the reserve when
    // it opens the menu; the cheapest skin found is the same one.
    int cheapest = -1;
    const auto& list = skins->Skins();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& skin = list[i];
        if (skin.isPurchased || skin.UnlockLevel() > players->level || skin.price + reserve > players->CurCoins())
            continue;
        if (cheapest < 0 || skin.price < list[static_cast<std::size_t>(cheapest)].price)
            cheapest = static_cast<int>(i);
    }
    if (cheapest < 0 || Now() < shopAfter || !Shown("MenuParent/Menu"))
        return std::nullopt;
    return Goal {"buy a skin", nullptr, std::nullopt, 0, "MenuParent/Menu", false};
}

// Ordinary prey may be one level above the cat, so level 5 hunts up to 6. Mini-bosses may be two
// above, but only with health over 90%. Below 60% the cat does not go hunting at all.
std::optional<AutoPlayer::Goal> AutoPlayer::Hunt()
{
    const auto players = PlayerManager::Instance();
    const auto cat = Cat();
    if (!players || !cat || !cat->PlayerCombat())
        return std::nullopt;
    const float health = Part(players->healthCurrent, players->HealthMaximum());
    if (health < 0.6f)
        return std::nullopt;
    const int level = players->level;
    return HuntFor(
        [level, health](EnemyController& enemy) {
            switch (SchemeTypeOf(enemy)) {
            case EnemyScheme::SchemeType::Simple:
                return EnemyLevel(enemy) <= level + 1;
            case EnemyScheme::SchemeType::MiniBoss:
                return health > 0.9f && EnemyLevel(enemy) <= level + 2;
            case EnemyScheme::SchemeType::Boss:
            case EnemyScheme::SchemeType::BossAssistant:
                return false; // A journey of its own.
            }
            return false;
        },
        "hunt");
}

// Also serves the coin quest. The goal has no button: coming within half a unit is all that Pursue
// does about a coin, and coins already being picked are left out.
std::optional<AutoPlayer::Goal> AutoPlayer::GatherCoins()
{
    const Engine::Vector3 at = CatPosition();
    Coin* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& coin : Engine::FindObjectsOfType<Coin>()) {
        if (coin->IsPicking() || Avoided(&coin->Object()))
            continue;
        const float distance = FlatDistance(coin->Transform().Position(), at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = coin.Get();
        }
    }
    if (!best)
        return std::nullopt;
    return Goal {"pick coins", &best->Object(), best->Transform().Position(), 0.5f, "", false};
}

std::optional<AutoPlayer::Goal> AutoPlayer::Walk()
{
    // Somewhere new now and then, so that what is far switches on.
    if (Now() >= walkUntil || FlatDistance(CatPosition(), walkTarget) < 3) {
        const Engine::Vector3 at = CatPosition();
        std::uniform_real_distribution<float> angle(0, 6.2831853f);
        const float a = angle(random);
        // A point 60 units away in any direction: an angle of 0 lies straight along x. It is moved
        // to the mesh when there is some within 40 units, and otherwise used as it is.
        walkTarget = at + Engine::Vector3(std::cos(a), 0, std::sin(a)) * 60.0f;
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(walkTarget, hit, 40, -1))
            walkTarget = hit.position;
        walkUntil = Now() + 30;
    }
    return Goal {"walk", nullptr, walkTarget, 3, "", false};
}

// --- Shared goals ---------------------------------------------------------------------------

std::optional<AutoPlayer::Goal> AutoPlayer::HuntFor(
    const std::function<bool(EnemyController&)>& wanted, const std::string& what, float range)
{
    // The nearest living enemy that passes the caller's test and is closer than range. The
    // position is the one at the time of choosing; since Choose runs every half second, the cat
    // follows prey that moves.
    const Engine::Vector3 at = CatPosition();
    EnemyController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& enemy : EnemyController::Instances()) {
        // The caller's test comes last, so it is only given enemies that exist, live and are not
        // put aside.
        if (!enemy || !EnemyAlive(*enemy) || Avoided(&enemy->Object()) || !wanted(*enemy))
            continue;
        const float distance = FlatDistance(enemy->ModelPosition(), at);
        if (distance < bestDistance && distance < range) {
            bestDistance = distance;
            best = enemy.Get();
        }
    }
    if (!best)
        return std::nullopt;
    return Goal {what, &best->Object(), best->ModelPosition(), 1.6f, "MainGroup/Attack", true};
}

std::optional<AutoPlayer::Goal> AutoPlayer::FoodGoal(
    const std::function<bool(Food&)>& wanted, const std::string& button, const std::string& what)
{
    // Shared by Eat and FeedFamily, which differ in the button and in the foods they accept. Food
    // within reach gives a goal with no object, so Pursue cannot put it aside after repeated
    // presses.
    const auto cat = Cat();
    if (!cat || !cat->PlayerEating())
        return std::nullopt;
    // Food already at the cat's mouth needs only the button.
    if (Shown(button))
        for (Food* food : cat->PlayerEating()->EatableNearFoods())
            if (food && wanted(*food))
                return Goal {what, nullptr, std::nullopt, 0, button, false};
    const Engine::Vector3 at = CatPosition();
    Food* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& food : Engine::FindObjectsOfType<Food>()) {
        // Food that is carried or in use by someone is no target, although it is still found in
        // the scene.
        if (food->CurPickState() == Item::PickState::Picked || food->IsFoodOccupied() || Avoided(&food->Object())
            || !wanted(*food))
            continue;
        const float distance = FlatDistance(food->Transform().Position(), at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = food.Get();
        }
    }
    if (!best)
        return std::nullopt;
    return Goal {what, &best->Object(), best->Transform().Position(), 0.9f, button, false};
}

// Works out the next step of an errand from what the cat carries, keeping no plan: the right food
// is brought, a wrong item is dropped, empty paws fetch food, and with no food about a hunt
// provides it. Each new choice looks again, so an interrupted errand goes on where it stands.
std::optional<AutoPlayer::Goal> AutoPlayer::HelpResidentGoal(FarmResident& resident, float range)
{
    if (!resident.HaveValidNeed())
        return std::nullopt;
    Food* carried = CarriedFood();
    if (carried && resident.IsNeededFood(carried)) {
        // Within 4.5 units the approach may end at 3.5 instead of 3.0: from 4.0 away the cat has
        // half a unit left to walk.
        const bool near = FlatDistance(resident.Transform().Position(), CatPosition()) < 4.5f;
        const std::string button
            = Shown("ResidentGroup/SatisfyFarmResident") ? "ResidentGroup/SatisfyFarmResident" : "PickGroup/Gift";
        return Goal {"bring food to " + resident.Object().Name(), &resident.Object(), resident.Transform().Position(),
            near ? 3.5f : 3.0f, button, false};
    }
    if (Carrying()) {
        // The wrong thing came up: it goes down again, and the food that was meant is left a while
        // when that keeps happening.
        if (Now() - droppedAt < 15 && fetching)
            avoidUntil[fetching] = Now() + avoidSeconds;
        // Renewed each time this step is chosen, so the 15 seconds count from the last such
        // choice.
        droppedAt = Now();
        return Goal {"drop what the cat carries", nullptr, std::nullopt, 0, "PickGroup/PickDrop", false};
    }
    const Engine::Vector3 at = CatPosition();
    Food* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& food : Engine::FindObjectsOfType<Food>()) {
        if (food->CurPickState() == Item::PickState::Picked || Avoided(&food->Object())
            || !resident.IsNeededFood(food.Get()))
            continue;
        const float distance = FlatDistance(food->Transform().Position(), at);
        if (distance < bestDistance && distance < range) {
            bestDistance = distance;
            best = food.Get();
        }
    }
    if (best) {
        // Remembered so that the dropping step above knows which food to put aside when something
        // else was picked up in its place.
        fetching = &best->Object();
        return Goal {"fetch " + best->Name() + " for " + resident.Object().Name(), &best->Object(),
            best->Transform().Position(), 0.5f, "PickGroup/PickDrop", false};
    }
    // A carcass it wants comes from a hunt.
    return HuntFor(
        [&resident](EnemyController& enemy) {
            // The resident's need is compared with the archetype's name, as the family's need is,
            // because the hunted animal becomes the food.
            const auto archetype = enemy.MyArchetype();
            return SchemeTypeOf(enemy) == EnemyScheme::SchemeType::Simple && archetype && resident.FarmResidentData()
                && archetype->name == resident.FarmResidentData()->curNeed;
        },
        "hunt for " + resident.Object().Name());
}

std::optional<AutoPlayer::Goal> AutoPlayer::ClewGoal()
{
    const Engine::Vector3 at = CatPosition();
    Clew* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& clew : Engine::FindObjectsOfType<Clew>()) {
        if (clew->IsPicking() || Avoided(&clew->Object()))
            continue;
        // As with coins, no button is needed: the goal ends within half a unit of the clew.
        const float distance = FlatDistance(clew->Position(), at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = clew.Get();
        }
    }
    if (!best)
        return std::nullopt;
    return Goal {"find the clew", &best->Object(), best->Position(), 0.5f, "", false};
}

// --- Actions --------------------------------------------------------------------------------

void AutoPlayer::Pursue(const Goal& target)
{
    // Off a wall that held the cat: back away and turn for a moment.
    if (Now() < unstickUntil) {
        SetAttackHeld(false);
        // Steering to the cat's own place is only a way to get a stick made. It may fail, hence
        // the second test.
        if (!stick)
            SteerTo(CatPosition());
        // Backwards at 0.6 with a full turn, so that the cat faces another way when it sets off
        // again.
        if (stick)
            stick->Steer(-0.6f, 1);
        stepFrame();
        elapsed += frameSeconds;
        return;
    }
    if (target.button == "MenuParent/Menu") {
        // Set before the button is pressed, because HandleWindow reads shopping and skinToBuy as
        // soon as the menu opens. shopAfter keeps Shop quiet for the next 300 seconds, whether or
        // not anything is bought.
        shopping = true;
        shopAfter = Now() + 300;
        const auto skins = SkinManager::Instance();
        const auto players = PlayerManager::Instance();
        skinToBuy = -1;
        if (skins && players) {
            const auto& list = skins->Skins();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i].isPurchased && list[i].UnlockLevel() <= players->level
                    && list[i].price <= players->CurCoins()
                    && (skinToBuy < 0 || list[i].price < list[static_cast<std::size_t>(skinToBuy)].price))
                    skinToBuy = static_cast<int>(i);
        }
    }
    // A goal without a place has nothing left to walk and goes straight to its button.
    const float left = target.where ? FlatDistance(*target.where, CatPosition()) : 0;
    if (target.where && left > target.reach) {
        // The margin keeps the attack from flickering at the edge of reach: with a reach of 1.6,
        // it is let go beyond 3.1, and between the two the cat closes in and strikes at once.
        if (!target.hold || left > target.reach + 1.5f)
            SetAttackHeld(false);
        SteerTo(*target.where);
        // No ground gained: a jump over what is in the way, then the goal is left alone a while.
        if (left < bestLeft - 0.5) {
            // Progress means half a unit nearer than the best so far: from 10, the cat has to get
            // below 9.5. Small swings to and fro therefore do not reset the clock.
            bestLeft = left;
            sinceBest = 0;
        } else if ((sinceBest += frameSeconds) > stuckSeconds) {
            // First a jump, which sets the clock back to 2 of its 4 seconds. If 2 more pass
            // without progress, the last jump is less than 8 seconds old and the goal is given up.
            if (Now() - jumpedAt > stuckSeconds * 2) {
                Tap("JumpParent/Jump");
                jumpedAt = Now();
                sinceBest = stuckSeconds / 2;
            } else {
                const auto cat = Cat();
                Engine::Log::Info("autoplay: left " + target.what + " at " + std::to_string(left) + " units"
                    + (stick && stick->Held() ? " held" : " free") + (cat->IsCommandExecuting() ? " busy" : "")
                    + " corners " + std::to_string(corners.size()) + " from " + Place(CatPosition()) + " to "
                    + Place(*target.where));
                if (target.about)
                    avoidUntil[target.about] = Now() + avoidSeconds;
                // Makes Walk draw a new direction, since a walk has no object to put aside.
                // Clearing nextChoice has another goal chosen once the 2.5 seconds of backing off
                // are over.
                walkUntil = 0;
                nextChoice = 0;
                unstickUntil = Now() + 2.5;
                bestLeft = 1e9;
                sinceBest = 0;
            }
        }
        // Too far to strike or press: the frame ends here. A held goal within the margin falls
        // through to the attack below.
        if (!target.hold || left > target.reach + 1.5f) {
            stepFrame();
            elapsed += frameSeconds;
            return;
        }
    } else {
        // There: face the place, then press.
        if (target.where && target.hold) {
            const auto cat = Cat();
            Engine::Vector3 forward = cat->PlayerMovement()->Transform().Forward();
            forward.y = 0;
            Engine::Vector3 to = *target.where - CatPosition();
            to.y = 0;
            // An attacker more than 25 degrees off is turned towards; nearer than that the cat
            // stands still and strikes.
            const float angle = Engine::Vector3::SignedAngle(forward, to, Engine::Vector3::Up());
            if (std::fabs(angle) > 25)
                SteerTo(*target.where);
            else
                StopSteering();
        } else {
            StopSteering();
        }
        // Arrived, so the progress clock is cleared. If the target moves off again, the approach
        // starts with its full time.
        bestLeft = 1e9;
        sinceBest = 0;
    }
    if (target.hold) {
        // Follows the button: when it is hidden the finger is lifted, and it goes down again when
        // the button returns.
        SetAttackHeld(Shown(target.button));
        stepFrame();
        elapsed += frameSeconds;
        return;
    }
    SetAttackHeld(false);
    if (!target.button.empty() && Now() >= nextPress && Shown(target.button)) {
        // Moved on before the tap, so a button that cannot be pressed is tried again after 0.7
        // seconds while frames go on passing.
        nextPress = Now() + pressSeconds;
        if (Tap(target.button)) {
            // A press usually changes what should be done next, so the goal is chosen anew at
            // once. Two presses less than 0.7 * 6 = 4.2 seconds apart put the target aside for 30
            // seconds.
            nextChoice = 0;
            // A press that changes nothing: the goal is left alone a while.
            if (target.about && Now() - pressedAt < pressSeconds * 6)
                avoidUntil[target.about] = Now() + avoidSeconds / 3;
            // Returns without stepping, because Tap has already stepped two frames and counted
            // them.
            pressedAt = Now();
            return;
        }
    }
    stepFrame();
    elapsed += frameSeconds;
}

// Turns a place into a joystick position for this frame and steps no frame of its own, apart from
// those the stick steps through its callback. Callers step the game afterwards.
void AutoPlayer::SteerTo(Engine::Vector3 target)
{
    const auto cat = Cat();
    if (!cat || !cat->PlayerMovement())
        return;
    const Engine::Vector3 at = CatPosition();
    // The way along the navigation mesh, made again every second or when the goal moves.
    if (Now() - pathMadeAt > 1 || FlatDistance(pathTarget, target) > 2) {
        Engine::NavMeshPath path;
        // corner is an index into corners, so the two are reset together.
        corners.clear();
        corner = 0;
        // Both ends are moved onto the mesh first: the cat and its goals stand a little off it.
        Engine::NavMeshHit from;
        Engine::NavMeshHit to;
        const Engine::Vector3 start = Engine::NavMesh::SamplePosition(at, from, 5, -1) ? from.position : at;
        const Engine::Vector3 end = Engine::NavMesh::SamplePosition(target, to, 10, -1) ? to.position : target;
        // With no path, corners stays empty and the cat heads straight for the target. Unlike
        // WalkDistance, this does not ask whether the path is complete.
        if (Engine::NavMesh::CalculatePath(start, end, -1, path) && path.Corners().size() > 1)
            corners = path.Corners();
        pathTarget = target;
        pathMadeAt = Now();
    }
    Engine::Vector3 next = target;
    // Corners within 1.2 units count as passed, which also skips the first one, at the cat's own
    // feet. After the last, next is the target itself.
    while (corner < corners.size() && FlatDistance(corners[corner], at) < 1.2f)
        ++corner;
    if (corner < corners.size())
        next = corners[corner];
    if (!stick) {
        try {
            // Made when first needed and kept until StopSteering. The callback lets the stick pass
            // frames, and these have to be counted like the others.
            stick = std::make_unique<PlayStick>([this] {
                stepFrame();
                elapsed += frameSeconds;
            });
        } catch (const std::runtime_error& error) {
            // stickFailedAt is renewed at each failure, so an unbroken run of failures is logged
            // once.
            if (Now() - stickFailedAt > 10)
                Engine::Log::Info(std::string("autoplay: ") + error.what());
            stickFailedAt = Now();
            stick.reset();
            return;
        }
    }
    Engine::Vector3 forward = cat->PlayerMovement()->Transform().Forward();
    forward.y = 0;
    Engine::Vector3 to = next - at;
    to.y = 0;
    const float angle = Engine::Vector3::SignedAngle(forward, to, Engine::Vector3::Up());
    // Slower near the goal, so as not to run past it.
    const float near = FlatDistance(target, at) < 4 ? 0.6f : 1.0f;
    // The turn grows with the angle up to 30 degrees: 15 gives half, 90 gives full. Beyond 60
    // degrees the cat creeps at 0.2, so that it turns towards the corner instead of running wide
    // of it.
    stick->Steer(std::fabs(angle) < 60 ? near : 0.2f, std::clamp(angle / 30.0f, -1.0f, 1.0f));
}

void AutoPlayer::StopSteering() { stick.reset(); }

// May be called every frame: it acts only when the state changes. The attack has a finger of its
// own, apart from finger 0 used by Tap, so a jump can be tapped while attacking.
void AutoPlayer::SetAttackHeld(bool down)
{
    if (down == attackHeld)
        return;
    if (down) {
        try {
            const Engine::Vector2 point = PlayRunner::TargetPoint("MainGroup/Attack");
            Engine::Input::PointerDown(touchAttack, point);
            // Kept so that the finger is lifted where it went down, even if the button has moved
            // or gone since. When no point is found, attackHeld stays false and the next call
            // tries again.
            attackPoint = point;
            attackHeld = true;
        } catch (const std::runtime_error&) {
        }
    } else {
        Engine::Input::PointerUp(touchAttack, attackPoint);
        attackHeld = false;
    }
}

// Press and release are each followed by a frame, so the game sees them one after the other. True
// means two frames have passed and been counted; false means nothing was pressed and no frame was
// stepped.
bool AutoPlayer::Tap(const std::string& target)
{
    Engine::Vector2 point;
    try {
        point = PlayRunner::TargetPoint(target);
    } catch (const std::runtime_error&) {
        return false;
    }
    Engine::Input::PointerDown(0, point);
    stepFrame();
    Engine::Input::PointerUp(0, point);
    stepFrame();
    elapsed += 2 * frameSeconds;
    return true;
}

// An entry stops counting once its time has passed, without having to be removed. An object with
// no entry is not avoided.
bool AutoPlayer::Avoided(const Engine::Object* object) const
{
    const auto found = avoidUntil.find(object);
    return found != avoidUntil.end() && found->second > elapsed;
}
