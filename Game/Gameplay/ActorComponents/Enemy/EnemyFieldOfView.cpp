/*
 * Draws an enemy's sight as a sector mesh and rebuilds it when that sight changes. Angle and
 * distance are read through the model from its controller on each call, and UpdateFOW remembers
 * the pair it built with. OnFrame compares the live pair with the remembered one, while Switch
 * shows or hides the object and refreshes the mesh before showing it.
 */
#include "Game/Gameplay/ActorComponents/Enemy/EnemyFieldOfView.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Kestrum/Utils/MeshUtils.h"

void EnemyFieldOfView::Describe(Engine::TypeBuilder<EnemyFieldOfView>& type)
{
    type.Field("arcPointCount", &EnemyFieldOfView::arcPointCount);
    type.Field("startRadius", &EnemyFieldOfView::startRadius);
    type.Field("sectorThicknessAngle", &EnemyFieldOfView::sectorThicknessAngle);
    type.Field("meshFilter", &EnemyFieldOfView::meshFilter);
    type.Field("enemyModel", &EnemyFieldOfView::enemyModel);
    type.Property("ViewAngle", &EnemyFieldOfView::ViewAngle, nullptr);
    type.Property("ViewDistance", &EnemyFieldOfView::ViewDistance, nullptr);
    type.Operation("Switch", &EnemyFieldOfView::Switch);
}

void EnemyFieldOfView::OnCreate()
{
    // A sector without a material of its own is drawn in a soft, see-through yellow.
    if (meshFilter && !meshFilter->Material()) {
        Engine::MaterialRef material = Engine::Material::Create(Engine::Material::Shading::Unlit);
        material->color = Engine::Color {1, 0.85f, 0.2f, 0.35f};
        material->SetBlendMode(Engine::Material::Blend::Alpha);
        meshFilter->SetMaterial(material);
    }
    // Hidden until an enemy is switched on; a first activation by Switch itself stays on.
    if (!switchedOn)
        Object().SetActive(false);
}

float EnemyFieldOfView::ViewAngle() const
{
    // The cast is needed because the model's getter is non-const: it may store the controller it
    // looks up.
    const Engine::Ref<EnemyController> controller
        = enemyModel ? const_cast<EnemyModel&>(*enemyModel).EnemyController() : Engine::Ref<EnemyController>();
    return controller ? controller->ViewAngle() : 0;
}

float EnemyFieldOfView::ViewDistance() const
{
    const Engine::Ref<EnemyController> controller
        = enemyModel ? const_cast<EnemyModel&>(*enemyModel).EnemyController() : Engine::Ref<EnemyController>();
    return controller ? controller->ViewDistance() : 0;
}

void EnemyFieldOfView::Switch(bool value)
{
    if (!Object().ActiveSelf() && value)
        UpdateFOW();
    // Set before SetActive, since a first activation can run OnCreate, which would hide the sector
    // again if this still read false.
    switchedOn = value;
    Object().SetActive(value);
}

void EnemyFieldOfView::UpdateFOW()
{
    // Stored even without a mesh filter, so OnFrame does not come back here each frame for the
    // same sight.
    prevViewAngle = ViewAngle();
    prevViewDistance = ViewDistance();
    if (meshFilter)
        meshFilter->SetMesh(Kestrum::MeshUtils::CreateSectorVolumeByAngle(
            prevViewAngle, startRadius, prevViewDistance, arcPointCount, sectorThicknessAngle));
}

void EnemyFieldOfView::OnFrame()
{
    // With a sector built at 60 degrees, a live angle of 45 rebuilds it once; the next frame
    // compares 45 with 45 and does nothing.
    if (ViewAngle() != prevViewAngle || ViewDistance() != prevViewDistance)
        UpdateFOW();
}
