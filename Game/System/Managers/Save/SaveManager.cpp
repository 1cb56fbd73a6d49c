/*
 * Turns the marked members of the saveable components into one block of bytes and back, and keeps
 * that block in numbered local files. Saving goes from BuildSaveMap through EncodeSave, which
 * appends a digest; loading goes through Decode, which checks digest and game time, to Apply,
 * which sets the members. Both directions walk the lists filled by DiscoverMembers, so that has to
 * run first. Game time decides between copies: one with less of it than the running state is
 * refused.
 */
#include "Game/System/Managers/Save/SaveManager.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/Object.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "Engine/Services/Services.h"
#include "Game/Kestrum/Utils/HashUtils.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/SocialPlatformManager.h"

namespace Collections = Engine::NrbfCollections;

void SaveManager::Describe(Engine::TypeBuilder<SaveManager>& type)
{
    type.Field("log", &SaveManager::log);
    type.Field("_autoClearSave", &SaveManager::_autoClearSave);
    type.Field("saveDisabled", &SaveManager::saveDisabled);
    type.Field("saveFileName", &SaveManager::saveFileName);
    type.Field("cloudSaveFrequency", &SaveManager::cloudSaveFrequency);
    type.Field("curSaveFileNumber", &SaveManager::curSaveFileNumber);
    // The only entry here with the save mark, so the wait until the next cloud save carries over a
    // restart. Game time is saved too, but under its own key in BuildSaveMap.
    type.Field("lastCloudSave", &SaveManager::lastCloudSave, SaveAttribute {});
    type.Property("GameTime", &SaveManager::GameTime, nullptr);
    type.Property("IsDataLoaded", &SaveManager::IsDataLoaded, nullptr);
    type.Property("IsLoading", &SaveManager::IsLoading, nullptr);
    type.Property("IsSaving", &SaveManager::IsSaving, nullptr);
    type.Property("IsCloudServicesInitializing", &SaveManager::IsCloudServicesInitializing, nullptr);
    type.Operation("SaveToLocal", &SaveManager::SaveToLocal);
}

// The local file is loaded before the cloud is asked, so its game time is the bar a cloud copy has
// to reach.
void SaveManager::OnInit()
{
    DiscoverMembers();
    LoadFromLocal();
    // Every later sign-in reads the cloud copy; one that has already happened is handled at once.
    SocialPlatformManager::authenticateEvent.Add(this, &SaveManager::OnAuthenticate);
    if (IsSignedIn())
        OnAuthenticate();
}

// Adds up frame times on top of the loaded value, so it measures time played across sessions, not
// time on the clock.
void SaveManager::OnFrame() { gameTime += Engine::Time::Delta(); }

// Saves on entering the pause and not on leaving it, since the system may end a paused app without
// a quit call.
void SaveManager::OnApplicationPause(bool paused)
{
    if (paused)
        SaveToLocal();
}

// A local write finishes within this call, while cloud answers need later frames that a quitting
// program does not get.
void SaveManager::OnApplicationQuit() { SaveToLocal(); }

// Searches once and keeps the result, so a component added afterwards is not saved. The search
// starts at the Managers object, or at this manager's own object if there is none.
const std::vector<Engine::Ref<Engine::Component>>& SaveManager::SaveableObjs()
{
    if (saveableObjsFound)
        return _saveableObjs;
    // A separate flag, so that an empty result is remembered as well and not searched for again.
    saveableObjsFound = true;
    Engine::Ref<Managers> host = Managers::Instance();
    const Engine::Object& root = host ? host->Object() : Object();
    for (const Engine::Ref<Engine::Component>& component : root.GetComponentsInChildren<Engine::Component>(true))
        if (dynamic_cast<ISaveable*>(component.Get()))
            _saveableObjs.push_back(component);
    return _saveableObjs;
}

void SaveManager::DiscoverMembers()
{
    for (const Engine::Ref<Engine::Component>& component : SaveableObjs()) {
        const Engine::TypeInfo* type = component->Type();
        if (!type)
            continue;
        std::vector<Member>& fields = saveableFields[component.Get()];
        std::vector<Member>& properties = saveableProperties[component.Get()];
        // Each Member keeps the address of its FieldInfo and the owner pointer passed with it, so
        // both must stay in place as long as the lists are used.
        type->ForEachField(component.Get(), [&fields, &properties](const Engine::FieldInfo& field, void* self) {
            if (!field.HasMark<SaveAttribute>())
                return;
            if (!field.isProperty)
                fields.push_back({&field, self});
            else if (!field.readOnly)
                properties.push_back({&field, self});
        });
        // Registers the members' types before OnInit goes on to the first load, which converts
        // stored values into them.
        for (const std::vector<Member>* members : {&fields, &properties})
            for (const Member& member : *members)
                Engine::NrbfReflection::Register(*member.info->type);
    }
}

// Gives fields before properties; Apply keeps this order, so a property's setter runs after the
// saved fields of its own component are set. The pointers lead into the two maps and hold only
// while those stay unchanged.
std::vector<const std::vector<SaveManager::Member>*> SaveManager::MembersOf(const Engine::Component& component) const
{
    std::vector<const std::vector<Member>*> lists;
    for (const auto* map : {&saveableFields, &saveableProperties})
        if (const auto found = map->find(&component); found != map->end())
            lists.push_back(&found->second);
    return lists;
}

// Builds a map of type name to a map of member name to value. These names are the only link
// between stored and running state, so a renamed type or member no longer finds its old value.
Engine::NrbfValue SaveManager::BuildSaveMap() const
{
    Collections::Entries root;
    for (const Engine::Ref<Engine::Component>& component : _saveableObjs) {
        if (!component || !component->Type())
            continue;
        Collections::Entries members;
        for (const std::vector<Member>* list : MembersOf(*component))
            for (const Member& member : *list)
                members.emplace_back(
                    member.info->name, bridge.ToNrbf(*member.info->type, member.info->get(member.self)));
        root.emplace_back(component->Type()->Name(), Collections::Dictionary(std::move(members)));
    }
    // Game time sits beside the components at the root, so no saveable type may have this key as
    // its name.
    root.emplace_back(GAME_TIME_KEY, GameTime());
    return Collections::Dictionary(std::move(root));
}

// The digest covers the payload and follows it directly. With a digest of 16 bytes, a payload of
// 1000 becomes 1016, and Decode splits it again at 1016 - 16.
std::vector<std::uint8_t> SaveManager::EncodeSave()
{
    std::vector<std::uint8_t> bytes = Engine::NrbfWriter::Write(BuildSaveMap());
    const Kestrum::HashUtils::Bytes digest = Kestrum::HashUtils::Compute(bytes);
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    return bytes;
}

// Returns nothing for a copy it refuses and lets exceptions from malformed data pass to the
// caller, so calls belong inside a try block.
std::optional<SaveManager::Decoded> SaveManager::Decode(std::span<const std::uint8_t> bytes) const
{
    const std::size_t hashSize = static_cast<std::size_t>(Kestrum::HashUtils::HashSizeByte());
    const auto payloadMatches = [bytes, hashSize] {
        const Kestrum::HashUtils::Bytes payload(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(hashSize));
        const Kestrum::HashUtils::Bytes stored(bytes.end() - static_cast<std::ptrdiff_t>(hashSize), bytes.end());
        return Kestrum::HashUtils::Compare(Kestrum::HashUtils::Compute(payload), stored);
    };
    // The size is tested first, because the lambda steps back hashSize bytes from the end, which a
    // shorter block does not have.
    if (bytes.size() < hashSize || !payloadMatches()) {
        Log("ConvertData failed. Reason: Not valid hash");
        return std::nullopt;
    }
    const Engine::NrbfValue root = Engine::NrbfReader::Read(bytes.first(bytes.size() - hashSize), {}, bridge.Filter());
    Decoded decoded;
    for (auto& [key, value] : Collections::ReadDictionary(root)) {
        if (key == GAME_TIME_KEY)
            decoded.gameTime = value.As<float>();
        else
            decoded.components.emplace_back(std::move(key), std::move(value));
    }
    // With 500 seconds played, a copy at 480 is refused and one at 500 is accepted. A map without
    // a game time skips this test.
    if (decoded.gameTime && *decoded.gameTime < GameTime()) {
        Log(Engine::Format(
            "UnpackData failed. Reason: Current game time {0} >  data game time {1}", GameTime(), *decoded.gameTime));
        return std::nullopt;
    }
    return decoded;
}

bool SaveManager::Apply(const std::optional<Decoded>& decoded)
{
    if (!decoded)
        return false;
    // Every stored value is converted before any member is set, so a map that does not fit leaves
    // the running state as it was.
    std::vector<std::pair<const Member*, Engine::Value>> converted;
    for (const Engine::Ref<Engine::Component>& component : _saveableObjs) {
        if (!component || !component->Type())
            continue;
        const std::string& typeName = component->Type()->Name();
        const auto stored = std::find_if(decoded->components.begin(), decoded->components.end(),
            [&typeName](const auto& entry) { return entry.first == typeName; });
        // A component absent from the save keeps its current values, as does a single absent
        // member below, so a save made before a member was added still loads.
        if (stored == decoded->components.end())
            continue;
        const Collections::Entries members = Collections::ReadDictionary(stored->second);
        for (const std::vector<Member>* list : MembersOf(*component))
            for (const Member& member : *list) {
                const auto value = std::find_if(members.begin(), members.end(),
                    [&member](const auto& entry) { return entry.first == member.info->name; });
                if (value != members.end())
                    converted.emplace_back(&member, bridge.FromNrbf(*member.info->type, value->second));
            }
    }
    for (const auto& [member, value] : converted)
        member->info->set(member->self, value);
    if (decoded->gameTime)
        gameTime = *decoded->gameTime;
    Log(Engine::Format("Loaded gameTime = {0}", GameTime()));
    return true;
}

void SaveManager::SaveToLocal()
{
    if (saveDisabled)
        return;
    // Raised before encoding, so listeners can still bring their saved members up to date.
    LocalSaveStartEvent.Raise();
    const std::vector<std::uint8_t> bytes = EncodeSave();
    // Numbers grow for the life of the installation; past the largest one they start again.
    const int nextNumber = curSaveFileNumber < INT_MAX ? curSaveFileNumber + 1 : 1;
    const std::string next = FileName(nextNumber, true);
    Engine::DataFolder& folder = Engine::Device::Data();
    std::string error;
    // The new file is written before the old one is deleted, so a failed write leaves the previous
    // save and its number in place. From number 7, file 8 is written first and then 7 is removed.
    if (!folder.Write(next, bytes, &error)) {
        Log("Data save (" + folder.FullPath(next) + ") failed. cause: " + error);
        return;
    }
    // The applied file goes too when its name did not give its number.
    for (const std::string& old : {FileName(curSaveFileNumber, true), FileName(curSaveFileNumber, false),
             saveFileName + saveFileExtension, curSaveFile})
        if (!old.empty() && old != next && folder.Exists(old))
            folder.Delete(old);
    curSaveFileNumber = nextNumber;
    curSaveFile = next;
    Log("Saved to local file");
}

// Tries every file and lets the game time test in Decode pick the winner. Starting from 0, files
// at 300, 500 and 400 seconds are applied, applied and refused, so the second is kept.
void SaveManager::LoadFromLocal()
{
    const std::vector<std::string> files = Engine::Device::Data().List(saveFileName);
    std::optional<std::string> kept;
    for (const std::string& file : files)
        if (TryLocalFile(file))
            kept = file;
    // When no file could be applied, none is deleted.
    if (!kept)
        return;
    for (const std::string& file : files)
        if (file != *kept)
            Engine::Device::Data().Delete(file);
}

// Returns true only if the file's state is now the running state. A refused copy and an exception
// both give false, so LoadFromLocal goes on to the next file.
bool SaveManager::TryLocalFile(const std::string& fileName)
{
    Engine::DataFolder& folder = Engine::Device::Data();
    const std::string path = folder.FullPath(fileName);
    if (!folder.Exists(fileName))
        return false;
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = folder.Read(fileName);
        if (!bytes)
            throw std::runtime_error("the file cannot be read");
        if (!Apply(Decode(*bytes)))
            return false;
    } catch (const std::exception& error) {
        Log("Data Load (" + path + ") failed. cause: " + error.what());
        return false;
    }
    // Only a file that was applied counts as loaded.
    isDataLoaded = true;
    Log("Loaded (" + path + ") from local");
    // Numbering continues from the loaded file, so the next save gets the number after it.
    curSaveFileNumber = FileNumber(fileName, saveFileName);
    curSaveFile = fileName;
    return true;
}

// Reads the first run of digits after the last occurrence of the base name, so digits in the base
// name itself do not count: with base "slot1", "slot142.dat" gives 42. No digits give 0.
int SaveManager::FileNumber(const std::string& fileName, const std::string& baseName)
{
    const std::size_t base = fileName.rfind(baseName);
    const std::size_t start
        = fileName.find_first_of("0123456789", base == std::string::npos ? 0 : base + baseName.size());
    if (start == std::string::npos)
        return 0;
    // The value is below INT_MAX before each step, so one more digit stays far within long long. A
    // run of 2147483646 is returned, 2147483647 gives 0.
    long long number = 0;
    for (std::size_t i = start; i < fileName.size() && fileName[i] >= '0' && fileName[i] <= '9'; ++i) {
        number = number * 10 + (fileName[i] - '0');
        // A run that cannot be numbered, or whose successor cannot, counts as no number.
        if (number >= INT_MAX)
            return 0;
    }
    return static_cast<int>(number);
}

std::string SaveManager::FileName(int saveFileNumber, bool withExtension) const
{
    return saveFileName + std::to_string(saveFileNumber) + (withExtension ? saveFileExtension : "");
}

// Only builds the path; whether such a file exists is not checked.
std::string SaveManager::GetSavePath(int saveFileNumber, bool withExtension) const
{
    return Engine::Device::Data().FullPath(FileName(saveFileNumber, withExtension));
}

void SaveManager::Log(const std::string& message) const
{
    if (log)
        Engine::Log::Info(message);
}

// Installed is tested first, so Game is not asked when there are no services.
bool SaveManager::IsSignedIn() { return Engine::Services::Installed() && Engine::Services::Game().IsAuthenticated(); }
