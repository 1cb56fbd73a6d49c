/*
 * Keeps a player profile and saved-game slots in one folder and delivers its answers through the
 * main-thread queue. The constructor loads the profile into two maps; an accepted report updates
 * one of them and rewrites the whole file. Slot requests pass Admit first and do their file work
 * during the call, so only the answer is delayed. Reports and slot requests need a sign-in, which
 * takes effect when the Authenticate answer runs, not when it is called.
 */
#include "Engine/Services/LocalGameServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Device/MainThreadQueue.h"

namespace Engine {

namespace {
const char* profileFile = "profile.json";

// The callback and arguments are copied into the queued call, so it uses nothing of the service
// and runs even if the service is gone by then.
template<typename Callback, typename... Args> void Answer(Callback done, Args... args)
{
    MainThreadQueue::Post([done = std::move(done), args...] {
        if (done)
            done(args...);
    });
}
} // namespace

LocalGameServices::LocalGameServices(ServiceMode mode_, std::string folder_)
    : mode(mode_)
    , folder(std::move(folder_))
{
    LoadProfile();
}

void LocalGameServices::LoadProfile()
{
    auto bytes = folder.Read(profileFile);
    if (!bytes)
        return;
    try {
        auto json = nlohmann::json::parse(bytes->begin(), bytes->end());
        // The sections are held in named copies because items() refers to the object it walks. A
        // missing section becomes an empty object, and entries of the wrong type are skipped: a
        // score of 12.5 is not loaded.
        const nlohmann::json achievements = json.value("achievements", nlohmann::json::object());
        const nlohmann::json scores = json.value("scores", nlohmann::json::object());
        for (auto& [id, value] : achievements.items())
            if (value.is_number())
                progress[id] = value.get<double>();
        for (auto& [id, value] : scores.items())
            if (value.is_number_integer())
                best[id] = value.get<std::int64_t>();
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(
            "The local profile " + folder.FullPath(profileFile) + " is malformed and starts afresh: " + e.what());
        progress.clear();
        best.clear();
    }
}

// The result becomes the success flag of the calling report. After a failed write the maps keep
// the new value, so the next save includes it.
bool LocalGameServices::SaveProfile()
{
    nlohmann::json json {{"achievements", progress}, {"scores", best}};
    std::string error;
    if (folder.Write(profileFile, json.dump(2), &error))
        return true;
    Log::Error("Cannot write the local profile: " + error);
    return false;
}

void LocalGameServices::Authenticate(Done done)
{
    // The profile counts as signed in from the answer on, as a remote one would.
    bool success = mode == ServiceMode::Local;
    // This answer changes a member, so unlike those sent by Answer it checks the token first; once
    // the service is destroyed, the callback is not called either.
    std::weak_ptr<int> token = alive;
    MainThreadQueue::Post([this, token, success, done = std::move(done)] {
        if (token.expired())
            return;
        signedIn = signedIn || success;
        if (done)
            done(success);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double value, Done done)
{
    if (!signedIn || achievementId.empty()) {
        Answer(std::move(done), false);
        return;
    }
    double& stored = progress[achievementId];
    // A new id starts at 0. With 40 stored, a report of 25 leaves 40, and one of 130 stores 100.
    stored = std::max(stored, std::clamp(value, 0.0, 100.0));
    Answer(std::move(done), SaveProfile());
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& boardId, Done done)
{
    if (!signedIn || boardId.empty()) {
        Answer(std::move(done), false);
        return;
    }
    // A first score is stored as it is: -5 on a new board stays -5, where a comparison with a
    // default of 0 would lose it.
    auto [it, added] = best.try_emplace(boardId, score);
    if (!added)
        it->second = std::max(it->second, score);
    Answer(std::move(done), SaveProfile());
}

std::int64_t LocalGameServices::BestScore(const std::string& boardId) const
{
    auto it = best.find(boardId);
    return it == best.end() ? 0 : it->second;
}

void LocalGameServices::ShowAchievements()
{
    if (signedIn)
        screenOpen = true;
}

std::vector<GameServices::Achievement> LocalGameServices::Achievements() const
{
    std::vector<Achievement> list;
    for (auto& [id, value] : progress)
        list.push_back({id, value});
    return list;
}

bool LocalGameServices::IsSlotName(const std::string& name)
{
    if (name.empty() || name.size() > 100)
        return false;
    // Path separators are refused, so SlotFile gives a plain file name inside the folder.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-';
    });
}

SavedGameStatus LocalGameServices::Admit(const std::string& slotName) const
{
    // Tested before the sign-in, because a failing service never signs in and would otherwise
    // report an authentication error.
    if (mode == ServiceMode::Failing)
        return SavedGameStatus::InternalError;
    if (!signedIn)
        return SavedGameStatus::AuthenticationError;
    if (!IsSlotName(slotName))
        return SavedGameStatus::BadInputError;
    return SavedGameStatus::Success;
}

void LocalGameServices::OpenSlot(const std::string& name, ConflictStrategy, SlotDone done)
{
    // One device holds one copy, so there is never a conflict to resolve.
    SavedGame game {name, false, 0, {}};
    SavedGameStatus status = Admit(name);
    game.isOpen = status == SavedGameStatus::Success;
    Answer(std::move(done), status, game);
}

void LocalGameServices::ReadSlot(const SavedGame& game, ReadDone done)
{
    SavedGameStatus status = Admit(game.name);
    if (status == SavedGameStatus::Success && !game.isOpen)
        status = SavedGameStatus::BadInputError;
    std::vector<std::uint8_t> bytes;
    // The bytes are read now, so a commit made before the answer runs does not alter them.
    if (status == SavedGameStatus::Success)
        bytes = folder.Read(SlotFile(game.name)).value_or(std::vector<std::uint8_t> {});
    Answer(std::move(done), status, bytes);
}

void LocalGameServices::CommitSlot(
    const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> bytes, SlotDone done)
{
    SavedGameStatus status = Admit(game.name);
    if (status == SavedGameStatus::Success && !game.isOpen)
        status = SavedGameStatus::BadInputError;
    SavedGame result = game;
    if (status == SavedGameStatus::Success) {
        std::string error;
        if (!folder.Write(SlotFile(game.name), bytes, &error)) {
            Log::Error("Cannot write the saved game " + game.name + ": " + error);
            status = SavedGameStatus::InternalError;
        }
        if (update.description)
            result.description = *update.description;
        if (update.playedSeconds)
            result.playedSeconds = *update.playedSeconds;
        // Passing the returned game to another CommitSlot gives BadInputError.
        result.isOpen = false;
    }
    Answer(std::move(done), status, result);
}

void LocalGameServices::DeleteSlot(const SavedGame& game, DeleteDone done)
{
    SavedGameStatus status = Admit(game.name);
    // Unlike reading and committing, deleting does not ask for an open game.
    if (status == SavedGameStatus::Success && !folder.Delete(SlotFile(game.name)))
        status = SavedGameStatus::InternalError;
    Answer(std::move(done), status);
}

} // namespace Engine
