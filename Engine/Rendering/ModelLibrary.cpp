#include "Engine/Rendering/ModelLibrary.h"

#include <algorithm>
#include <future>
#include <map>
#include <semaphore>
#include <thread>

#include "Engine/Core/Error.h"

namespace Engine {

namespace {

struct Read {
    std::shared_ptr<const ModelData> model; ///< None when it could not be read.
    std::string error;
};

/// Models read at once on other threads. Made before the reads in progress, so that it outlives
/// them when the game ends while one is still being read.
std::counting_semaphore<> readers {std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4)};
std::string root = ".";
std::map<std::string, std::shared_ptr<const ModelData>> loaded;
std::map<std::string, std::future<Read>> reading;

Read ReadModel(const std::string& file)
{
    Read read;
    auto model = std::make_shared<ModelData>();
    if (model->Load(file, read.error))
        read.model = std::move(model);
    return read;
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
    reading.clear();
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
        read = pending->second.get();
        reading.erase(pending);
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
    reading.emplace(assetPath, std::async(std::launch::async, [file = root + "/" + assetPath] {
        struct Turn {
            Turn() { readers.acquire(); }
            ~Turn() { readers.release(); }
            Turn(const Turn&) = delete;
            Turn& operator=(const Turn&) = delete;
        } turn;
        return ReadModel(file);
    }));
}

void ModelLibrary::Clear()
{
    reading.clear();
    loaded.clear();
}

} // namespace Engine
