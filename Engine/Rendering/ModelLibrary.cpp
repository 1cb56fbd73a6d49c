#include "Engine/Rendering/ModelLibrary.h"

#include <map>

#include "Engine/Core/Error.h"

namespace Engine {

namespace {

std::string root = ".";
std::map<std::string, std::shared_ptr<const ModelData>> loaded;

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
    auto model = std::make_shared<ModelData>();
    std::string error;
    if (!model->Load(root + "/" + assetPath, error))
        throw Error("cannot load the model " + assetPath + ": " + error);
    loaded.emplace(assetPath, model);
    return model;
}

void ModelLibrary::Clear() { loaded.clear(); }

} // namespace Engine
