#pragma once

namespace Platform::Engine
{

// The size of the screen in pixels, as the canvases scale to it and pointer positions count it
// (from the bottom-left corner, y up). A portrait 450×974 unless the window (or a test) sets
// another. Main thread only; the value is process-wide and read at every layout pass.
class Screen
{
public:
    static constexpr int DefaultWidth = 450;
    static constexpr int DefaultHeight = 974;

    static int Width();
    static int Height();
    // Each side at least 1 pixel (ArgumentOutOfRangeException otherwise). The canvases take the
    // new size at their next layout pass.
    static void SetResolution(int width, int height);
    // Back to the default size (tests).
    static void Reset();
};

} // namespace Platform::Engine
