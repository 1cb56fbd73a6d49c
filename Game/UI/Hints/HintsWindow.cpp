/*
 * Fills one window from two events: a hint raised by HelpHintsController, and the press that asks
 * for the running quest's hint. Both paths set the text term, fetch sprite names from UIManager,
 * lay the pictures out through ShowPictures and call Open last. Closing is done by opening the
 * window that belongs to the active scene.
 */
#include "Game/UI/Hints/HintsWindow.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/SceneController.h"
#include "Game/UI/Hints/HelpHintsController.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Game/UI/Windows/MenuWindow.h"

namespace {

void SetShown(const Engine::Ref<Engine::Object>& panel, bool shown)
{
    if (panel)
        panel->SetActive(shown);
}

void SetPicture(const Engine::Ref<Engine::Image>& image, const std::string& sprite)
{
    if (image)
        image->SetSpriteName(sprite);
}

} // namespace

void HintsWindow::Describe(Engine::TypeBuilder<HintsWindow>& type)
{
    type.template Base<WindowSingleton<HintsWindow>>();
    type.Field("hintLeftPanel", &HintsWindow::hintLeftPanel);
    type.Field("hintRightPanel", &HintsWindow::hintRightPanel);
    type.Field("hintCenterPanel", &HintsWindow::hintCenterPanel);
    type.Field("hintLeftImage", &HintsWindow::hintLeftImage);
    type.Field("hintRightImage", &HintsWindow::hintRightImage);
    // Content finds a field by this string, so its spelling can change only together with the
    // content that uses it.
    type.Field("hintCenterImgae", &HintsWindow::hintCenterImgae);
    type.Field("hintLoc", &HintsWindow::hintLoc);
    type.Operation("CloseWindow", &HintsWindow::CloseWindow);
}

// A value with no registered name gives the bare category, "Hints/", as its term; the null check
// keeps the missing name from being dereferenced.
std::string HintsWindow::HintTerm(HelpManager::Hint hint)
{
    Engine::TypeOf<HelpManager>();
    const std::string* name = Engine::TypeOf<HelpManager::Hint>().EnumName(static_cast<std::int64_t>(hint));
    return std::string(hintsTermCategory) + (name ? *name : std::string());
}

void HintsWindow::OnInitialize()
{
    HelpHintsController::needShowHintEvent.Add(this, &HintsWindow::OnNeedShowHint);
    Kestrum::Input::questHintPressedEvent.Add(this, &HintsWindow::OnQuestHintPressed);
}

// Both events are static and outlive the window, so a handler left behind would be called on a
// destroyed object.
void HintsWindow::OnDestroy()
{
    HelpHintsController::needShowHintEvent.Remove(this);
    Kestrum::Input::questHintPressedEvent.Remove(this);
}

void HintsWindow::OnNeedShowHint(HelpManager::Hint hint)
{
    if (hintLoc)
        hintLoc->SetTerm(HintTerm(hint));
    const std::vector<std::string> sprites = UIManager::Instance()->GetHelpHintsSprites(hint);
    ShowPictures(sprites, !sprites.empty());
    UIManager::Instance()->PlayHintOpenSound();
    Open();
}

// With no spawner or no running quest the press does nothing and the window stays as it was.
// Unlike a raised hint, this path plays no opening sound.
void HintsWindow::OnQuestHintPressed()
{
    const Engine::Ref<QuestSpawner> quests = QuestSpawner::Instance();
    const Engine::Ref<Quest> quest = quests ? quests->ActiveQuest() : Engine::Ref<Quest>();
    if (!quest)
        return;
    if (hintLoc)
        hintLoc->SetTerm(quest->DescriptionTerm());
    const std::vector<std::string> sprites = UIManager::Instance()->GetQuestHints(quest->Object());
    ShowPictures(sprites, !sprites.empty());
    Open();
}

// The window is reused, so each layout sets all three panels, hiding those it doesn't need;
// otherwise a centre picture from one hint would stay up behind the pair of the next.
void HintsWindow::ShowPictures(const std::vector<std::string>& sprites, bool haveEntry)
{
    if (!haveEntry) {
        SetShown(hintLeftPanel, false);
        SetShown(hintRightPanel, false);
        SetShown(hintCenterPanel, false);
        return;
    }
    if (sprites.size() == 1) {
        SetShown(hintLeftPanel, false);
        SetShown(hintRightPanel, false);
        SetShown(hintCenterPanel, true);
        SetPicture(hintCenterImgae, sprites[0]);
    } else if (sprites.size() == 2) {
        SetShown(hintCenterPanel, false);
        SetShown(hintLeftPanel, true);
        SetShown(hintRightPanel, true);
        SetPicture(hintLeftImage, sprites[0]);
        SetPicture(hintRightImage, sprites[1]);
    }
}

// A missing SceneController counts as not being in the game, so the menu window is tried. If the
// chosen window doesn't exist, nothing opens.
void HintsWindow::CloseWindow()
{
    const Engine::Ref<SceneController> scenes = SceneController::Instance();
    if (scenes && scenes->CurActiveScene() == SceneController::SceneType::Game) {
        if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
            gameWindow->Open();
    } else if (const Engine::Ref<MenuWindow> menuWindow = MenuWindow::Instance()) {
        menuWindow->Open();
    }
}
