#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"
#include "Game/UI/Common/IInitializableUI.h"

/// A full-screen page of the interface. Exactly one window is current: opening one hides every
/// other registered window, sets the game's time scale and the audio pause by its own flag and tells
/// the listeners which window was current before.
class Window : public Engine::Behaviour, public IInitializableUI {
public:
    using WindowOpenedHandler = void(Engine::Ref<Window> prevWindow);

    static void Describe(Engine::TypeBuilder<Window>& type);

    /// Raised by Open after the switch, with the window that was current before (none at first).
    static inline Engine::Event<Engine::Ref<Window>> windowOpenedEvent;

    /// The registered windows, in registration order.
    static std::vector<Engine::Ref<Window>>& Instances();
    /// The current window; none until the first window opens.
    static Engine::Ref<Window> CurWindow() { return curWindow; }

    Engine::Ref<Window> PrevWindow() const { return prevWindow; }
    bool IsOpened() const { return isOpened; }

    /// Makes this window the current one; nothing when it already is.
    void Open();
    /// Hides the window when its object is active.
    void Close();

    /// Registers and initialises the window, unless a window of the same object name is registered.
    void OnInitializeUI() override;
    virtual void Initialze() { }

    bool pauseTimeWhileOpen = false;

protected:
    static inline Engine::Ref<Window> curWindow;

private:
    Engine::Ref<Window> prevWindow;
    bool isOpened = false;
};

/// The base of every concrete window: one stored window per class, reached through Instance.
template<class T> class WindowSingleton : public Window {
public:
    static void Describe(Engine::TypeBuilder<WindowSingleton<T>>& type)
    {
        type.template Base<Window>();
        type.Property("IsInited", &WindowSingleton<T>::IsInited, nullptr);
    }

    /// Set only by Initialze.
    static Engine::Ref<T> Instance() { return instance; }
    static bool IsExist() { return static_cast<bool>(instance); }
    bool IsInited() const { return isInited; }

    void Initialze() override
    {
        Window::Initialze();
        if (!instance)
            instance = Engine::Ref<T>(static_cast<T*>(this));
        OnInitialize();
        if (isInited) {
            Engine::Log::Error("Multiple init of " + TextForm(instance));
            Object().SetActive(false);
            Engine::Destroy(&Object());
            return;
        }
        isInited = true;
    }

protected:
    /// The window's own set-up, usually its event subscriptions.
    virtual void OnInitialize() = 0;

private:
    /// "Name (Type)", or "null" when nothing is stored.
    static std::string TextForm(const Engine::Ref<T>& target)
    {
        if (!target)
            return "null";
        const Engine::TypeInfo* type = target->Type();
        return target->Object().Name() + " (" + (type ? type->Name() : std::string("?")) + ")";
    }

    static inline Engine::Ref<T> instance;
    bool isInited = false;
};

/// A window with no behaviour of its own that others test for: its opening clears the blocking
/// fade, and the gender and menu windows do not open over it on a change of scene.
class BannerWindow final : public WindowSingleton<BannerWindow> {
public:
    static void Describe(Engine::TypeBuilder<BannerWindow>& type)
    {
        type.template Base<WindowSingleton<BannerWindow>>();
    }

protected:
    void OnInitialize() override { }
};

/// Sits on the banner window: shown while no rewarded advert is loaded.
class NotConnectionPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<NotConnectionPanel>& type);

    void OnInitializeUI() override;
    void UpdatePanel();

private:
    void OnDestroy() override;
    void OnWindowOpened(Engine::Ref<Window> prevWindow);
};
