/*
 * Turns error and exception entries into text rows under errorPanelGroup and keeps a running
 * total. HandleLog clones messageTemplate until countDisplayedMessages rows exist, then rewrites
 * the row with the lowest sibling index and moves it last, so the rows read from oldest to newest.
 * The open button appears with the first error; after that ShowErrorPanel and CloseErrorPanel swap
 * it with the scroll view.
 */
#include "Game/UI/Common/ErrorLogger.h"

#include <algorithm>
#include <string>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/UI/Common/ErrorWindow.h"

void ErrorLogger::Describe(Engine::TypeBuilder<ErrorLogger>& type)
{
    type.Field("errorCount", &ErrorLogger::errorCount);
    type.Field("scrollViewGO", &ErrorLogger::scrollViewGO);
    type.Field("errorCountTXT", &ErrorLogger::errorCountTXT);
    type.Field("openPanelBTN", &ErrorLogger::openPanelBTN);
    type.Field("messageTemplate", &ErrorLogger::messageTemplate);
    type.Field("errorPanelGroup", &ErrorLogger::errorPanelGroup);
    type.Field("countDisplayedMessages", &ErrorLogger::countDisplayedMessages);
    type.Operation("ShowErrorPanel", &ErrorLogger::ShowErrorPanel);
    type.Operation("CloseErrorPanel", &ErrorLogger::CloseErrorPanel);
}

void ErrorLogger::HandleLog(const Engine::LogEntry& entry)
{
    if (entry.type != Engine::LogType::Error && entry.type != Engine::LogType::Exception)
        return;
    // Only the first error brings the button up. Later ones leave it alone, so it does not
    // reappear while the panel is open.
    if (errorCount == 0 && openPanelBTN)
        openPanelBTN->Object().SetActive(true);
    // Rows destroyed elsewhere go first: they would otherwise count towards the limit and be
    // dereferenced by the sort below.
    std::erase_if(errorMessages, [](const Engine::Ref<Engine::Object>& message) { return !message; });
    Engine::Ref<Engine::Object> message;
    // With the default limit of 5, errors one to five each add a row and the sixth reuses the row
    // of the first. A missing template or group adds no row, but the error is still counted.
    if (static_cast<int>(errorMessages.size()) < countDisplayedMessages) {
        if (messageTemplate && errorPanelGroup) {
            message = Engine::Instantiate(*messageTemplate, &errorPanelGroup->Transform());
            message->SetActive(true);
            errorMessages.push_back(message);
        }
    } else if (!errorMessages.empty()) {
        // The oldest message object is reused and moves to the end of the list.
        std::vector<Engine::Ref<Engine::Object>> bySibling = errorMessages;
        std::stable_sort(bySibling.begin(), bySibling.end(),
            [](const auto& a, const auto& b) { return a->Transform().SiblingIndex() < b->Transform().SiblingIndex(); });
        message = bySibling.front();
        message->Transform().SetAsLastSibling();
    }
    const Engine::Ref<Engine::Text> text
        = message ? message->GetComponentInChildren<Engine::Text>(true) : Engine::Ref<Engine::Text> {};
    if (text)
        text->SetText(ErrorWindow::FormatDateTime(Engine::Device::WallClock().LocalSeconds()) + " "
            + std::string(entry.message) + "\n" + std::string(entry.stackTrace));
    ++errorCount;
    if (errorCountTXT)
        errorCountTXT->SetText("x" + std::to_string(errorCount));
}

void ErrorLogger::ShowErrorPanel()
{
    if (scrollViewGO)
        scrollViewGO->SetActive(true);
    if (openPanelBTN)
        openPanelBTN->Object().SetActive(false);
}

void ErrorLogger::CloseErrorPanel()
{
    if (scrollViewGO)
        scrollViewGO->SetActive(false);
    if (openPanelBTN)
        openPanelBTN->Object().SetActive(true);
}
