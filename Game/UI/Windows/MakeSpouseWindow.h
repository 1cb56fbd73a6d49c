#pragma once

#include "Engine/Core/Ref.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class Object;
} // namespace Engine
class PotentialSpouseController;

/// Tells about taking the waiting candidate as spouse, with a page on how a family works, and
/// takes the candidate into the family.
class MakeSpouseWindow final : public WindowSingleton<MakeSpouseWindow> {
public:
    static void Describe(Engine::TypeBuilder<MakeSpouseWindow>& type);

    static constexpr const char* defaultSpouseName = "Spouse";

    /// The spouse spawner's candidate; none without a spawner or candidate.
    Engine::Ref<PotentialSpouseController> PotentialSpouse() const;

    void OpenFamilyInstructionPanel();
    /// Asks for the spouse, takes the candidate off the map when there is one and returns to the game.
    void MakeSpouse();
    /// Back to the game window without a spouse.
    void Back();

    Engine::Ref<Engine::Object> spouseInformationPanel;
    Engine::Ref<Engine::Object> familyInstructionPanel;

protected:
    void OnInitialize() override { }

private:
    void OnEnable() override;
};
