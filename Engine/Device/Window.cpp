/*
 * Opens an SDL window with an OpenGL ES context and ties both to the life of one Window object.
 * Open fills the object step by step, and when a step fails the destructor undoes just the steps
 * that were done. The header keeps SDL out by storing plain pointers, so the methods here cast
 * them back before calling SDL.
 */
#include "Engine/Device/Window.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

void RequestGlesContext()
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both. The reset clears values left from earlier use.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error)
{
    // Held by a unique_ptr from the start, so each early return below runs the destructor. The
    // private constructor rules out make_unique.
    std::unique_ptr<Window> window(new Window());
    // If video is already running, ownsVideo stays false and the destructor leaves it running for
    // whoever started it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = "No OpenGL ES 3.0 context: " + SdlError("video could not start");
            return nullptr;
        }
        window->ownsVideo = true;
    }
    RequestGlesContext();
    // A portrait request is turned round: the game is played in landscape.
    const int width = std::max(std::max(settings.width, settings.height), 1);
    // A request for 720 by 1280 opens as 1280 by 720, and no side goes below 1.
    const int height = std::max(std::min(settings.width, settings.height), 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdlWindow = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!sdlWindow) {
        error = "No OpenGL ES 3.0 context: " + SdlError("the window could not open");
        return nullptr;
    }
    // Stored before the context is made, so that a refused context still gets its window
    // destroyed.
    window->handle = sdlWindow;
    window->fullscreen = settings.fullscreen;
    SDL_SetWindowMinimumSize(sdlWindow, 320, 180);
    window->context = SDL_GL_CreateContext(sdlWindow);
    if (!window->context) {
        error = "No OpenGL ES 3.0 context: " + SdlError("the driver refused it");
        return nullptr;
    }
    // The swap interval applies to the current context, so the context is made current first.
    SDL_GL_MakeCurrent(sdlWindow, static_cast<SDL_GLContext>(window->context));
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return window;
}

Window::~Window()
{
    // Undone in reverse order of creation: the context needs its window, and the window needs the
    // video subsystem.
    if (context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (handle)
        SDL_DestroyWindow(static_cast<SDL_Window*>(handle));
    if (ownsVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const
{
    // On a high-density screen the drawable can have more pixels than the window's nominal size,
    // so the drawable is asked. Nothing is cached, so a resize shows at the next call.
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(handle), &width, &height);
    return width;
}

int Window::Height() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(handle), &width, &height);
    return height;
}

void Window::SetFullscreen(bool on)
{
    if (on == fullscreen)
        return;
    // The flag changes only when SDL reports success, so after a failure Fullscreen still tells
    // the old mode and the same call can be tried again.
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(handle), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen = on;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(static_cast<SDL_Window*>(handle), title.c_str()); }

void Window::Present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(handle)); }

std::string Window::GlVersion() const
{
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so this code needs no GL header or library. A missing function or a
    // null answer gives an empty text.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int glVersion = 0x1F02;
    const unsigned char* text = getString ? getString(glVersion) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace Engine
