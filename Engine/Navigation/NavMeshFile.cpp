/*
 * Loads the mesh file named by path when the object is created, and logs a failure or exception
 * instead of passing it on.
 */
#include "Engine/Navigation/NavMeshFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/AssetFolder.h"

namespace Engine {

void NavMeshFile::Describe(TypeBuilder<NavMeshFile>& type)
{
    type.Field("path", &NavMeshFile::path);
    type.Property("loaded", &NavMeshFile::Loaded, nullptr);
}

void NavMeshFile::OnCreate()
{
    try {
        std::string error;
        // If Resolve or Load throws, the assignment is skipped and loaded stays false.
        loaded = NavMesh::Load(AssetFolder::Resolve(path), &error);
        if (!loaded)
            Log::Error("NavMeshFile: {}", error);
    } catch (const std::exception& failure) {
        Log::Error("NavMeshFile: {}", failure.what());
    }
}

} // namespace Engine
