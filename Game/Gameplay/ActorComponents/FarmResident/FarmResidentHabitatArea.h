#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"

/// A place on the farm where a resident can live. Areas under one parent form a zone.
class FarmResidentHabitatArea final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentHabitatArea>&) { }

    /// The sibling index of the area's parent, taken on first use.
    int ZoneId()
    {
        if (zoneId < 0) {
            const Engine::Transform* parent = Transform().Parent();
            zoneId = parent ? parent->SiblingIndex() : 0;
        }
        return zoneId;
    }

private:
    int zoneId = -1;
};
