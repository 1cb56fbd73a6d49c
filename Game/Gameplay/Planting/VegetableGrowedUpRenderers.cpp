/*
 * Puts a named look on the leaves and body of a grown vegetable. SetMaterials remembers the names
 * and calls Apply, which finds the renderers, loads a material for each name and fills the
 * renderer's slots with it. If no renderers exist yet, the remembered names wait for OnEnable to
 * try again.
 */
#include "Game/Gameplay/Planting/VegetableGrowedUpRenderers.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/ModelData.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"

void VegetableGrowedUpRenderers::Describe(Engine::TypeBuilder<VegetableGrowedUpRenderers>& type)
{
    type.Field("topMeshRenderer", &VegetableGrowedUpRenderers::topMeshRenderer);
    type.Field("vegetableMeshRenderer", &VegetableGrowedUpRenderers::vegetableMeshRenderer);
    type.Property("CurrentVegetableMaterial", &VegetableGrowedUpRenderers::CurrentVegetableMaterial, nullptr);
}

Engine::MaterialRef VegetableGrowedUpRenderers::LoadMaterial(const std::string& assetPath)
{
    if (assetPath.empty())
        return nullptr;
    // The model library keeps each file once, so asking again costs a lookup.
    Engine::MaterialRef material;
    try {
        std::shared_ptr<const Engine::ModelData> data = Engine::ModelLibrary::Get(assetPath);
        // Only the first part of each mesh is examined; the first one with a material decides.
        for (const Engine::ModelData::ModelMesh& mesh : data->meshes)
            if (!mesh.parts.empty() && mesh.parts.front().material) {
                material = mesh.parts.front().material;
                break;
            }
    } catch (const std::exception& error) {
        // After a failed read the result stays null, so the caller treats it like an empty name.
        Engine::Log::Error("Vegetable material " + assetPath + ": " + error.what());
    }
    return material;
}

void VegetableGrowedUpRenderers::FindRenderers()
{
    if (topMeshRenderer && vegetableMeshRenderer)
        return;
    std::vector<Engine::Ref<Engine::SkinnedRenderer>> renderers
        = Object().GetComponentsInChildren<Engine::SkinnedRenderer>(true);
    // Nothing is stored here, so the next Apply searches again.
    if (renderers.empty())
        return;
    // A vegetable baked as one mesh has one renderer for its leaves and its body.
    if (!topMeshRenderer)
        topMeshRenderer = renderers.front();
    if (!vegetableMeshRenderer)
        vegetableMeshRenderer = renderers.back();
    // Saved ahead of the replacement in Apply, so a later look without a material can put them
    // back.
    topOwnMaterials = topMeshRenderer->Materials();
    vegetableOwnMaterials = vegetableMeshRenderer->Materials();
}

void VegetableGrowedUpRenderers::SetMaterials(const VegetableManager::VegetableMaterials& materials)
{
    pending = materials;
    // Keeps the requested name even if its material cannot be loaded or applied yet.
    currentVegetableMaterial = materials.vegetableMaterial;
    Apply();
}

void VegetableGrowedUpRenderers::OnEnable() { Apply(); }

void VegetableGrowedUpRenderers::Apply()
{
    if (!pending)
        return;
    FindRenderers();
    if (!topMeshRenderer || !vegetableMeshRenderer)
        return;
    auto apply
        = [](Engine::SkinnedRenderer& renderer, const std::string& look, const std::vector<Engine::MaterialRef>& own) {
              Engine::MaterialRef material = LoadMaterial(look);
              if (!material) {
                  renderer.SetMaterials(own);
                  return;
              }
              // Every slot gets the same material: three own materials become three copies, and an
              // empty list still gets one.
              renderer.SetMaterials(std::vector<Engine::MaterialRef>(std::max<std::size_t>(own.size(), 1), material));
          };
    // Leaves come first, so on a shared renderer the body's look, set afterwards, wins.
    apply(*topMeshRenderer, pending->topMaterial, topOwnMaterials);
    // One renderer for both parts takes the body's look, unless only the leaves have one.
    if (vegetableMeshRenderer != topMeshRenderer || !pending->vegetableMaterial.empty())
        apply(*vegetableMeshRenderer, pending->vegetableMaterial, vegetableOwnMaterials);
}
