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

    /// Counts every change, so the render system applies only what is new.
    static unsigned Revision() { return revision; }

private:
    static inline int multisampling = 0;
    static inline int width = 0;
    static inline int height = 0;
    static inline bool fullScreen = true;
    static inline unsigned revision = 0;
};

} // namespace Engine
