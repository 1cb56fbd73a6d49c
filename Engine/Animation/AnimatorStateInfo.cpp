/*
 * Tests a state report against names and tags by comparing hashes; a report that isn't valid
 * matches nothing.
 */
#include "Engine/Animation/AnimatorStateInfo.h"

#include "Engine/Animation/AnimatorGraph.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int hash = AnimatorHash(name);
    return valid && (hash == shortNameHash || hash == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return valid && AnimatorHash(tag) == tagHash; }

} // namespace Engine
