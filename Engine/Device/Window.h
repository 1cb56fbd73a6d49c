#pragma once

#include <memory>
#include <string>

namespace Engine {

/// How the game's window opens. The window is resizable and kept landscape.
struct WindowSettings {
    std::string title = "Meadowpaw";
    int width = 1280; ///< Pixels, at launch.
    int height = 720; ///< Pixels, at launch.
    bool fullscreen = false;
    bool vsync = true;
};

/// The game's window with its OpenGL ES 3.0 context, made current on the calling thread.
///
/// With SDL_VIDEODRIVER=offscreen the window has no screen and needs no X server; tests and the
/// play-test tool draw that way. The context is requested as ES 3.0 and only 3.0 calls are made on
/// it, even where the driver hands out a later version.
class Window {
public:
    /// Opens the window, or returns none and fills error with one line the application can print.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels, which the default framebuffer has.
    int Width() const;
    int Height() const;

    bool Fullscreen() const { return fullscreen; }
    /// Switches between a desktop-sized borderless window and the resizable one.
    void SetFullscreen(bool on);
    void SetTitle(const std::string& title);

    /// Shows the frame drawn into the default framebuffer.
    void Present();

    /// The version string the driver reports, for the log.
    std::string GlVersion() const;

    /// The platform window, for the input and canvas layers; its type is private to Engine/Device.
    void* NativeHandle() const { return handle; }

private:
    Window() = default;

    void* handle = nullptr;  ///< The platform window.
    void* context = nullptr; ///< The GL context owned by this window.
    bool fullscreen = false;
    bool ownsVideo = false; ///< True when this window started the video subsystem.
};

} // namespace Engine
