#pragma once

namespace Engine {

/// The graphics settings the game asks for: the frame's render size and multisampling. They are
/// requests: the render system hands them to the renderer at its next present, and a headless run
/// keeps them without drawing.
class RenderSettings {
public:
    /// Samples a pixel; 0 or 1 means no multisampling.
    static int Multisampling() { return multisampling; }
    static void SetMultisampling(int samples);

    /// The requested render size in pixels; 0 until the game asks for one (the window's size).
    static int ResolutionWidth() { return width; }
    static int ResolutionHeight() { return height; }
    static bool FullScreen() { return fullScreen; }
    /// Sizes below 1 are ignored.
    static void SetResolution(int widthPixels, int heightPixels, bool fullScreenMode);

    /// The window's drawable size, which the application keeps up to date; the render width follows
    /// its shape.
    static int WindowWidth() { return windowWidth; }
    static int WindowHeight() { return windowHeight; }
    static void SetWindowSize(int widthPixels, int heightPixels);

    /// Counts every change, so the render system applies only what is new.
    static unsigned Revision() { return revision; }

private:
    static inline int multisampling = 0;
    static inline int width = 0;
    static inline int height = 0;
    static inline bool fullScreen = true;
    static inline int windowWidth = 0;
    static inline int windowHeight = 0;
    static inline unsigned revision = 0;
};

} // namespace Engine
