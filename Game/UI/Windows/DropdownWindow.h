#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/UI/Common/Window.h"
#include "Game/UI/Widgets/DropdownOption.h"

namespace Engine {
class LocalisedText;
class Object;
class ScrollView;
} // namespace Engine
class DropdownElem;

/// A choose-one list: it shows the options a caller hands over, marks the chosen one and scrolls
/// to it, and when one is picked reopens the window that was current before and tells the caller.
/// Closing, or Escape, gives back the option chosen when it opened.
class DropdownWindow final : public WindowSingleton<DropdownWindow> {
public:
    enum class DropdownType {
        Generic = 0,
        Wide = 1,
    };

    using Options = std::vector<std::shared_ptr<DropdownOption>>;
    using EndCallback = std::function<void(std::shared_ptr<DropdownOption>)>;

    static void Describe(Engine::TypeBuilder<DropdownWindow>& type);

    /// The narrow list; titleTerm, when not empty, becomes its title.
    void OpenGeneric(const std::string& titleTerm, std::shared_ptr<DropdownOption> curOption, const Options& options,
        EndCallback endCallback);
    void OpenWide(std::shared_ptr<DropdownOption> curOption, const Options& options, EndCallback endCallback);
    void OnElemClick(std::shared_ptr<DropdownOption> option);
    void ClosePanel();

    const std::vector<Engine::Ref<DropdownElem>>& DropdownElems() const { return dropdownElems; }
    bool IsOptionChoosed() const { return isOptionChoosed; }

    Engine::Ref<Engine::Object> dropdownGenericPanel;
    Engine::Ref<Engine::Object> dropdownLevelPanel;
    Engine::Ref<Engine::Object> dropdownGenericTable;
    Engine::Ref<Engine::Object> dropdownWideTable;
    Engine::Ref<Engine::Object> elemTemplate;
    Engine::Ref<Engine::LocalisedText> titleText;
    Engine::Ref<Engine::ScrollView> dropdownGenericScrollrect;
    Engine::Ref<Engine::ScrollView> dropdownWideScrollrect;

protected:
    void OnInitialize() override { }

private:
    void OnFrame() override;
    void OpenWithLayout(
        DropdownType type, std::shared_ptr<DropdownOption> curOption, const Options& options, EndCallback endCallback);

    std::vector<Engine::Ref<DropdownElem>> dropdownElems;
    EndCallback ChooseElemCallback;
    std::shared_ptr<DropdownOption> curOption;
    bool isOptionChoosed = true;
    Engine::Ref<Window> prevWindow;
};
