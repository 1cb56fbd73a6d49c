#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/VegetableManager.h"

namespace Engine {
class SkinnedRenderer;
}

/// The renderers of a grown vegetable: its leaves and its body, whose looks change between the
/// preview of an unplanted bed and the planted vegetable.
///
/// A look names a baked model whose first material it takes; an empty name keeps the renderer's
/// own material. The model below builds its renderers only when it is first shown, so a look set
/// before that is applied then.
class VegetableGrowedUpRenderers final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<VegetableGrowedUpRenderers>& type);

    Engine::Ref<Engine::SkinnedRenderer> TopMeshRenderer() const { return topMeshRenderer; }
    Engine::Ref<Engine::SkinnedRenderer> VegetableMeshRenderer() const { return vegetableMeshRenderer; }

    void SetMaterials(const VegetableManager::VegetableMaterials& materials);
    /// The name of the look last set, for checks.
    const std::string& CurrentVegetableMaterial() const { return currentVegetableMaterial; }

    /// The first material of a baked model; none for an empty name or a file that cannot be read.
    static Engine::MaterialRef LoadMaterial(const std::string& assetPath);

private:
    void OnEnable() override;
    void FindRenderers();
    void Apply();

    Engine::Ref<Engine::SkinnedRenderer> topMeshRenderer;
    Engine::Ref<Engine::SkinnedRenderer> vegetableMeshRenderer;
    std::vector<Engine::MaterialRef> topOwnMaterials;
    std::vector<Engine::MaterialRef> vegetableOwnMaterials;
    std::optional<VegetableManager::VegetableMaterials> pending;
    std::string currentVegetableMaterial;
};
