#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class Image;
class LocalisedText;
class Object;
} // namespace Engine

/// Shows a help hint, or the running quest's description, as a text with one or two pictures.
class HintsWindow final : public WindowSingleton<HintsWindow> {
public:
    static void Describe(Engine::TypeBuilder<HintsWindow>& type);

    static constexpr const char* hintsTermCategory = "Hints/";

    /// The text term of a hint: "Hints/" and the hint's name.
    static std::string HintTerm(HelpManager::Hint hint);

    /// Bound to the close control: back to the game window in the game scene, else the menu.
    void CloseWindow();

    Engine::Ref<Engine::Object> hintLeftPanel;
    Engine::Ref<Engine::Object> hintRightPanel;
    Engine::Ref<Engine::Object> hintCenterPanel;
    Engine::Ref<Engine::Image> hintLeftImage;
    Engine::Ref<Engine::Image> hintRightImage;
    Engine::Ref<Engine::Image> hintCenterImgae;
    Engine::Ref<Engine::LocalisedText> hintLoc;

protected:
    void OnInitialize() override;

private:
    void OnDestroy() override;
    void OnNeedShowHint(HelpManager::Hint hint);
    void OnQuestHintPressed();
    /// One picture in the centre, two side by side; with none at all (no entry) the pictures
    /// hide and the text alone shows; any other number keeps the last layout.
    void ShowPictures(const std::vector<std::string>& sprites, bool haveEntry);
};

/// A window bound to controls in the scene, with no behaviour of its own.
class QuestHintsWindow final : public WindowSingleton<QuestHintsWindow> {
public:
    static void Describe(Engine::TypeBuilder<QuestHintsWindow>& type)
    {
        type.template Base<WindowSingleton<QuestHintsWindow>>();
    }

protected:
    void OnInitialize() override { }
};
