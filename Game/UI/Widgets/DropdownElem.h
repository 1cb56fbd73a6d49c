#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Widgets/DropdownOption.h"

namespace Engine {
class LocalisationParameters;
class LocalisedText;
class Object;
class Text;
} // namespace Engine

/// One listed option of the dropdown window, with a frame on the chosen one.
class DropdownElem final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DropdownElem>& type);

    void Setup(std::shared_ptr<DropdownOption> option, bool selected);
    void SwitchSelectState(bool selected);
    /// The given option is this element's, by identity.
    bool IsSelected(const std::shared_ptr<DropdownOption>& selectedOption) const;
    /// Bound to the element: picks its option.
    void OnClick();

    const std::shared_ptr<DropdownOption>& Option() const { return option; }

    Engine::Ref<Engine::Text> textUI;
    Engine::Ref<Engine::LocalisedText> localize;
    Engine::Ref<Engine::LocalisationParameters> localizationParamsManager;
    Engine::Ref<Engine::Object> activeFrameGO;

private:
    std::shared_ptr<DropdownOption> option;
};
