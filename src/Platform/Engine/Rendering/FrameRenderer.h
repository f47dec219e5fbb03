#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Platform::Engine
{

// The one software path of a frame: in the engine's draw phase it composes the frame at the
// screen's size into a CPU surface with SDL's software renderer (no video driver needed, the
// same pixels every run): first the sprite world of the screen's cameras (composed on the CPU,
// see Camera), then the canvas layers over it. The surface then holds the last frame: a headless
// run saves it, the window presents it, and the screen capture reads it. Without any camera the
// frame's background is black.
//
// At most one per engine (asserted); it must not outlive the engine. Main thread only.
class FrameRenderer final
{
public:
    explicit FrameRenderer(Engine& engine);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The running engine's frame renderer, or null.
    static FrameRenderer* Current() noexcept;

    // Composes a frame now (the draw phase does it every frame).
    void Render();
    // Frames composed so far.
    std::int64_t FrameCount() const { return _frameCount; }
    // The size of the last frame (the screen's at that time).
    int Width() const;
    int Height() const;

    // The last frame as a new readable RGBA32 texture, opaque, bottom row first;
    // InvalidOperationException before the first frame.
    std::shared_ptr<Texture2D> CaptureFrame() const;
    // The last frame's pixels as 32-bit words 0xAARRGGBB, top row first (what the window
    // uploads); empty before the first frame.
    std::span<const std::uint32_t> FramePixels() const;

private:
    struct Surface;

    std::unique_ptr<Surface> _surface;
    std::int64_t _frameCount = 0;
    Rx::Disposable _hook;
};

} // namespace Platform::Engine
