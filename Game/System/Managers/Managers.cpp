#include "Game/System/Managers/Managers.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Find.h"

void Managers::Describe(Engine::TypeBuilder<Managers>& type) { type.Field("pbiLimitLevel", &Managers::pbiLimitLevel); }

Engine::Ref<Managers> Managers::Instance()
{
    if (!instance)
        instance = Engine::FindObjectOfType<Managers>();
    return instance;
}

void Managers::OnBegin()
{
    // Agents look ahead this far when they avoid each other.
    Engine::NavMesh::SetAvoidancePredictionTime(0.3f);
}
