/*
 * Fills one row of a dropdown from a shared option and reports clicks on it to the window. Setup
 * chooses between localised and plain text and sets the frame; SwitchSelectState can later move
 * the frame without refilling the row.
 */
#include "Game/UI/Widgets/DropdownElem.h"

#include "Engine/Canvas/Text.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/UI/Windows/DropdownWindow.h"

void DropdownElem::Describe(Engine::TypeBuilder<DropdownElem>& type)
{
    type.Field("textUI", &DropdownElem::textUI);
    type.Field("localize", &DropdownElem::localize);
    type.Field("localizationParamsManager", &DropdownElem::localizationParamsManager);
    type.Field("activeFrameGO", &DropdownElem::activeFrameGO);
    // The option itself holds any value; it is shown by its text form.
    type.Property(
        "option", [](const DropdownElem& elem) { return elem.option ? elem.option->ToString() : std::string(); },
        nullptr, ReadonlyInspectorAttribute {});
    type.Operation("OnClick", &DropdownElem::OnClick);
}

void DropdownElem::Setup(std::shared_ptr<DropdownOption> value, bool selected)
{
    option = std::move(value);
    const bool localised = option && option->UseLocalization();
    // Both localisation components follow the option's mode, so a row refilled with a plain option
    // does not keep them enabled from an earlier one.
    if (localize)
        localize->SetEnabled(localised);
    if (localizationParamsManager)
        localizationParamsManager->SetEnabled(localised);
    if (localised) {
        if (localize)
            localize->SetTerm(option->Term());
        if (localizationParamsManager)
            option->ApplyLocalizeParams(*localizationParamsManager);
    } else if (textUI) {
        // With no option the text is cleared, so nothing of an earlier one remains.
        textUI->SetText(option ? option->ToString() : std::string());
    }
    SwitchSelectState(selected);
}

void DropdownElem::SwitchSelectState(bool selected)
{
    if (activeFrameGO)
        activeFrameGO->SetActive(selected);
}

bool DropdownElem::IsSelected(const std::shared_ptr<DropdownOption>& selectedOption) const
{
    // Compares pointers, so two options with equal text stay distinct. A row without an option is
    // not selected, even when the given pointer is null too.
    return option && option == selectedOption;
}

void DropdownElem::OnClick()
{
    if (const Engine::Ref<DropdownWindow> window = DropdownWindow::Instance())
        window->OnElemClick(option);
}
