#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// How the application starts. The game's own options (App/main.cpp) and the play-test tool's
/// both fill this.
struct ApplicationOptions {
    std::string title = "Meadowpaw";
    std::string version = "0.0.0";      ///< The application's version, as the device reports it.
    std::string dataDir;                ///< Saves and settings; empty: the user's data folder.
    std::string servicesMode = "local"; ///< "local", "offline" or "failing".
    std::string servicesDir;            ///< The local game-services profile; empty: a subfolder of dataDir.
    std::string remoteConfig;           ///< A remote-configuration JSON file; empty: none.
    /// The two addresses the start-up connectivity check probes; empty ones fail at once, so the
    /// game makes no connection unless told to.
    std::string primaryProbe;
    std::string secondaryProbe;
    std::string contentDir; ///< Hand-written content (scenes, templates, texts).
    std::string assetsDir;  ///< Baked assets (models, textures, sounds, navigation meshes).
    std::string language;   ///< Forces the system language; empty: from the locale.
    bool fullscreen = false;
    bool window = true; ///< False runs without a window, GPU or sound device.
    /// False mixes the sound on the application's clock instead of a device's own thread, so that
    /// which sounds are still playing depends on the frames alone.
    bool soundDevice = true;
    int width = 1280; ///< Window size at launch, pixels.
    int height = 720;
    std::uint32_t seed = 1; ///< The random stream's seed.

    /// Finds the content and the baked assets for the executable at exePath: beside it in a build
    /// folder, up to two folders above it (the source tree's Assets), or in share/meadowpaw of the
    /// prefix it is installed in.
    void LocateContent(const std::string& exePath);
};

} // namespace Engine
