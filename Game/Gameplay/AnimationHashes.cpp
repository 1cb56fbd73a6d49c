#include "Game/Gameplay/AnimationHashes.h"

#include "Engine/Animation/AnimatorGraph.h"

namespace Kestrum {

// The animator's own hash, computed without any state, so the members may be made in any order.
AnimationHashes::AnimationHash::AnimationHash(std::string_view name)
    : value(Engine::AnimatorHash(name))
{
}

} // namespace Kestrum
