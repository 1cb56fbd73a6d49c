/*
 * Switches between full-screen windows and keeps the registry that makes this possible.
 * OnInitializeUI must have registered a window before Open on another one can close it. Open moves
 * the shared curWindow, then raises windowOpenedEvent, which NotConnectionPanel uses to recheck
 * whether a rewarded advert is loaded.
 */
#include "Game/UI/Common/Window.h"

#include <algorithm>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Time.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"

void Window::Describe(Engine::TypeBuilder<Window>& type)
{
    type.Field("pauseTimeWhileOpen", &Window::pauseTimeWhileOpen);
    type.Property("IsOpened", &Window::IsOpened, nullptr);
    type.Operation("Open", &Window::Open);
    type.Operation("Close", &Window::Close);
}

std::vector<Engine::Ref<Window>>& Window::Instances()
{
    static std::vector<Engine::Ref<Window>> instances;
    return instances;
}

void Window::Open()
{
    if (isOpened)
        return;
    prevWindow = curWindow;
    // By index: a close may run handlers that open or register nothing, but stay safe if they do.
    std::vector<Engine::Ref<Window>> windows = Instances();
    for (const Engine::Ref<Window>& window : windows)
        if (window && window.Get() != this)
            window->Close();
    curWindow = Engine::Ref<Window>(this);
    isOpened = true;
    Engine::Time::SetScale(pauseTimeWhileOpen ? 0.0f : 1.0f);
    Engine::AudioListener::SetPause(pauseTimeWhileOpen);
    // Listeners run when CurWindow and IsOpened already describe this window but before its object
    // is activated here.
    if (windowOpenedEvent.HasSubscribers())
        windowOpenedEvent.Raise(prevWindow);
    Object().SetActive(true);
}

// Leaves curWindow, the time scale and the audio pause as they are; the next Open sets them.
void Window::Close()
{
    if (!Object().ActiveSelf())
        return;
    Object().SetActive(false);
    isOpened = false;
}

void Window::OnInitializeUI()
{
    std::vector<Engine::Ref<Window>>& instances = Instances();
    // Windows of an earlier world are gone; their handles read as none.
    std::erase_if(instances, [](const Engine::Ref<Window>& window) { return !window; });
    // The object name is the key, so a second window with a taken name is neither registered nor
    // passed to Initialze. The erase above has to come first, because this test dereferences every
    // handle.
    const bool nameTaken = std::any_of(instances.begin(), instances.end(),
        [this](const Engine::Ref<Window>& window) { return window->Object().Name() == Object().Name(); });
    if (nameTaken)
        return;
    instances.emplace_back(this);
    Initialze();
}

void NotConnectionPanel::Describe(Engine::TypeBuilder<NotConnectionPanel>&) { }

void NotConnectionPanel::OnInitializeUI()
{
    AdsCreator::rewardedAdLoadedEvent.Add(this, &NotConnectionPanel::UpdatePanel);
    Window::windowOpenedEvent.Add(this, &NotConnectionPanel::OnWindowOpened);
    UpdatePanel();
}

void NotConnectionPanel::OnDestroy()
{
    AdsCreator::rewardedAdLoadedEvent.Remove(this, &NotConnectionPanel::UpdatePanel);
    Window::windowOpenedEvent.Remove(this, &NotConnectionPanel::OnWindowOpened);
}

void NotConnectionPanel::OnWindowOpened(Engine::Ref<Window>)
{
    // The advert state may have changed while another window was open, so it is read again when
    // the banner window opens.
    if (Window::CurWindow() && Window::CurWindow().Get() == BannerWindow::Instance().Get())
        UpdatePanel();
}

void NotConnectionPanel::UpdatePanel()
{
    const Engine::Ref<AdsCreator> creator = AdsCreator::Instance();
    // Without an AdsCreator nothing counts as loaded, and the panel is shown.
    const bool loaded = creator && creator->IsLoaded(AdsCreator::AdPlacement::rewardedVideo);
    Object().SetActive(!loaded);
}
