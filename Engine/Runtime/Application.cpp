/*
 * Builds the engine from its options, runs it frame by frame and takes it down again. The
 * constructor sets up device, services, window and renderer, then content, modules, world and
 * physics, since the later ones are handed the earlier ones; the destructor goes the other way.
 * Run repeats Frame, which handles quit requests and window events, advances the world and
 * presents the picture. Without a window there is no renderer, and the same frames run undrawn.
 */
#include "Engine/Runtime/Application.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Engine/Animation/AnimatedModel.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/CanvasTypes.h"
#include "Engine/Canvas/SpriteLibrary.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Device/Window.h"
#include "Engine/Input/InputSubsystem.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Localisation/LocalisationTypes.h"
#include "Engine/Navigation/NavigationSubsystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Runtime/CanvasBridge.h"
#include "Engine/Runtime/EngineTypes.h"
#include "Engine/Runtime/ServicesOverlay.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Subsystem.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/ServicesSubsystem.h"

namespace Engine {

namespace {

// Set by RequestQuitFromSignal and taken by the next Frame.
std::atomic<bool> signalledQuit = false;

/// The project's settings that the engine reads: layer names and gravity, from Project.json in the
/// content folder (optional).
struct ProjectSettings {
    Vector3 gravity {0, -9.81f, 0};
    std::vector<std::pair<int, std::string>> layers;

    // Kept apart from Load because the constructor needs the gravity to create the physics system
    // and names the layers only after that.
    void ApplyLayers() const
    {
        for (const auto& [number, name] : layers)
            Physics::Layers().SetLayerName(number, name);
    }

    // A missing file leaves the default gravity and no layer names. ReadFile gets just the file's
    // name, so the content root must be set before this is called.
    static ProjectSettings Load(const std::string& contentDir)
    {
        ProjectSettings settings;
        const std::string path = "Project.json";
        if (!std::filesystem::exists(std::filesystem::path(contentDir) / path))
            return settings;
        const Value file = ContentLoader::ParseJson(ContentLoader::ReadFile(path), path);
        // Layers are an object keyed by number, so {"8": "Ground"} becomes the pair (8, "Ground").
        // A key that does not start with a number makes std::stoi throw, which ends the
        // constructor.
        if (const Value* layers = file.Find("layers"))
            for (const auto& [number, name] : layers->AsMembers())
                settings.layers.emplace_back(std::stoi(number), name.AsString());
        if (const Value* gravity = file.Find("gravity"))
            settings.gravity = {static_cast<float>((*gravity)[0].AsDouble()),
                static_cast<float>((*gravity)[1].AsDouble()), static_cast<float>((*gravity)[2].AsDouble())};
        return settings;
    }
};

} // namespace

/// Every module's place in the frame. Declared before the world and destroyed after it, because
/// the world's destruction still calls into them.
struct Application::Modules {
    // The renderer is null when the application runs without a window. The members are built in
    // the order they are declared and destroyed in reverse.
    Modules(const Clock& clock, Renderer* renderer)
        : audio(clock)
        , canvasBridge(CanvasSystem::Instance(), renderer)
        , render(renderer)
    {
    }

    ServicesSubsystem services;
    InputSubsystem input;
    AudioSubsystem audio;
    NavigationSubsystem navigation;
    AnimationSystem animation;
    CanvasBridge canvasBridge;
    ServicesOverlay servicesOverlay;
    RenderSystem render;
};

Application::Application(const ApplicationOptions& options_, const Clock& clock_, const WallClock& wallClock)
    : options(options_)
    , clock(clock_)
{
    // Both folders are checked before any global state is touched. The content folder is required;
    // the assets folder may be left empty, but if one is named it must exist.
    if (options.contentDir.empty() || !std::filesystem::is_directory(options.contentDir))
        throw Error("the game's content folder is missing: " + options.contentDir);
    if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir))
        throw Error("the baked assets are missing: " + options.assetsDir + " (build the game first)");

    Device::SetAppVersion(options.version);
    // Device receives the addresses of the caller's clocks, so they have to stay alive while it
    // uses them.
    Device::SetClock(&clock);
    Device::SetWallClock(&wallClock);
    const std::string dataDir = options.dataDir.empty() ? DataFolder::DefaultPath("meadowpaw") : options.dataDir;
    Device::SetDataFolder(dataDir);
    if (!options.language.empty())
        Device::SetSystemLanguage(options.language);

    ServiceSettings services;
    // An unknown mode stops the start with an error instead of falling back to a default.
    if (auto mode = ParseServiceMode(options.servicesMode))
        services.mode = *mode;
    else
        throw Error("unknown services mode: " + options.servicesMode + " (local, offline or failing)");
    services.servicesDir = options.servicesDir;
    services.remoteConfigPath = options.remoteConfig;
    services.primaryProbe = options.primaryProbe;
    services.secondaryProbe = options.secondaryProbe;
    Services::Install(services);

    if (options.window) {
        WindowSettings settings;
        settings.title = options.title;
        settings.width = options.width;
        settings.height = options.height;
        settings.fullscreen = options.fullscreen;
        std::string error;
        // No thread of the game may run yet: starting the video may fork a helper (the desktop
        // bus's launcher when no session bus is found), and a child forked while another thread
        // holds the allocator's lock waits on it for ever.
        window = Window::Open(settings, error);
        if (!window)
            throw Error(error);
        // The interface's own pictures are painted while the GL driver comes up.
        SpriteLibrary::Instance().PaintSheetAhead();
        Device::SetScreen(window->Width(), window->Height(), 96.0f);
        // The renderer comes after the window because its GL calls need a context.
        renderer = Renderer::Create(error);
        if (!renderer)
            throw Error(error);
        renderer->SetRenderSize(window->Width(), window->Height());
        RenderSettings::SetWindowSize(window->Width(), window->Height());
        CanvasSystem::Instance().SetScreenSize(
            Vector2(static_cast<float>(window->Width()), static_cast<float>(window->Height())));
    } else {
        // Without a window the options alone give the screen size that scripts and canvases see.
        Device::SetScreen(options.width, options.height, 96.0f);
        CanvasSystem::Instance().SetScreenSize(
            Vector2(static_cast<float>(options.width), static_cast<float>(options.height)));
    }

    RegisterEngineTypes();
    RegisterCanvasTypes();
    RegisterLocalisationTypes();
    RegisterAnimationTypes();
    ContentLoader::SetContentRoot(options.contentDir);
    std::string textError;
    // Unreadable texts are logged and the start goes on, unlike a missing folder above.
    if (!Localisation::Instance().LoadFolder(std::filesystem::path(options.contentDir) / "Texts", &textError))
        Log::Error("The game's texts cannot be read: {}", textError);
    SpriteLibrary::Instance().SetImageFolder(std::filesystem::path(options.assetsDir) / "Sprites");
    AudioClipLibrary::SetRoot(options.assetsDir);
    ModelLibrary::SetRoot(options.assetsDir);
    AnimatedModel::SetAssetRoot(options.assetsDir);
    AssetFolder::SetRoot(options.assetsDir);
    // The modules take the renderer as a raw pointer, so it has to exist by now and outlive them.
    modules = std::make_unique<Modules>(clock, renderer.get());
    // Sound is tried only when there is a window, and a device that fails to open is not fatal.
    if (window && options.soundDevice && !modules->audio.OpenDevice())
        Log::Warning("No sound device: the game runs silently");
    world = std::make_unique<World>(clock, options.seed);
    // The world refers to these modules without owning them. The canvas bridge takes two places in
    // the frame: itself at inputOrder and its draw stage at drawOrder.
    world->AddSubsystem(modules->services, ServicesSubsystem::frameOrder);
    world->AddSubsystem(modules->input, InputSubsystem::frameOrder);
    world->AddSubsystem(modules->audio, AudioSubsystem::frameOrder);
    world->AddSubsystem(modules->servicesOverlay, ServicesOverlay::frameOrder);
    world->AddSubsystem(modules->canvasBridge, CanvasBridge::inputOrder);
    world->AddSubsystem(modules->navigation, 50);
    world->AddSubsystem(modules->animation, 60);
    world->AddSubsystem(CanvasSystem::Instance(), 90);
    world->AddSubsystem(modules->canvasBridge.DrawStage(), CanvasBridge::drawOrder);
    world->AddSubsystem(modules->render, 100);
    const ProjectSettings project = ProjectSettings::Load(options.contentDir);
    physics = std::make_unique<PhysicsSystem>(*world, project.gravity);
    project.ApplyLayers();
}

// The world quits while everything it may call is still there. Physics was built on the world and
// goes before it; the world goes before the modules it calls into; the renderer outlives the
// modules that point to it, and the window goes after the renderer, whose GL objects need its
// context.
Application::~Application()
{
    if (world && !world->HasQuit())
        world->Quit();
    physics.reset();
    world.reset();
    modules.reset();
    renderer.reset();
    window.reset();
    Services::Shutdown();
    // The canvases outlive the application; the next one starts out drawn.
    CanvasSystem::Instance().SetDrawing(true);
}

// Remembers the wish for Frame's present step, but tells the drawing modules to draw only if there
// is a renderer, so passing true without a window stays harmless.
void Application::SetDrawing(bool value)
{
    drawing = value;
    modules->render.SetDrawing(value && renderer);
    modules->canvasBridge.SetDrawing(value && renderer);
    CanvasSystem::Instance().SetDrawing(value && renderer);
}

// Returns false without a renderer as well as when the PNG cannot be saved.
bool Application::SaveScreenshot(const std::string& path)
{
    if (!renderer)
        return false;
    return renderer->ReadPixels().SavePng(path);
}

Application::FrameCosts Application::LastFrameCosts() const
{
    FrameCosts costs;
    const World::FrameProfile& profile = world->LastFrameProfile();
    costs.scripts = profile.scripts;
    costs.routines = profile.routines;
    costs.physics = profile.physics;
    costs.navigation = world->SubsystemMilliseconds(modules->navigation);
    costs.animation = world->SubsystemMilliseconds(modules->animation);
    // The canvas bridge's two stages are booked apart: its input stage counts as canvas, its draw
    // stage as drawing. Presenting happens outside the world's frame, so its time is added to
    // drawing by hand.
    costs.canvas
        = world->SubsystemMilliseconds(CanvasSystem::Instance()) + world->SubsystemMilliseconds(modules->canvasBridge);
    costs.drawing = world->SubsystemMilliseconds(modules->render)
        + world->SubsystemMilliseconds(modules->canvasBridge.DrawStage()) + lastPresentMs;
    return costs;
}

int Application::LastDrawCalls() const
{
    const RenderStats& stats = modules->render.Stats();
    // Shadow passes are included, so an object drawn in both passes counts twice.
    return stats.draws + stats.shadowDraws;
}
int Application::LastTriangles() const
{
    const RenderStats& stats = modules->render.Stats();
    return stats.triangles + stats.shadowTriangles;
}

void Application::Start(const StartUp& startUp) { startUp(*world); }

// Only stores an atomic flag, leaving the real work of quitting to Frame on the main loop.
void Application::RequestQuitFromSignal() { signalledQuit = true; }

void Application::Quit()
{
    // The world must be told to quit once only. The flag is raised before the call, so a nested
    // call returns here.
    if (quitting)
        return;
    quitting = true;
    world->Quit();
}

void Application::Resized()
{
    // The screen keeps the size it had at launch; the render size follows the window's shape at
    // the next frame, and the canvases follow the render size.
    RenderSettings::SetWindowSize(window->Width(), window->Height());
}

void Application::SetMinimised(bool value)
{
    // Restored and shown events both arrive here, possibly for the same change; the check lets the
    // world hear of each change just once.
    if (minimised == value)
        return;
    minimised = value;
    world->SetApplicationPaused(value);
}

void Application::PumpWindowEvents()
{
    if (!window)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Quit();
            // A quit event is not passed to the input, but the rest of the queue is still drained.
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Resized();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                SetMinimised(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                SetMinimised(false);
                break;
            default:
                break;
            }
        }
        // Window events go on to the input too: losing the focus lets go of what was held.
        SdlInput::Handle(event, window->Width(), window->Height());
    }
}

bool Application::Frame()
{
    // The exchange reads and clears the signal in one step, so one request is handled once.
    if (signalledQuit.exchange(false) || Device::QuitRequested())
        Quit();
    if (quitting)
        return false;
    PumpWindowEvents();
    // Checked again because a window event may have asked to quit; the world must not run a frame
    // after its Quit.
    if (quitting)
        return false;
    if (renderer) {
        const Vector2 size(static_cast<float>(renderer->RenderWidth()), static_cast<float>(renderer->RenderHeight()));
        // The canvases follow the size the renderer actually draws at, and are told only when it
        // differs.
        if (size != CanvasSystem::Instance().ScreenSize())
            CanvasSystem::Instance().SetScreenSize(size);
    }
    world->RunFrame();
    // Cleared first so that a frame which presents nothing does not report the previous frame's
    // time.
    lastPresentMs = 0;
    if (window && drawing) {
        const auto start = std::chrono::steady_clock::now();
        renderer->Present(window->Width(), window->Height());
        window->Present();
        lastPresentMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return !quitting;
}

int Application::Run()
{
    using Seconds = std::chrono::duration<double>;
    auto next = std::chrono::steady_clock::now();
    while (Frame()) {
        const int fps = Time::TargetFrameRate();
        // Zero or less means no limit. The deadline stands still meanwhile, and is brought up to
        // date by the late branch below once a limit returns.
        if (fps <= 0)
            continue;
        // Deadlines advance from the last deadline rather than from the time of waking, so small
        // oversleeps do not add up. At 50 frames a second they fall at 20, 40 and 60 ms. If the
        // first frame ends at 23 ms, the deadline moves to 23 and the next is 43; otherwise, after
        // a long stall, many frames would run without a pause to catch up.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(1.0 / fps));
        const auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    return 0;
}

} // namespace Engine
