#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/SkinManager.h"

namespace Engine {
class SkinnedRenderer;
}

/// Dresses a cat in the current skin and gender, and again whenever either changes.
class CatSkinner : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CatSkinner>& type);

    /// Applies the skin now and follows skin and gender changes from then on.
    virtual void Initialize();

    const SkinManager::Skin& CurrentSkin() const { return SkinManager::Instance()->CurrentSkin(); }
    /// The cat's body; the first skinned renderer below this object when none is set.
    Engine::Ref<Engine::SkinnedRenderer> CatMeshRenderer();

    /// The first mesh of a baked model ("Models/Cat/Cat.Simple.Adult.glb"), or none.
    static Engine::MeshRef LoadMesh(const std::string& modelPath);
    /// A material named as "Models/Cat/Cat.Simple.Adult.glb#Female", or none.
    static Engine::MaterialRef LoadMaterial(const std::string& materialPath);

    Engine::Ref<Engine::SkinnedRenderer> catMeshRenderer;

protected:
    virtual void SetCurrentSkin() = 0;
    virtual void OnChangeGenderPressed() = 0;
    /// Puts the skin's mesh on the body.
    void ApplyMesh(const std::string& modelPath);
    void ApplyMaterial(const std::string& materialPath);

private:
    void OnSkinChanged() { SetCurrentSkin(); }
    void OnGenderChanged() { OnChangeGenderPressed(); }
};
