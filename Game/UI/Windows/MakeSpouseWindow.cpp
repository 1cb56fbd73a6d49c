/*
 * Switches between an information page and a family instruction page, and on acceptance fires the
 * input event, unspawns the candidate and goes back to the game window. The candidate is asked of
 * the spawner at each use and not kept here, so a changed or vanished one is noticed.
 */
#include "Game/UI/Windows/MakeSpouseWindow.h"

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/UI/Windows/GameWindow.h"

void MakeSpouseWindow::Describe(Engine::TypeBuilder<MakeSpouseWindow>& type)
{
    type.template Base<WindowSingleton<MakeSpouseWindow>>();
    type.Field("spouseInformationPanel", &MakeSpouseWindow::spouseInformationPanel);
    type.Field("familyInstructionPanel", &MakeSpouseWindow::familyInstructionPanel);
    type.Operation("OpenFamilyInstructionPanel", &MakeSpouseWindow::OpenFamilyInstructionPanel);
    type.Operation("MakeSpouse", &MakeSpouseWindow::MakeSpouse);
    type.Operation("Back", &MakeSpouseWindow::Back);
}

Engine::Ref<PotentialSpouseController> MakeSpouseWindow::PotentialSpouse() const
{
    const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
    return spawner ? spawner->PotentialSpouse() : Engine::Ref<PotentialSpouseController>();
}

// Each showing starts on the information page, whichever page was open when the window was last
// left.
void MakeSpouseWindow::OnEnable()
{
    if (spouseInformationPanel)
        spouseInformationPanel->SetActive(true);
    if (familyInstructionPanel)
        familyInstructionPanel->SetActive(false);
}

void MakeSpouseWindow::OpenFamilyInstructionPanel()
{
    if (spouseInformationPanel)
        spouseInformationPanel->SetActive(false);
    if (familyInstructionPanel)
        familyInstructionPanel->SetActive(true);
}

void MakeSpouseWindow::MakeSpouse()
{
    // Fired before the candidate is unspawned, so a handler that runs within this call still finds
    // it on the map.
    Kestrum::Input::FireMakeSpousePressed(defaultSpouseName);
    // With no candidate (already taken, or never come) there is nothing to take off the map.
    if (const Engine::Ref<PotentialSpouseController> spouse = PotentialSpouse())
        spouse->Unspawn();
    // Reached with or without a candidate, since only the unspawning depends on one.
    Back();
}

void MakeSpouseWindow::Back()
{
    if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
        gameWindow->Open();
}
