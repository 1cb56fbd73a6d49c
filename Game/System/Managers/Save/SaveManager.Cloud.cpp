/*
 * Moves the save between the running game and one cloud slot through nested callbacks. A load
 * opens the slot, reads its bytes, applies them and ends in EndCloudLoad; a save opens the slot,
 * encodes the current state, commits it and ends in EndCloudSave. The isLoading and isSaving flags
 * admit one run per direction. Load and save callbacks test their Ref first, since the manager may
 * be gone when an answer comes.
 */
#include <exception>
#include <memory>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Services/Services.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/SceneController.h"
#include "Game/System/SocialPlatformManager.h"

// Every platform answer arrives in a later frame. Each request's end action runs exactly once: a
// request made while one of its direction runs waits in a queue and starts when that one has ended.

void SaveManager::Run(Action& action)
{
    // The slot is cleared before the action runs, which may ask for the next request.
    Action taken = std::move(action);
    // Moving need not leave the source empty, so the slot is emptied explicitly; otherwise a later
    // Run could call the same action again.
    action = nullptr;
    if (taken)
        taken();
}

// Skips the load once the game scene is up, so a sign-in during play does not replace the state in
// use.
void SaveManager::OnAuthenticate()
{
    Engine::Ref<SceneController> scenes = SceneController::Instance();
    if (scenes && scenes->IsGameSceneLoaded())
        return;
    LoadFromCloud();
}

bool SaveManager::IsTimeToCloudSave() const
{
    // The frequency counts minutes, game time seconds. With a last save at 600 and a frequency of
    // 5, this turns true once game time passes 900.
    return IsSignedIn() && lastCloudSave + cloudSaveFrequency * 60 < GameTime();
}

void SaveManager::LoadFromCloud(Action endAction) { StartCloudLoad({std::move(endAction), {}}); }

void SaveManager::CloudSync(Action endAction)
{
    if (!IsSignedIn()) {
        // The load would end at once without an event; the save falls back to a local one.
        SaveToCloud(std::move(endAction));
        return;
    }
    if (endAction)
        endAction();
    // The save starts only once the load's end event has let every manager take the loaded state.
    Engine::Ref<SaveManager> self(this);
    StartCloudLoad({{}, [self, endAction]() {
                        if (self)
                            self->SaveToCloud(endAction);
                    }});
}

// A request carries two actions: endAction runs before the end event, afterEnd after it. When
// signed out, both run at once and no event is raised.
void SaveManager::StartCloudLoad(CloudRequest request)
{
    if (!IsSignedIn()) {
        Run(request.endAction);
        Run(request.afterEnd);
        return;
    }
    if (isLoading) {
        queuedLoads.push_back(std::move(request));
        return;
    }
    LoadCallback = std::move(request.endAction);
    loadAfterEnd = std::move(request.afterEnd);
    isLoading = true;
    LoadStartEvent.Raise();
    Engine::Ref<SaveManager> self(this);
    Engine::Services::Game().OpenSlot(saveFileName, Engine::ConflictStrategy::LongestPlayTime,
        [self](Engine::SavedGameStatus status, const Engine::SavedGame& game) {
            if (!self)
                return;
            if (status != Engine::SavedGameStatus::Success) {
                self->Log(Engine::Format("Error {0}. Loading game to cloud ", Engine::ToString(status)));
                self->EndCloudLoad(false, false);
                return;
            }
            self->ReadCloudSlot(game);
        });
}

// Only a successful read with at least one byte reaches ApplyCloudBytes; the other outcomes end
// the load with the running state unchanged.
void SaveManager::ReadCloudSlot(const Engine::SavedGame& game)
{
    Engine::Ref<SaveManager> self(this);
    Engine::Services::Game().ReadSlot(
        game, [self](Engine::SavedGameStatus status, const std::vector<std::uint8_t>& bytes) {
            if (!self)
                return;
            if (status != Engine::SavedGameStatus::Success) {
                self->Log(std::string("Error reading loaded game file: ") + std::string(Engine::ToString(status)));
                self->EndCloudLoad(false, false);
            } else if (bytes.empty()) {
                self->Log("Loaded from cloud. Failed: empty data");
                self->EndCloudLoad(false, false);
            } else {
                self->ApplyCloudBytes(bytes);
            }
        });
}

void SaveManager::ApplyCloudBytes(const std::vector<std::uint8_t>& bytes)
{
    Log("Loaded from cloud. Success");
    bool applied = false;
    try {
        // A bad digest or a copy with less game time than the running state makes Apply return
        // false without an exception.
        applied = Apply(Decode(bytes));
    } catch (const std::exception& error) {
        // A copy that does not decode or fit is rejected as a whole.
        Log(std::string("Cloud data load failed. cause: ") + error.what());
        EndCloudLoad(false, false);
        return;
    }
    EndCloudLoad(applied, true);
}

void SaveManager::EndCloudLoad(bool applied, bool dataLoaded)
{
    // Taken into a local first, because a listener of the end event may start another load, which
    // overwrites loadAfterEnd.
    Action afterEnd = std::move(loadAfterEnd);
    loadAfterEnd = nullptr;
    // isLoading is still true here, so a load requested by the callback is queued instead of
    // starting inside this one.
    Run(LoadCallback);
    isLoading = false;
    LoadEndEvent.Raise();
    if (dataLoaded)
        isDataLoaded = true;
    if (applied)
        SaveToLocal();
    Run(afterEnd);
    // Tested again because a listener or afterEnd may already have started a load; the queue then
    // waits for the end of that one.
    if (!isLoading && !queuedLoads.empty()) {
        CloudRequest next = std::move(queuedLoads.front());
        queuedLoads.pop_front();
        StartCloudLoad(std::move(next));
    }
}

// Queued requests pass through these checks again when their turn comes, so a sign-out or a
// disabled save in the meantime is noticed.
void SaveManager::SaveToCloud(Action endAction)
{
    if (saveDisabled) {
        Run(endAction);
        return;
    }
    if (!IsSignedIn()) {
        Log("Save to cloud failed. Reason: Not authenticated");
        SaveToLocal();
        Run(endAction);
        return;
    }
    if (isSaving) {
        queuedSaves.push_back(std::move(endAction));
        return;
    }
    StartCloudSave(std::move(endAction));
}

void SaveManager::StartCloudSave(Action endAction)
{
    SaveCallback = std::move(endAction);
    isSaving = true;
    SaveStartEvent.Raise();
    Engine::Ref<SaveManager> self(this);
    Engine::Services::Game().OpenSlot(saveFileName, Engine::ConflictStrategy::StoredCopy,
        [self](Engine::SavedGameStatus status, const Engine::SavedGame& game) {
            if (!self)
                return;
            if (status != Engine::SavedGameStatus::Success) {
                self->Log(Engine::Format("Error {0}. Saving game to cloud: ", Engine::ToString(status)));
                self->EndCloudSave();
                return;
            }
            // The state is encoded only now that the slot is open, so changes made since the
            // request are included.
            Engine::Services::Game().CommitSlot(game, Engine::SavedGameUpdate {}, self->EncodeSave(),
                [self](Engine::SavedGameStatus commitStatus, const Engine::SavedGame&) {
                    if (!self)
                        return;
                    if (commitStatus == Engine::SavedGameStatus::Success)
                        self->Log("Saved to cloud");
                    else
                        self->Log(Engine::Format("Error {0}. Saving game to cloud: ", Engine::ToString(commitStatus)));
                    self->lastCloudSave = self->GameTime();
                    self->EndCloudSave();
                });
        });
}

void SaveManager::EndCloudSave()
{
    Run(SaveCallback);
    isSaving = false;
    SaveEndEvent.Raise();
    if (!isSaving && !queuedSaves.empty()) {
        Action next = std::move(queuedSaves.front());
        queuedSaves.pop_front();
        SaveToCloud(std::move(next));
    }
}

// Deletes the local files first, then the cloud slot after a sign-in. During a running sign-in,
// save or load it deletes nothing and only runs the end action.
void SaveManager::ClearSave(Action endAction)
{
    Engine::Ref<SocialPlatformManager> social = SocialPlatformManager::Instance();
    if ((social && social->IsAuthenticating()) || isSaving || isLoading) {
        Run(endAction);
        return;
    }
    // From here SaveToLocal and SaveToCloud write nothing, so a save on pause or quit cannot bring
    // the deleted files back.
    saveDisabled = true;
    Engine::DataFolder& folder = Engine::Device::Data();
    for (const std::string& file : folder.List(saveFileName))
        folder.Delete(file);
    Engine::Log::Info("Deleted from local");
    if (!social || !Engine::Services::Installed()) {
        Run(endAction);
        return;
    }
    // The callbacks capture the slot name and a shared action instead of the manager, so they do
    // not depend on its lifetime.
    const std::string slot = saveFileName;
    auto finish = std::make_shared<Action>(std::move(endAction));
    social->Authenticate([slot, finish]() {
        if (!IsSignedIn()) {
            Run(*finish);
            return;
        }
        Engine::Services::Game().OpenSlot(slot, Engine::ConflictStrategy::LongestPlayTime,
            [finish](Engine::SavedGameStatus status, const Engine::SavedGame& game) {
                if (status != Engine::SavedGameStatus::Success) {
                    // Nothing was deleted, so nothing is reported as deleted.
                    Run(*finish);
                    return;
                }
                Engine::Services::Game().DeleteSlot(game, [finish](Engine::SavedGameStatus) {
                    Run(*finish);
                    Engine::Log::Info("Deleted from cloud");
                });
            });
    });
}
