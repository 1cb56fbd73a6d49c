/*
 * Calls TypeOf once for each listed engine type and drops the results, so the calls count only for
 * the registration they cause.
 */
#include "Engine/Runtime/EngineTypes.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshFile.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SceneryCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/TerrainCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Rendering/Terrain.h"
#include "Engine/Rendering/Water.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Content can name a type only once it is registered, so this has to run before any scene or
// template that uses these types is loaded. A new engine type that content names needs its header
// above and a line of its own here.
void RegisterEngineTypes()
{
    // The template argument must be a complete type, which is why every header is included rather
    // than forward declared.
    TypeOf<Transform>();
    TypeOf<AudioListener>();
    TypeOf<AudioSource>();
    TypeOf<NavMeshAgent>();
    TypeOf<NavMeshObstacle>();
    TypeOf<NavMeshFile>();
    TypeOf<BoxCollider>();
    TypeOf<CapsuleCollider>();
    TypeOf<CharacterController>();
    TypeOf<MeshCollider>();
    TypeOf<Rigidbody>();
    TypeOf<SphereCollider>();
    TypeOf<TerrainCollider>();
    TypeOf<SceneryCollider>();
    TypeOf<Camera>();
    TypeOf<Light>();
    TypeOf<Model>();
    TypeOf<ParticleSystem>();
    TypeOf<SkinnedRenderer>();
    TypeOf<StaticRenderer>();
    TypeOf<Scenery>();
    TypeOf<Terrain>();
    TypeOf<Water>();
}

} // namespace Engine
