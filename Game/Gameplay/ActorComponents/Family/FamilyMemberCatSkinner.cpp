/*
 * Dresses a family member by the role and gender in its record, showing one of two models and
 * hiding the other. SetCurrentSkin does the full job: it picks the model, loads mesh and material,
 * notes the model in use and sets its height. A child that is not yet grown also listens to the
 * shared stage-up event, which leads to a new height or, at the third stage, to a change of model.
 * The controller must have its record before Initialize runs, or that call does not start
 * following the child's growth.
 */
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCatSkinner.h"

#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Kestrum/Input.h"

namespace {

using Role = FamilyManager::FamilyMemberRole;

// A third-stage child counts as adult here, so it gets the cat model with the cat mesh and
// materials.
bool IsAdult(Role role) { return role == Role::Spouse || role == Role::ThirdStageChild; }

/// The renderer as configured, else the first skinned renderer below the model.
Engine::Ref<Engine::SkinnedRenderer> RendererOf(
    Engine::Ref<Engine::SkinnedRenderer>& renderer, const Engine::Ref<CatModel>& model)
{
    // The parameter refers to the skinner's own field, so a renderer found here is kept for later
    // calls.
    if (!renderer && model)
        renderer = model->GetComponentInChildren<Engine::SkinnedRenderer>(true);
    return renderer;
}

void Dress(const Engine::Ref<Engine::SkinnedRenderer>& renderer, const std::string& mesh, const std::string& material)
{
    if (!renderer)
        return;
    // Mesh and material are applied independently; one that fails to load leaves the renderer's
    // present one in place.
    if (Engine::MeshRef loaded = CatSkinner::LoadMesh(mesh))
        renderer->SetMesh(loaded);
    if (Engine::MaterialRef loaded = CatSkinner::LoadMaterial(material))
        renderer->SetMaterial(loaded);
}

} // namespace

void FamilyMemberCatSkinner::Describe(Engine::TypeBuilder<FamilyMemberCatSkinner>& type)
{
    type.Base<CatSkinner>();
    type.Field("catModel", &FamilyMemberCatSkinner::catModel);
    type.Field("kittenMeshRenderer", &FamilyMemberCatSkinner::kittenMeshRenderer);
    type.Field("kittenModel", &FamilyMemberCatSkinner::kittenModel);
}

Engine::Ref<FamilyMemberController> FamilyMemberCatSkinner::FamilyMember()
{
    if (!familyMember)
        familyMember = GetComponent<FamilyMemberController>();
    return familyMember;
}

void FamilyMemberCatSkinner::Initialize()
{
    CatSkinner::Initialize();
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    // The flag keeps a repeated Initialize from subscribing twice.
    if (member && member->familyMemberData && !IsAdult(member->familyMemberData->role) && !followsStageUps) {
        followsStageUps = true;
        FamilyManager::stageUpEvent.Add(this, &FamilyMemberCatSkinner::OnChildStageUp);
    }
}

void FamilyMemberCatSkinner::OnDestroy()
{
    // The base's skin and gender subscriptions are this skinner's only ones on those events.
    SkinManager::currentSkinChangedEvent.Remove(this);
    Kestrum::Input::changeGenderPressedEvent.Remove(this);
    FamilyManager::stageUpEvent.Remove(this, &FamilyMemberCatSkinner::OnChildStageUp);
    followsStageUps = false;
}

void FamilyMemberCatSkinner::SetCurrentSkin()
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    if (!member || !member->familyMemberData)
        return;
    const FamilyManager::FamilyMemberData& data = *member->familyMemberData;
    const bool female = data.genderType == FamilyManager::GenderType::Female;
    const SkinManager::Skin& skin = CurrentSkin();
    const bool adult = IsAdult(data.role);
    if (catModel)
        catModel->Object().SetActive(adult);
    if (kittenModel)
        kittenModel->Object().SetActive(!adult);
    if (adult)
        Dress(RendererOf(catMeshRenderer, catModel), skin.catMesh,
            female ? skin.catFemaleMaterial : skin.catMaleMaterial);
    else
        Dress(RendererOf(kittenMeshRenderer, kittenModel), skin.kittenMesh,
            female ? skin.kittenFemaleMaterial : skin.kittenMaleMaterial);
    // Must follow the SetActive calls above, because it goes by whether the adult model is active.
    curModel = catModel && catModel->Object().ActiveSelf() ? catModel : kittenModel;
    UpdateModelOffset();
}

void FamilyMemberCatSkinner::UpdateModelOffset()
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    if (!curModel || !member || !member->familyMemberData)
        return;
    const FamilyManager::FamilyMemberParams* params = member->familyMemberData->Params();
    // This also resets x and z to 0; a role without parameters puts the model at height 0.
    curModel->Transform().SetLocalPosition({0, params ? params->ModelYOffset() : 0.0f, 0});
}

void FamilyMemberCatSkinner::OnChildStageUp(FamilyManager::FamilyMemberData& data)
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    // The event is static and shared between members, so the record's address tells whether this
    // child is the one that grew.
    if (!member || member->familyMemberData.get() != &data)
        return;
    // The second stage keeps the kitten model and needs only a new height. The third swaps the
    // model, and SetCurrentSkin sets the height itself, so the handler can return and stop
    // listening.
    if (data.role == Role::ThirdStageChild) {
        SetCurrentSkin();
        FamilyManager::stageUpEvent.Remove(this, &FamilyMemberCatSkinner::OnChildStageUp);
        followsStageUps = false;
        return;
    }
    UpdateModelOffset();
}

void FamilyMemberCatSkinner::OnChangeGenderPressed()
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    if (!member || !member->familyMemberData || member->familyMemberData->role != Role::Spouse)
        return;
    const SkinManager::Skin& skin = CurrentSkin();
    const bool female = member->familyMemberData->genderType == FamilyManager::GenderType::Female;
    // Only the material changes, as a skin has one adult mesh for both genders. The gender is
    // taken from the record as it stands; nothing here flips it.
    if (Engine::MaterialRef material = LoadMaterial(female ? skin.catFemaleMaterial : skin.catMaleMaterial))
        if (const Engine::Ref<Engine::SkinnedRenderer> renderer = RendererOf(catMeshRenderer, catModel))
            renderer->SetMaterial(material);
}
