/*
 * Builds NRBF object graphs by hand and prints a graph as text for comparison. Reference gives a
 * small save with edge values, Compact a single record that mixes member kinds, and Full a large
 * save with fixed counts. Small helpers make one record each, and RecordList calls such a helper
 * once per index, so the content follows from literals and loop numbers and is equal on every
 * call. Print walks a graph recursively, reads collections through NrbfCollections and sorts
 * names, so the stored order of entries and members does not show in the text.
 */
#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfObject.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>

using namespace Engine;
namespace Collections = Engine::NrbfCollections;

namespace SaveGraphs {

namespace {

// Declares a type by name and the game's library, and does not need a record of that type to
// exist.
NrbfType GameType(const std::string& name) { return NrbfType::Class(name, gameLibrary); }

NrbfValue GameEnum(const std::string& name, std::int32_t value) { return Collections::Enum(name, gameLibrary, value); }

NrbfObjectPtr Record(const std::string& name) { return NrbfObject::Make(name, gameLibrary); }

// The need is taken as an NrbfValue and not as text, so that a caller can pass null. For that
// reason its member type is stated below and not taken from the value.
NrbfValue FamilyMember(const char* name, int role, int gender, float experience, float thirst, NrbfValue need)
{
    auto member = Record("FamilyManager+FamilyMemberData");
    member->Add("name", NrbfType::String(), name);
    // An enum member needs its type name twice: once as the declared type of the member and once
    // in the value itself. The two have to agree.
    member->Add("role", GameType("FamilyManager+FamilyMemberRole"), GameEnum("FamilyManager+FamilyMemberRole", role));
    member->Add("genderType", GameType("FamilyManager+GenderType"), GameEnum("FamilyManager+GenderType", gender));
    member->Add("experience", experience);
    member->Add("thirst", thirst);
    member->Add("curNeed", NrbfType::String(), std::move(need));
    return member;
}

// Takes the parameters by pointer and stores that same instance, so several vegetables can share
// one record. The writer then stores it once and refers to it afterwards.
NrbfValue Vegetable(const NrbfObjectPtr& params, int type, int id, int garden, bool planted, float growth)
{
    auto vegetable = Record("VegetableManager+VegetableData");
    vegetable->Add("vegetableParams", params->Type(), params);
    vegetable->Add(
        "type", GameType("VegetableManager+VegetableType"), GameEnum("VegetableManager+VegetableType", type));
    vegetable->Add("vegetableId", id);
    vegetable->Add("gardenId", garden);
    vegetable->Add("isPlanted", planted);
    vegetable->Add("curGrowthTime", growth);
    return vegetable;
}

NrbfObjectPtr VegetableParams(int type, float growthTime, int cost)
{
    auto params = Record("VegetableManager+VegetableParams");
    params->Add("type", GameType("VegetableManager+VegetableType"), GameEnum("VegetableManager+VegetableType", type));
    params->Add("growthTime", growthTime);
    params->Add("cost", cost);
    return params;
}

// A null pointer means that the class has no such member, which differs from a member holding
// zero. The plain category passes neither, the standard one a priority, and the planting one both:
// &zero still adds the priority, with value 0.
NrbfValue QuestData(const char* kind, const char* category, const NrbfValue* priority, const NrbfValue* time)
{
    auto data = Record(std::string(kind) + "+SaveData");
    if (time)
        data->Add("completePlantQuestTime", *time);
    // The name starts with a Cyrillic с, as it does in the record description. Both places have to
    // use the same letter for the names to match.
    if (priority)
        data->Add("сurPriority", *priority);
    data->Add("categoryName", NrbfType::String(), category);
    return data;
}

NrbfValue Coins(std::int32_t count, std::int32_t hash)
{
    auto coins = Record("CoinsData");
    coins->Add("coinsCount", count);
    coins->Add("coinsHash", hash);
    return coins;
}

// The item type of the coins queue. It has to name the same two types, in the same order, as the
// tuples made by CoinsItem.
NrbfType CoinsQueueItem()
{
    return Collections::TupleType({NrbfType::Of(NrbfPrimitive::Int32), NrbfType::Of(NrbfPrimitive::Single)});
}

// The time parameter is a float, so whole numbers passed by callers, as in CoinsItem(3, 3), become
// Single values and fit the declared type.
NrbfValue CoinsItem(std::int32_t amount, float time)
{
    return Collections::Tuple(
        {{NrbfType::Of(NrbfPrimitive::Int32), amount}, {NrbfType::Of(NrbfPrimitive::Single), time}});
}

// Element type for the list of skin states, to be kept in step with SkinPair below.
NrbfType SkinPairType()
{
    return Collections::KeyValuePairType(GameType("SkinManager+SkinId"), NrbfType::Of(NrbfPrimitive::Boolean));
}

NrbfValue SkinPair(int skin, bool bought)
{
    return Collections::KeyValuePair(GameType("SkinManager+SkinId"), GameEnum("SkinManager+SkinId", skin),
        NrbfType::Of(NrbfPrimitive::Boolean), bought);
}

// Items are NrbfValues, so a list of strings may hold nulls, as lastNeeds in Reference does.
NrbfValue Strings(std::vector<NrbfValue> items) { return Collections::List(NrbfType::String(), std::move(items)); }

} // namespace

// A short save in the usual layout, with values that are easy to lose in conversion: negative
// zero, a NaN given by its bits, infinity, the ends of the integer ranges, Cyrillic text, an empty
// map and an empty list.
NrbfValue Reference()
{
    using Collections::Dictionary;
    // Both vegetables below refer to this one record, so the graph contains a shared instance and
    // not two equal ones.
    auto carrot = VegetableParams(1, 90.5f, 15);
    // Named locals, because QuestData takes pointers to the optional values and reads through them
    // during the call.
    const NrbfValue three = 3;
    const NrbfValue zero = 0;
    const NrbfValue longAgo = std::numeric_limits<std::int64_t>::min();
    // Each manager name leads to a map of its members, with one exception: GAME_TIME is a bare
    // float in the outer map. Code that walks the entries has to treat it apart.
    return Dictionary({
        {"AchievementsManager",
            Dictionary({{"ValueToGoldenFeverAchievement", std::uint8_t {250}}, {"ValueToSpenderAchievement", -7},
                {"ValueToCrossAchievement", 0.1f}})},
        {"AdsManager",
            Dictionary({{"rewardedAdShowedTime", std::int64_t {63900000000}}, {"skippableAdTimerLaunched", true},
                {"skippableAdTimer", -0.0f}})},
        {"DebugManager",
            Dictionary({{"CoinsAcquiredByTime",
                Collections::Queue(CoinsQueueItem(),
                    {CoinsItem(3, 3), CoinsItem(40, 4.5f), CoinsItem(-50, 5.5f), CoinsItem(60, 6.5f)})}})},
        {"FamilyManager",
            Dictionary({{"familySatiety", std::bit_cast<float>(0xffc00000u)},
                {"family",
                    Collections::List(GameType("FamilyManager+FamilyMemberData"),
                        {FamilyMember("Мурка", 3, 1, 12.25f, 100, nullptr),
                            FamilyMember("", 0, 0, 0, std::numeric_limits<float>::infinity(), "Apple")})}})},
        {"FarmResidentManager", Dictionary({{"lastNeeds", Strings({"Egg", "Fox", nullptr})}})},
        {"LeaderboardsManager", Dictionary({{"ValueToCoinsFound", std::numeric_limits<std::int64_t>::min()}})},
        {"PlayerManager",
            Dictionary({{"healthCurrent", 87.5f}, {"isSleeping", false},
                {"level", std::numeric_limits<std::int32_t>::max()}, {"curCoins", Coins(1234, -559038737)},
                {"gender", GameEnum("FamilyManager+GenderType", 1)}, {"lastCoinSpawnTime", std::int64_t {-1}}})},
        {"QuestManager",
            Dictionary({{"questCategoriesData",
                            Collections::List(GameType("QuestCategory+SaveData"),
                                {QuestData("QuestCategory", "Important", nullptr, nullptr),
                                    QuestData("StandartQuestCategory", "Hunting", &three, nullptr),
                                    QuestData("PlantingQuestCategory", "Planting", &zero, &longAgo)})},
                {"passedStartQuests", Strings({})}})},
        {"SettingsManager",
            Dictionary(
                {{"curJoystickType", GameEnum("JoystickType", 1)}, {"language", "Russian"}, {"sensitivity", 1.0f}})},
        {"SkinManager",
            Dictionary({{"currentSkinIndex", 3},
                {"skinsPurchaseState", Collections::List(SkinPairType(), {SkinPair(9, true), SkinPair(1, false)})}})},
        {"UIManager", Dictionary({})},
        {"VegetableManager",
            Dictionary({{"vegetablesData",
                Collections::List(GameType("VegetableManager+VegetableData"),
                    {Vegetable(carrot, 1, 0, 2, true, 30), Vegetable(carrot, 1, 1, 2, false, 0)})}})},
        {"GAME_TIME", 3600.25f},
    });
}

// The root is a record here, not a map. One small graph covers inline values, null and shared
// references, enums, a list, typed and untyped arrays, a dictionary and a queue.
NrbfValue Compact()
{
    auto shared = Record("P");
    shared->Add("c", 15);
    auto holder = Record("H");
    holder->Add("i", -7);
    holder->Add("f", 0.5f);
    holder->Add("s", NrbfType::String(), "Мурка");
    holder->Add("n", NrbfType::String(), nullptr);
    // Declares the member with the enum's own type, while the next line adds an enum without
    // stating a declared type.
    holder->Add("e", GameType("E"), GameEnum("E", 3));
    holder->Add("b", GameEnum("E", 1));
    holder->Add("p", shared);
    holder->Add("q", shared);
    // Holds the shared record once more, then a record with the same class name but no members, so
    // one name occurs with two layouts. The two nulls at the end make a run longer than one.
    holder->Add("l", Collections::List(shared->Type(), {shared, Record("P"), nullptr, nullptr}));
    // The items are cast because a bare literal is an Int32, and the writer refuses items that
    // differ from the declared element type.
    holder->Add("a", NrbfArray::Make(NrbfType::Of(NrbfPrimitive::Int16), {std::int16_t {1}, std::int16_t {-2}}));
    // An Object array takes items of different kinds, so each value has to carry its own type.
    holder->Add("o", NrbfArray::Make(NrbfType::Object(), {true, "x", nullptr}));
    holder->Add("d", Collections::Dictionary({{"k", std::int64_t {9}}}));
    holder->Add("u", Collections::Queue(CoinsQueueItem(), {CoinsItem(1, 2), CoinsItem(3, 4)}));
    return holder;
}

namespace {

using Entries = Collections::Entries;

// Calls make with 0 up to count - 1 and collects the results in that order. The type argument
// names the declared element type, and the records may be of other classes: the quest list is
// declared with the base but holds six different ones.
NrbfValue RecordList(const std::string& type, int count, NrbfValue (*make)(int))
{
    std::vector<NrbfValue> items;
    for (int i = 0; i < count; ++i)
        items.push_back(make(i));
    return Collections::List(GameType(type), std::move(items));
}

NrbfValue Achievement(int i)
{
    auto state = Record("AchievementsManager+AchievementState");
    state->Add("achievementId", GameType("AchievementsManager+AchievementId"),
        GameEnum("AchievementsManager+AchievementId", i));
    // True for every third index, so among the 40 states of the full save 14 are received: 0, 3
    // and so on up to 39.
    state->Add("isReceived", i % 3 == 0);
    return state;
}

NrbfValue MiniBossKilled(int i)
{
    auto killed = Record("AchievementsManager+MiniBossArchetypeKilled");
    killed->Add("archetypeName", NrbfType::String(), std::string("Archetype") + std::to_string(i));
    killed->Add("isKilled", i % 2 == 0);
    return killed;
}

NrbfValue Clew(int i)
{
    auto clew = Record("ClewManager+Data");
    clew->Add("id", i);
    // Of the 50 clews in the full save 13 are picked, at indices 0, 4 and so on up to 48.
    clew->Add("isPicked", i % 4 == 0);
    return clew;
}

// The members repeat with different periods, so records share some values without being the same
// throughout. Index 41 gives Scheme5, Fox, level 2 and zone 0.
NrbfValue Scheme(int i)
{
    auto scheme = Record("EnemyCurrentScheme");
    scheme->Add("schemeName", NrbfType::String(), "Scheme" + std::to_string(i % 12));
    scheme->Add("archetypeName", NrbfType::String(), i % 2 ? "Fox" : "Boar");
    scheme->Add("level", 1 + i % 40);
    // Ranges from -1 to 3, so negative numbers occur in the list as well.
    scheme->Add("zone", i % 5 - 1);
    return scheme;
}

NrbfValue Miniboss(int i)
{
    auto data = Record("EnemyManager+MinibossData");
    data->Add("archetypeName", NrbfType::String(), "Archetype" + std::to_string(i));
    data->Add("simpleSchemeDeaths", i * 7);
    return data;
}

// Index 0 is the one spouse, with role 3. The others take their role from i % 3 and so never reach
// 3: index 4 is a kitten with role 1, gender 0 and experience 42.
NrbfValue Family(int i)
{
    return FamilyMember(
        i == 0 ? "Spouse" : "Kitten", i == 0 ? 3 : i % 3, i % 2, 10.5f * i, 80, i % 2 ? "Apple" : nullptr);
}

NrbfValue Resident(int i)
{
    auto data = Record("FarmResidentManager+FarmResidentData");
    // Enum values start at 1 here, not at 0 as the loop index does.
    data->Add("farmResidentId", GameType("FarmResidentId"), GameEnum("FarmResidentId", i + 1));
    data->Add("helpProgressCurrent", i);
    data->Add("curHabitatId", i * 2);
    data->Add("curZoneId", i);
    data->Add("curNeed", NrbfType::String(), "Egg");
    data->Add("startNeedUsed", true);
    data->Add("needProgressCurrent", 1);
    data->Add("needProgressMaximum", 5);
    return data;
}

NrbfValue SuperBonus(int i)
{
    auto data = Record("FarmResidentManager+SuperBonusData");
    data->Add("id", GameType("SuperBonus+Id"), GameEnum("SuperBonus+Id", i));
    data->Add("isPicking", false);
    data->Add("_timer", 12.5f * i);
    // True for the last of the three bonuses in the full save, so both values occur in the list.
    data->Add("isPermanent", i == 2);
    return data;
}

NrbfValue Zone(int i)
{
    auto zone = Record("FarmResidentManager+ZonePriority");
    zone->Add("zoneId", i);
    zone->Add("useCount", i % 3);
    return zone;
}

// Makes one record per class, with the index choosing the class from the table, so it must lie
// between 0 and 5. Index 5 gives the planting class with three members: the time, priority 5 and
// Category5.
NrbfValue Quest(int i)
{
    static const char* const kinds[] = {"QuestCategory", "StandartQuestCategory", "CollectionQuestCategory",
        "HelpQuestCategory", "HuntingQuestCategory", "PlantingQuestCategory"};
    auto data = Record(std::string(kinds[i]) + "+SaveData");
    // The conditions below give each class its own set of members. Index 0 is the base class, so
    // it gets the category name and nothing else.
    if (i == 2)
        data->Add("completedQuestsCount", 4);
    if (i == 3 || i == 4)
        data->Add("lastCompletedQuestName", NrbfType::String(), "HuntFoxes");
    if (i == 5)
        data->Add("completePlantQuestTime", std::int64_t {63900000000});
    if (i > 0)
        data->Add("сurPriority", i);
    data->Add("categoryName", NrbfType::String(), "Category" + std::to_string(i));
    return data;
}

NrbfValue Bed(int i)
{
    // Made on the first call and kept for the whole run, so the beds share four parameter records,
    // and so do separate calls of Full. Changing one of them through a graph would show in the
    // others.
    static const NrbfObjectPtr params[] = {VegetableParams(0, 60, 10), VegetableParams(1, 90, 15),
        VegetableParams(2, 120, 20), VegetableParams(3, 150, 25)};
    // Index 9, for example, uses the second parameter record with type 1, vegetable id 2, garden
    // 1, planted, and growth 22.5.
    return Vegetable(params[i % 4], i % 4, i / 4, i / 8, i % 3 == 0, 2.5f * i);
}

Entries Counters(const std::vector<const char*>& names)
{
    Entries entries;
    // The cast makes the entries bytes and not ints. The 13 names in use reach 12 * 9 = 108. From
    // the thirtieth name on, i * 9 would pass 255 and wrap around.
    for (std::size_t i = 0; i < names.size(); ++i)
        entries.emplace_back(names[i], static_cast<std::uint8_t>(i * 9));
    return entries;
}

} // namespace

// Nothing here depends on time or chance, since a test compares the bytes of two calls. Another
// one counts 19 top-level entries and 90 manager members, so adding or removing an entry changes
// the expected totals there.
NrbfValue Full()
{
    using Collections::Dictionary;
    Entries achievements = {{"achievementStates", RecordList("AchievementsManager+AchievementState", 40, Achievement)},
        {"miniBossArchetypesKilled", RecordList("AchievementsManager+MiniBossArchetypeKilled", 4, MiniBossKilled)}};
    Entries counters = Counters({"ValueToGoldenFeverAchievement", "ValueToInvisibleAchievement",
        "ValueToPowerSharingAchievement", "ValueToNoMoreWebAchievement", "ValueToThievesAwayAchievement",
        "ValueToOutwittedTrickAchievement", "ValueToAppleFromAppleTreeAchievement", "ValueToCoCoCoAchievement",
        "ValueToMushroomerAchievement", "ValueToFullBellyAchievement", "ValueToCollectorAchievement",
        "ValueToUnquenchableThirstAchievement", "ValueToEmployeeOfTheMonthAchievement"});
    achievements.insert(achievements.end(), counters.begin(), counters.end());
    // Added one by one because they are an int, a float and another int, while Counters makes
    // bytes.
    achievements.emplace_back("ValueToSpenderAchievement", 1500);
    achievements.emplace_back("ValueToCrossAchievement", 12.5f);
    achievements.emplace_back("ValueToSkipjackAchievement", 3);

    std::vector<NrbfValue> coinsByTime;
    for (int i = 0; i < 8; ++i)
        coinsByTime.push_back(CoinsItem(i * 10, 60.0f * i));
    // Gives each number from 0 to 11 a state, in turn bought and not bought. The numbers need not
    // all be named by an enum, as an enum value is stored as a number.
    std::vector<NrbfValue> skins;
    for (int i = 0; i < 12; ++i)
        skins.push_back(SkinPair(i, i % 2 == 0));
    std::vector<NrbfValue> passed;
    for (int i = 0; i < 10; ++i)
        passed.push_back("StartQuest" + std::to_string(i));
    Entries help;
    for (const char* name :
        {"welcomeHintShowed", "stealthHintShowed", "childFirstStageHintShowed", "childThirdStageHintShowed",
            "sleepHintShowed", "familyParamZeroHintShowed", "paramZeroHintShowed", "gardenHintShowed",
            "farmResidentHintShowed", "clewHintShowed", "joystickArrowShowed", "questArrowShowed", "mapArrowShowed"})
        help.emplace_back(name, true);

    // Keys must differ within each map, as Dictionary throws on a repeated one. GAME_TIME stays
    // last, because a test expects it to be the last key read back.
    return Dictionary({
        {"SaveManager", Dictionary({{"lastCloudSave", 1800.5f}})},
        {"GameConfigManager",
            Dictionary({{"isFirstPlay", false}, {"isVisitedSkinsWindow", true}, {"isGenderChoosed", true}})},
        {"SocialPlatformManager", Dictionary({{"_userWantAuthenticate", true}})},
        {"SettingsManager",
            Dictionary({{"curJoystickType", GameEnum("JoystickType", 0)}, {"musicVolume", 0.8f},
                {"effectsVolume", 1.0f}, {"curResolutionWidth", 1920}, {"curResolutionHeight", 1080},
                {"settingsResolutionHeight", 1080.0f}, {"settingsResolutionWidth", 1920.0f},
                {"defaultResolutionHeight", 1080.0f}, {"defaultResolutionWidth", 1920.0f}, {"curUIScale", 0.0f},
                {"sensitivity", 1.0f}, {"antiAliasing", false}, {"settingsAntiAliasing", false},
                {"invertRotation", true}, {"language", "English"}, {"vSyncCount", 2}, {"targetFPS", 60}})},
        {"PlayerManager",
            Dictionary({{"healthCurrent", 100.0f}, {"satietyCurrent", 55.5f}, {"thirstCurrent", 70.25f},
                {"sleepTimer", 300.0f}, {"isSleeping", false}, {"level", 42}, {"levelExperience", 512.0f},
                {"curCoins", Coins(4321, 123456789)}, {"coinsOnSpawnPoints", 12},
                {"lastCoinSpawnTime", std::int64_t {63900000123}}, {"gender", GameEnum("FamilyManager+GenderType", 0)},
                {"deathsCount", 3}, {"AllCollectedCoins", 98765}})},
        {"FarmResidentManager",
            Dictionary({{"_farmResidentsData", RecordList("FarmResidentManager+FarmResidentData", 3, Resident)},
                {"lastNeeds", Strings({"Egg", "Apple", "Fox"})},
                {"_superBonusesData", RecordList("FarmResidentManager+SuperBonusData", 3, SuperBonus)},
                {"zonesPriorities", RecordList("FarmResidentManager+ZonePriority", 8, Zone)}})},
        {"SkinManager",
            Dictionary({{"currentSkinIndex", 4}, {"skinsPurchaseState", Collections::List(SkinPairType(), skins)}})},
        {"EnemyManager",
            Dictionary({{"saveSchemes", RecordList("EnemyCurrentScheme", 60, Scheme)}, {"killedBosses", 2},
                {"minibossesData", RecordList("EnemyManager+MinibossData", 6, Miniboss)}})},
        {"ClewManager", Dictionary({{"clewsData", RecordList("ClewManager+Data", 50, Clew)}})},
        {"VegetableManager", Dictionary({{"vegetablesData", RecordList("VegetableManager+VegetableData", 26, Bed)}})},
        {"QuestManager",
            Dictionary({{"questCategoriesData", RecordList("QuestCategory+SaveData", 6, Quest)},
                {"passedStartQuests", Strings(passed)}, {"educateChildQuestTimer", 45.0f}})},
        {"AchievementsManager", Dictionary(achievements)},
        {"LeaderboardsManager",
            Dictionary({{"ValueToKilledEnemies", std::int64_t {1200}}, {"ValueToCoinsFound", std::int64_t {98765}},
                {"ValueToHelpToResidents", std::int64_t {33}}})},
        {"FamilyManager",
            Dictionary(
                {{"familySatiety", 64.0f}, {"family", RecordList("FamilyManager+FamilyMemberData", 8, Family)}})},
        {"AdsManager",
            Dictionary({{"rewardedAdShowedTime", std::int64_t {63900000000}}, {"skippableAdTimerLaunched", true},
                {"skippableAdTimer", 120.0f}, {"multiplayerAdTimer", 0.0f}})},
        {"UIManager", Dictionary({})},
        {"HelpManager", Dictionary(help)},
        {"DebugManager",
            Dictionary({{"CoinsAcquiredByTime", Collections::Queue(CoinsQueueItem(), std::move(coinsByTime))}})},
        {"GAME_TIME", 36000.5f},
    });
}

namespace {

// Declared ahead because the printers call each other: PrintTo hands objects to PrintObject, which
// comes back here for each nested value. The graph must not contain a cycle, or the recursion
// would not end.
void PrintTo(std::string& out, const NrbfValue& value);

// Pads with zeros to the given number of digits, so 1.0f with 8 digits becomes 0x3f800000. The
// longest use is 0x with 16 digits and the closing zero, 19 characters, which fits the buffer.
std::string Bits(std::uint64_t bits, int digits)
{
    char text[24];
    // The cast matches the llx format, since the type behind std::uint64_t differs between
    // platforms.
    std::snprintf(text, sizeof text, "0x%0*llx", digits, static_cast<unsigned long long>(bits));
    return text;
}

// Gives the number behind an enum whatever integer type it is stored in. A value that is no
// integer gives a question mark instead of an error.
std::string IntegerText(const NrbfValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // To the language bool and char16_t are integral types too, so they have to be
            // excluded by name.
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>)
                return std::to_string(held);
            else
                return "?";
        },
        value.Data());
}

// Takes the entries by value, so sorting leaves the caller's order alone. Graphs that hold the
// same names in a different order print the same text.
void PrintSorted(std::string& out, std::vector<std::pair<std::string, NrbfValue>> entries)
{
    // A stable sort keeps entries with equal names in their stored order, so the text stays
    // predictable for them as well.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out += (i ? ", " : "") + entries[i].first + ": ";
        PrintTo(out, entries[i].second);
    }
}

// Unlike map entries, items keep their order, because position has meaning in a list or queue.
// Nulls are printed too and so hold their places.
void PrintItems(std::string& out, const char* kind, const std::vector<NrbfValue>& items)
{
    out += kind;
    out += " [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i ? ", " : "";
        PrintTo(out, items[i]);
    }
    out += ']';
}

// Receives the same record in two forms: the object for its name and members, the value for the
// collection readers. Known collections are printed by content, so inner members such as _size or
// spare array slots do not show. Element types are not printed either, so an empty list looks the
// same for every element type.
void PrintObject(std::string& out, const NrbfObject& object, const NrbfValue& value)
{
    const std::string& name = object.TypeName();
    if (name.starts_with("System.Collections.Generic.Dictionary`2[")) {
        out += '{';
        PrintSorted(out, Collections::ReadDictionary(value));
        out += '}';
    } else if (name.starts_with("System.Collections.Generic.List`1[")) {
        PrintItems(out, "list", Collections::ReadList(value));
    } else if (name.starts_with("System.Collections.Generic.Queue`1[")) {
        PrintItems(out, "queue", Collections::ReadQueue(value));
    } else if (name.starts_with("System.Collections.Generic.KeyValuePair`2[")
        || name.starts_with("System.ValueTuple`2[")) {
        // Key-value pairs and two-item tuples print alike, as two values in parentheses. A tuple
        // with more items is handled as an ordinary record further down.
        auto [first, second] = Collections::ReadPair(value);
        out += '(';
        PrintTo(out, first);
        out += ", ";
        PrintTo(out, second);
        out += ')';
    } else if (object.Members().size() == 1 && object.Members()[0].name == "value__") {
        // An enum is recognised by its shape: a single member called value__, the name .NET gives
        // to the number inside an enum. A record with one member of another name is printed as a
        // record.
        out += "enum " + name + " " + IntegerText(Collections::ReadEnum(value));
    } else {
        std::vector<std::pair<std::string, NrbfValue>> fields;
        for (const NrbfMember& member : object.Members())
            fields.emplace_back(member.name, member.value);
        // The class name goes in front, so records with equal members but different classes do not
        // print the same.
        out += name + '{';
        PrintSorted(out, fields);
        out += '}';
    }
}

// Writes the type in front of each number, so an int32 7 and an int64 7 differ in the text. A
// record reached by two references is printed in full both times, so the text does not show
// whether an instance is shared.
void PrintTo(std::string& out, const NrbfValue& value)
{
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // Each branch is chosen at compile time for the type held. Floats and doubles go out
            // as bits, which keeps NaNs and negative zero distinct, and text is quoted, which
            // keeps the string "null" apart from a real null. Types without a branch use the
            // value's own description.
            if constexpr (std::is_same_v<T, std::monostate>)
                out += "null";
            else if constexpr (std::is_same_v<T, bool>)
                out += held ? "bool true" : "bool false";
            else if constexpr (std::is_same_v<T, std::uint8_t>)
                out += "uint8 " + std::to_string(held);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                out += "int32 " + std::to_string(held);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                out += "int64 " + std::to_string(held);
            else if constexpr (std::is_same_v<T, float>)
                out += "float " + Bits(std::bit_cast<std::uint32_t>(held), 8);
            else if constexpr (std::is_same_v<T, double>)
                out += "double " + Bits(std::bit_cast<std::uint64_t>(held), 16);
            else if constexpr (std::is_same_v<T, std::string>)
                out += '"' + held + '"';
            else if constexpr (std::is_same_v<T, NrbfObjectPtr>)
                PrintObject(out, *held, value);
            else
                out += value.Describe();
        },
        value.Data());
}

} // namespace

// Gives the text of a whole graph, for example int32 3 for a value holding the int 3. Comparing
// two such texts shows where graphs differ, down to the bits of a float.
std::string Print(const NrbfValue& value)
{
    std::string out;
    PrintTo(out, value);
    return out;
}

} // namespace SaveGraphs
