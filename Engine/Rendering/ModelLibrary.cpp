#include "Engine/Rendering/ModelLibrary.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <semaphore>
#include <vector>

#include "Engine/Core/Error.h"

namespace Engine {

namespace {

struct Read {
    std::shared_ptr<const ModelData> model; ///< None when it could not be read.
    std::string error;
};

Read ReadModel(const std::string& file)
{
    Read read;
    auto model = std::make_shared<ModelData>();
    if (model->Load(file, read.error))
        read.model = std::move(model);
    return read;
}

/// A model to be read ahead. Whoever takes it first reads it: a reader thread, or Get when it
/// comes before any reader had its turn, so Get never waits behind models it does not need yet.
struct Ahead {
    std::mutex mutex;
    std::condition_variable done;
    bool taken = false;
    bool finished = false;
    std::string file;
    Read read;
    std::exception_ptr failure;

    /// Reads the model if no one has taken it yet.
    void TakeAndRead()
    {
        {
            std::lock_guard lock(mutex);
            if (taken)
                return;
            taken = true;
        }
        Read made;
        std::exception_ptr fault;
        try {
            made = ReadModel(file);
        } catch (...) {
            fault = std::current_exception();
        }
        std::lock_guard lock(mutex);
        read = std::move(made);
        failure = fault;
        finished = true;
        done.notify_all();
    }

    Read Wait()
    {
        TakeAndRead();
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished; });
        if (failure)
            std::rethrow_exception(failure);
        return std::move(read);
    }
};

/// One model is read ahead at a time, so that a Get that finds its model under way waits for that
/// read alone. Made before the threads, so that it outlives them when the game ends while one still
/// waits for its turn.
std::binary_semaphore readers {1};
std::vector<std::future<void>> threads; ///< Reader threads, finished ones dropped as more start.
std::string root = ".";
std::map<std::string, std::shared_ptr<const ModelData>> loaded;
std::map<std::string, std::shared_ptr<Ahead>> reading;

void Forget()
{
    // Reads not yet begun are dropped; those under way finish, unseen.
    for (auto& [path, ahead] : reading) {
        std::lock_guard lock(ahead->mutex);
        ahead->taken = true;
    }
    reading.clear();
    threads.clear();
}

/// A relative path that stays inside the folder: no "..", no leading "/".
bool StaysInside(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void ModelLibrary::SetRoot(std::string folder)
{
    Forget();
    root = std::move(folder);
    loaded.clear();
}

const std::string& ModelLibrary::Root() { return root; }

std::shared_ptr<const ModelData> ModelLibrary::Get(const std::string& assetPath)
{
    if (const auto found = loaded.find(assetPath); found != loaded.end())
        return found->second;
    if (!StaysInside(assetPath))
        throw Error("a model path must stay inside the assets: " + assetPath);
    Read read;
    if (const auto pending = reading.find(assetPath); pending != reading.end()) {
        const std::shared_ptr<Ahead> ahead = pending->second;
        reading.erase(pending);
        read = ahead->Wait();
    } else
        read = ReadModel(root + "/" + assetPath);
    if (!read.model)
        throw Error("cannot load the model " + assetPath + ": " + read.error);
    loaded.emplace(assetPath, read.model);
    return read.model;
}

void ModelLibrary::Preload(const std::string& assetPath)
{
    if (loaded.contains(assetPath) || reading.contains(assetPath) || !StaysInside(assetPath))
        return;
    auto ahead = std::make_shared<Ahead>();
    ahead->file = root + "/" + assetPath;
    reading.emplace(assetPath, ahead);
    std::erase_if(threads, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    threads.push_back(std::async(std::launch::async, [ahead] {
        readers.acquire();
        ahead->TakeAndRead();
        readers.release();
    }));
}

void ModelLibrary::Clear()
{
    Forget();
    loaded.clear();
}

} // namespace Engine
