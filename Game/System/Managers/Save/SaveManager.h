#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfReflection.h"
#include "Engine/Services/SavedGame.h"
#include "Game/System/Managers/ManagerBase.h"

/// Keeps the whole saved state: finds every member of the managers that carries the Save mark,
/// writes them with the play time as one binary map followed by its SHA-256 digest, to a rotating
/// local file SaveData<N>.dat and, when signed in, to one cloud slot. At start-up it applies the
/// newest local file by play time and deletes the others.
///
/// The play clock GameTime orders saves: a save older than the running state is never applied. A
/// save is applied whole or not at all.
class SaveManager final : public ManagerBase<SaveManager> {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeBuilder<SaveManager>& type);

    static constexpr const char* GAME_TIME_KEY = "GAME_TIME";
    /// The library name the save records the game's own types under.
    static constexpr const char* saveLibrary = "Meadowpaw, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// Raised at the start of every local save that is written; handlers may change saved members.
    static inline Engine::Event<> LocalSaveStartEvent;
    /// Frame a cloud save.
    static inline Engine::Event<> SaveStartEvent;
    static inline Engine::Event<> SaveEndEvent;
    /// Frame a cloud load; LoadEndEvent is the one notice that saved state may have changed.
    static inline Engine::Event<> LoadStartEvent;
    static inline Engine::Event<> LoadEndEvent;

    /// Seconds of scaled play time, as stored.
    float GameTime() const { return static_cast<float>(gameTime); }
    bool IsDataLoaded() const { return isDataLoaded; }
    bool IsLoading() const { return isLoading; }
    bool IsSaving() const { return isSaving; }
    bool IsCloudServicesInitializing() const { return isCloudServicesInitializing; }

    /// Writes SaveData<N+1>.dat and then deletes the previous file; a failed write keeps it.
    void SaveToLocal();
    /// Applies the newest valid local file and deletes the others once one was applied.
    void LoadFromLocal();
    /// The data folder's path of SaveData<N>, with ".dat" when asked.
    std::string GetSavePath(int saveFileNumber, bool withExtension) const;

    /// Reads the cloud slot and applies it when it is not older; endAction runs once when done.
    void LoadFromCloud(Action endAction = {});
    /// Writes the current state to the cloud slot (a local save when signed out).
    void SaveToCloud(Action endAction = {});
    /// A cloud load and then a cloud save; when signed in endAction also runs at once.
    void CloudSync(Action endAction = {});
    /// Signed in and more than cloudSaveFrequency minutes of play since the last cloud commit.
    bool IsTimeToCloudSave() const;
    /// Deletes the local files and the cloud slot and writes no save for the rest of the run.
    void ClearSave(Action endAction = {});
    /// A sign-in: loads the cloud copy while the game scene has never been shown.
    void OnAuthenticate();

    /// The encoded save of the current state: the map's bytes and their digest.
    std::vector<std::uint8_t> EncodeSave();
    /// The components whose members are saved, in hierarchy order under the manager host.
    const std::vector<Engine::Ref<Engine::Component>>& SaveableObjs();

private:
    /// One saved member of one component.
    struct Member {
        const Engine::FieldInfo* info;
        void* self; ///< The component seen as the member's declaring type.
    };
    /// The saved members of one component: its fields, then its properties.
    std::vector<const std::vector<Member>*> MembersOf(const Engine::Component& component) const;
    /// A decoded save: the member maps by type name, and the play time when it has one.
    struct Decoded {
        Engine::NrbfCollections::Entries components;
        std::optional<float> gameTime;
    };
    /// A cloud request waiting for the running one of its direction.
    struct CloudRequest {
        Action endAction;
        Action afterEnd; ///< Runs once the load has raised its end event.
    };

    void OnInit() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void DiscoverMembers();
    Engine::NrbfValue BuildSaveMap() const;
    /// No map for a file that fails its digest or is older than the play clock; throws for one that
    /// does not decode.
    std::optional<Decoded> Decode(std::span<const std::uint8_t> bytes) const;
    /// Sets every member and the play clock, or throws before changing anything.
    bool Apply(const std::optional<Decoded>& decoded);
    bool TryLocalFile(const std::string& fileName);
    static int FileNumber(const std::string& fileName, const std::string& baseName);
    std::string FileName(int saveFileNumber, bool withExtension) const;
    void Log(const std::string& message) const;
    static bool IsSignedIn();

    void StartCloudLoad(CloudRequest request);
    void ReadCloudSlot(const Engine::SavedGame& game);
    void ApplyCloudBytes(const std::vector<std::uint8_t>& bytes);
    void EndCloudLoad(bool applied, bool dataLoaded);
    void StartCloudSave(Action endAction);
    void EndCloudSave();
    static void Run(Action& action);

    bool log = true; ///< Writes the save system's diagnostics to the log.
    bool _autoClearSave = false;
    bool saveDisabled = false; ///< Set by ClearSave; no save of any kind is written afterwards.
    std::string saveFileName = "SaveData";
    static constexpr const char* saveFileExtension = ".dat";
    float cloudSaveFrequency = 45; ///< Minutes of play time between automatic cloud saves.
    bool isCloudServicesInitializing = false;
    std::vector<Engine::Ref<Engine::Component>> _saveableObjs;
    bool saveableObjsFound = false;
    /// The marked fields and the marked readable and writable properties of each saveable component,
    /// in declaration order; filled once.
    std::map<const Engine::Component*, std::vector<Member>> saveableFields;
    std::map<const Engine::Component*, std::vector<Member>> saveableProperties;
    bool isDataLoaded = false;
    bool isLoading = false;
    bool isSaving = false;
    /// Summed in double so that long play does not lose frames; stored and compared as float.
    double gameTime = 0;
    int curSaveFileNumber = 0;
    std::string curSaveFile; ///< The local file that holds the present state, once there is one.
    float lastCloudSave = 0; ///< GameTime when the last cloud commit ended.
    Action SaveCallback;
    Action LoadCallback;
    Action loadAfterEnd;
    std::deque<CloudRequest> queuedLoads;
    std::deque<Action> queuedSaves;
    Engine::NrbfReflection bridge {saveLibrary};
};
