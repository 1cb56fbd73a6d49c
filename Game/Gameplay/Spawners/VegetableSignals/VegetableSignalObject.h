#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Behaviour.h"

class VegetableBehaviour;

/// The floating marker over the garden bed that is next to plant in its row. All markers spin in
/// step with the garden's shared rotation.
class VegetableSignalObject final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<VegetableSignalObject>& type);

    Engine::Ref<VegetableBehaviour> CurBehaviour() const { return curBehaviour; }
    void SetCurBehaviour(Engine::Ref<VegetableBehaviour> value) { curBehaviour = value; }
    Engine::Quaternion Rotation() const;
    void SetRotation(Engine::Quaternion value);
    /// No bed, or its bed is gone.
    bool IsFree() const { return !curBehaviour; }

    /// Puts the marker over the bed, on the ground below it.
    void Spawn(Engine::Ref<VegetableBehaviour> vegetable);
    void Unspawn();

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine Rotating();

    float groundOffset = 0; ///< Height above the ground under the bed.
    bool useRotating = true;
    Engine::Ref<VegetableBehaviour> curBehaviour;
    Engine::RoutineHandle rotatingCor;
};
