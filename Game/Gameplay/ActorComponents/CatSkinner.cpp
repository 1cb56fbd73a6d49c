/*
 * Puts meshes and materials from baked models on a cat's skinned renderer. Initialize has the
 * subclass apply the current skin, then subscribes so that skin and gender events reach the
 * subclass's hooks. Those hooks can use ApplyMesh and ApplyMaterial, which load by path and leave
 * the renderer unchanged when loading yields nothing.
 */
#include "Game/Gameplay/ActorComponents/CatSkinner.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Input.h"

void CatSkinner::Describe(Engine::TypeBuilder<CatSkinner>& type)
{
    type.Field("catMeshRenderer", &CatSkinner::catMeshRenderer);
}

void CatSkinner::Initialize()
{
    SetCurrentSkin();
    // Joining twice keeps one subscription.
    SkinManager::currentSkinChangedEvent.Remove(this, &CatSkinner::OnSkinChanged);
    SkinManager::currentSkinChangedEvent.Add(this, &CatSkinner::OnSkinChanged);
    Kestrum::Input::changeGenderPressedEvent.Remove(this, &CatSkinner::OnGenderChanged);
    Kestrum::Input::changeGenderPressedEvent.Add(this, &CatSkinner::OnGenderChanged);
}

Engine::Ref<Engine::SkinnedRenderer> CatSkinner::CatMeshRenderer()
{
    // The result is kept in the field, so the search runs again only while no renderer has been
    // found.
    if (!catMeshRenderer)
        catMeshRenderer = GetComponentInChildren<Engine::SkinnedRenderer>(true);
    return catMeshRenderer;
}

Engine::MeshRef CatSkinner::LoadMesh(const std::string& modelPath)
{
    if (modelPath.empty())
        return nullptr;
    try {
        const auto model = Engine::ModelLibrary::Get(modelPath);
        // Meshes without parts are skipped, and only the first part of the first remaining mesh is
        // used.
        for (const Engine::ModelData::ModelMesh& mesh : model->meshes)
            if (!mesh.parts.empty())
                return mesh.parts.front().mesh;
    } catch (const std::exception& error) {
        // A failed read is logged and becomes a null result, so the cat keeps its present mesh.
        Engine::Log::Error(std::string("Skin model cannot be read: ") + error.what());
    }
    return nullptr;
}

Engine::MaterialRef CatSkinner::LoadMaterial(const std::string& materialPath)
{
    // Splits at the first '#': "a.glb#Red" gives the file "a.glb" and the material "Red". A path
    // without '#' names no material.
    const std::size_t hash = materialPath.find('#');
    if (hash == std::string::npos)
        return nullptr;
    try {
        return Engine::ModelLibrary::Get(materialPath.substr(0, hash))->FindMaterial(materialPath.substr(hash + 1));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Skin material cannot be read: ") + error.what());
    }
    return nullptr;
}

void CatSkinner::ApplyMesh(const std::string& modelPath)
{
    Engine::Ref<Engine::SkinnedRenderer> renderer = CatMeshRenderer();
    if (!renderer)
        return;
    if (Engine::MeshRef mesh = LoadMesh(modelPath))
        renderer->SetMesh(mesh);
}

void CatSkinner::ApplyMaterial(const std::string& materialPath)
{
    Engine::Ref<Engine::SkinnedRenderer> renderer = CatMeshRenderer();
    if (!renderer)
        return;
    if (Engine::MaterialRef material = LoadMaterial(materialPath))
        renderer->SetMaterial(material);
}
