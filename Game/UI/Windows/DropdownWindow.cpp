/*
 * Shows a list of options in one of two layouts and reports the result through a callback. Both
 * open methods lead to OpenWithLayout, which fills a pool of rows shared by the two layouts,
 * remembers the current window and opens this one. A pick, a close and Escape all end in
 * OnElemClick, which reopens the remembered window and then calls back.
 */
#include "Game/UI/Windows/DropdownWindow.h"

#include "Engine/Canvas/ScrollView.h"
#include "Engine/Input/Input.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/UI/Widgets/DropdownElem.h"

void DropdownWindow::Describe(Engine::TypeBuilder<DropdownWindow>& type)
{
    type.template Base<WindowSingleton<DropdownWindow>>();
    type.Enum<DropdownType>("DropdownType", {{DropdownType::Generic, "Generic"}, {DropdownType::Wide, "Wide"}});
    type.Field("dropdownGenericPanel", &DropdownWindow::dropdownGenericPanel);
    // Despite its name, this is the panel of the wide layout.
    type.Field("dropdownLevelPanel", &DropdownWindow::dropdownLevelPanel);
    type.Field("dropdownGenericTable", &DropdownWindow::dropdownGenericTable);
    type.Field("dropdownWideTable", &DropdownWindow::dropdownWideTable);
    type.Field("elemTemplate", &DropdownWindow::elemTemplate);
    type.Field("titleText", &DropdownWindow::titleText);
    type.Field("dropdownGenericScrollrect", &DropdownWindow::dropdownGenericScrollrect);
    type.Field("dropdownWideScrollrect", &DropdownWindow::dropdownWideScrollrect);
    type.Property("IsOptionChoosed", &DropdownWindow::IsOptionChoosed, nullptr);
    type.Operation("ClosePanel", &DropdownWindow::ClosePanel);
}

void DropdownWindow::OpenGeneric(const std::string& titleTerm, std::shared_ptr<DropdownOption> chosen,
    const Options& options, EndCallback endCallback)
{
    // An empty term leaves the title from an earlier opening in place.
    if (!titleTerm.empty() && titleText)
        titleText->SetTerm(titleTerm);
    OpenWithLayout(DropdownType::Generic, std::move(chosen), options, std::move(endCallback));
}

void DropdownWindow::OpenWide(std::shared_ptr<DropdownOption> chosen, const Options& options, EndCallback endCallback)
{
    OpenWithLayout(DropdownType::Wide, std::move(chosen), options, std::move(endCallback));
}

void DropdownWindow::OpenWithLayout(
    DropdownType type, std::shared_ptr<DropdownOption> chosen, const Options& options, EndCallback endCallback)
{
    curOption = std::move(chosen);
    ChooseElemCallback = std::move(endCallback);
    const bool generic = type == DropdownType::Generic;
    const Engine::Ref<Engine::Object> table = generic ? dropdownGenericTable : dropdownWideTable;
    if (dropdownGenericPanel)
        dropdownGenericPanel->SetActive(generic);
    if (dropdownLevelPanel)
        dropdownLevelPanel->SetActive(!generic);

    std::size_t a = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The pool grows by one row when index i has none, and rows are kept for later openings. A
        // copy without a DropdownElem is still stored, as null, so that row i keeps matching
        // option i.
        if (i >= dropdownElems.size() && elemTemplate && table) {
            const Engine::Ref<Engine::Object> copy = Engine::Instantiate(*elemTemplate, &table->Transform());
            dropdownElems.push_back(copy->GetComponent<DropdownElem>());
        }
        if (i >= dropdownElems.size() || !dropdownElems[i])
            continue;
        // Compares pointers, so an equal but separate option is not marked. A null option is never
        // marked, even when nothing was chosen.
        const bool selected = options[i] && options[i] == curOption;
        if (selected)
            a = i >= dropdownElems.size() / 2 ? i + 1 : i;
        DropdownElem& elem = *dropdownElems[i];
        elem.Setup(options[i], selected);
        elem.Object().SetActive(true);
        // The row may last have been used in the other layout, so it is moved to the current table
        // before its order is set.
        if (table)
            elem.Object().Transform().SetParent(&table->Transform(), false);
        elem.Object().Transform().SetSiblingIndex(static_cast<int>(i));
    }
    for (std::size_t i = options.size(); i < dropdownElems.size(); ++i)
        if (dropdownElems[i])
            dropdownElems[i]->Object().SetActive(false);
    // With a pool of ten rows already built, option 2 gives 0.2 and scroll position 0.8. Option 9
    // counts as 10, giving 1.0 and position 0, the far end.
    const float x
        = a == 0 || dropdownElems.empty() ? 0.0f : static_cast<float>(a) / static_cast<float>(dropdownElems.size());

    // Has to be read before Open(), which makes this window the current one.
    prevWindow = CurWindow();
    Open();
    isOptionChoosed = false;
    if (generic && dropdownGenericScrollrect)
        dropdownGenericScrollrect->SetVerticalNormalizedPosition(1 - x);
}

void DropdownWindow::OnElemClick(std::shared_ptr<DropdownOption> option)
{
    isOptionChoosed = true;
    // The earlier window is opened before the callback runs, so a window opened by the callback
    // comes after it.
    if (prevWindow)
        prevWindow->Open();
    if (ChooseElemCallback)
        ChooseElemCallback(std::move(option));
}

// A close counts as picking the initial option, so the caller hears back here too, with null if
// nothing was chosen.
void DropdownWindow::ClosePanel() { OnElemClick(curOption); }

void DropdownWindow::OnFrame()
{
    // Without the IsOpened() check, Escape pressed elsewhere would fire the last callback again.
    if (IsOpened() && Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        ClosePanel();
}
