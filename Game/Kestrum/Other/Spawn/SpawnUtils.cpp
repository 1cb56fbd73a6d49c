/*
 * Picks angles one after another, each in the widest stretch of the sector still free, then turns
 * them into tilted unit vectors. GetDropForces owns the growing list and NextAngle sorts it in
 * place, so the final order is not the order of picking.
 */
#include "Game/Kestrum/Other/Spawn/SpawnUtils.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Vector2.h"
#include "Game/Kestrum/Extentions/Vector2Ext.h"

using Engine::Vector3;

namespace Kestrum {

float SpawnUtils::NextAngle(std::vector<float>& taken, float sector, float offset)
{
    if (taken.empty())
        return Engine::Random::Range(0.0f, sector);
    std::sort(taken.begin(), taken.end());
    const std::size_t n = taken.size();
    enum class Gap {
        Inner,
        Leading,
        Trailing
    } gap = Gap::Inner;
    float longest = 0;
    float a = 0;
    float b = sector;
    for (std::size_t j = 0; j + 1 < n; ++j)
        if (taken[j + 1] - taken[j] > longest) {
            longest = taken[j + 1] - taken[j];
            a = taken[j];
            b = taken[j + 1];
        }
    // The comparisons are strict, so on equal lengths an inner gap beats both edges and the
    // leading edge beats the trailing one. With 60 taken in a sector of 180 and an offset of 30,
    // trailing wins by 120 to 60 and the pick falls in 90 to 180.
    if (taken[0] > longest) {
        gap = Gap::Leading;
        longest = taken[0];
    }
    if (sector - taken[n - 1] > longest)
        gap = Gap::Trailing;
    switch (gap) {
    case Gap::Trailing: {
        const float length = sector - taken[n - 1];
        return length > offset ? Engine::Random::Range(taken[n - 1] + offset, sector) : (taken[n - 1] + sector) / 2;
    }
    case Gap::Leading:
        return taken[0] > offset ? Engine::Random::Range(0.0f, taken[0] - offset) : taken[0] / 2;
    case Gap::Inner:
        break;
    }
    // An inner gap has a neighbour on both sides, so it needs twice the offset: 50 and 130 with
    // offset 30 leave 80 to 100. A tighter gap gives its midpoint.
    return longest > 2 * offset ? Engine::Random::Range(a + offset, b - offset) : (a + b) / 2;
}

std::vector<Vector3> SpawnUtils::GetDropForces(
    Vector3 dropDirection, int forcesCount, float verticalAngle, float forceSectorAngle, float prefferedAngleOffset)
{
    std::vector<float> angles;
    for (int i = 0; i < forcesCount; ++i) {
        // Choosing sorts the angles taken so far; the new one goes at the end.
        const float angle = NextAngle(angles, forceSectorAngle, prefferedAngleOffset);
        angles.push_back(angle);
    }
    std::vector<Vector3> directions;
    const Vector3 flat = dropDirection.Normalized();
    for (const float angle : angles) {
        // Centres the sector on the drop direction: 0 to 180 becomes -90 to 90.
        const Engine::Vector2 turned = Vector2Ext::Rotate({flat.x, flat.z}, angle - forceSectorAngle / 2);
        const Vector3 horizontal = Vector3 {turned.x, 0, turned.y}.Normalized();
        const Vector3 tilted = Vector3::RotateTowards(horizontal, Vector3::Up(), verticalAngle * Engine::Deg2Rad, 0);
        directions.push_back(tilted.Normalized());
    }
    return directions;
}

} // namespace Kestrum
