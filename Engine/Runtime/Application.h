#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Runtime/ApplicationOptions.h"

namespace Engine {

class PhysicsSystem;
class Renderer;
class Clock;
class WallClock;
class Window;
class World;

/// The running game: device, window, world and every module's frame work, in engine order.
///
/// The game hands in one start-up function that registers its types and loads its first scene.
/// App/main.cpp runs it on the system clock with a window; the play-test tool runs the same
/// frames on a simulated clock.
class Application {
public:
    using StartUp = std::function<void(World&)>;

    /// Sets up the device and opens the window. `clock` and `wallClock` must outlive the
    /// application. Throws Error with one printable line when something it cannot run without
    /// is missing (the content folder, a GL context when a window was asked for).
    Application(const ApplicationOptions& options, const Clock& clock, const WallClock& wallClock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Registers the game and loads its first scene.
    void Start(const StartUp& startUp);

    /// One frame: window and input events, then the world's frame. False once the game has quit.
    bool Frame();
    /// Frames until quit, holding the target frame rate on the system clock; returns the exit code.
    int Run();
    /// Quits as closing the window would: quit callbacks before any destruction.
    void Quit();

    /// Whether frames are drawn to the window; the play-test tool draws only when asked.
    void SetDrawing(bool value);
    bool Drawing() const { return drawing; }
    /// The last drawn frame as an RGBA PNG; false without a window or when the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    /// Real milliseconds the last frame spent in each part, for the play-test driver's statistics.
    struct FrameCosts {
        double scripts = 0;
        double routines = 0;
        double physics = 0;
        double navigation = 0;
        double animation = 0;
        double canvas = 0;  ///< Layout, hit tests and draw lists.
        double drawing = 0; ///< Visibility and drawing, and handing the canvases to the renderer.
    };
    FrameCosts LastFrameCosts() const;
    /// Render statistics of the last drawn frame: draw calls and triangles over all passes, the
    /// sun's shadow and the interface included.
    int LastDrawCalls() const;
    int LastTriangles() const;
    Renderer* GetRenderer() { return renderer.get(); }
    World& GetWorld() { return *world; }
    Window* GetWindow() { return window.get(); }
    const ApplicationOptions& Options() const { return options; }

    /// Stops the loop at the next frame; safe to call from a signal handler.
    static void RequestQuitFromSignal();

private:
    void PumpWindowEvents();
    void SetMinimised(bool minimised);
    void Resized();

    ApplicationOptions options;
    const Clock& clock;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    // Declared in the order that lets each part outlive what calls into it: the modules outlive
    // the world, and physics goes before the world.
    struct Modules;
    std::unique_ptr<Modules> modules;
    std::unique_ptr<World> world;
    std::unique_ptr<PhysicsSystem> physics;
    bool drawing = true;
    double lastPresentMs = 0; ///< Showing the last frame in the window.
    bool minimised = false;
    bool quitting = false;
};

} // namespace Engine
