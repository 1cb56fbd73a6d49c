#include "Game/Kestrum/Other/SelfDestroy.h"

#include "Engine/Scene/Object.h"

void SelfDestroy::Describe(Engine::TypeBuilder<SelfDestroy>& type)
{
    type.Enum<DestroyTime>("DestroyTime",
        {{DestroyTime::OnEditorPlay, "OnEditorPlay"}, {DestroyTime::OnBuildPlay, "OnBuildPlay"},
            {DestroyTime::Everyting, "Everyting"}});
    type.Field("destroyTime", &SelfDestroy::destroyTime);
}

void SelfDestroy::OnBegin()
{
    // The game is always a build: only the editor-only mode keeps the object.
    if (destroyTime != DestroyTime::OnEditorPlay)
        Engine::Destroy(&Object());
}
