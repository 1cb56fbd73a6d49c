/*
 * Looks joints up by name in list order, so the first duplicate wins.
 */
#include "Engine/Animation/Skeleton.h"

namespace Engine {

int Skeleton::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i].name == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace Engine
