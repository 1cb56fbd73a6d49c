#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/CatSkinner.h"
#include "Game/System/Managers/FamilyManager.h"

namespace Engine {
class SkinnedRenderer;
}

class CatModel;
class FamilyMemberController;

/// Dresses a family member in the current skin: a kitten model for a first- or second-stage child,
/// the adult model for a grown child or the spouse, swapped when the child grows up.
class FamilyMemberCatSkinner final : public CatSkinner {
public:
    static void Describe(Engine::TypeBuilder<FamilyMemberCatSkinner>& type);

    /// The base's set-up, then, for a growing child, the stage-ups.
    void Initialize() override;
    void OnChildStageUp(FamilyManager::FamilyMemberData& data);
    /// Puts the current model at the role's height offset.
    void UpdateModelOffset();
    /// The model in use: the adult one while it is shown, else the kitten.
    Engine::Ref<CatModel> CurModel() const { return curModel; }

    Engine::Ref<CatModel> catModel;
    Engine::Ref<Engine::SkinnedRenderer> kittenMeshRenderer;
    Engine::Ref<CatModel> kittenModel;

protected:
    void SetCurrentSkin() override;
    void OnChangeGenderPressed() override;

private:
    void OnDestroy() override;
    Engine::Ref<FamilyMemberController> FamilyMember();

    Engine::Ref<FamilyMemberController> familyMember;
    Engine::Ref<CatModel> curModel;
    bool followsStageUps = false;
};
