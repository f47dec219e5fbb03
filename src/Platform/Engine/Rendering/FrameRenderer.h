#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Engine
{

namespace Detail
{
class BandPool;
class CanvasRenderer;
struct SpanScratch;
} // namespace Detail

// How a frame is drawn. Only tests and benchmarks ask for anything but the fast path.
enum class FramePath
{
    // Bands of rows drawn from the frozen picture by the pixel kernels.
    Fast,
    // The same picture pixel by pixel: the sprite world composed texel by texel as the plain
    // compositor does it, the canvases' spans sampled and blended one pixel at a time. What the
    // fast path must match exactly.
    Reference,
    // The sprite world as above and the canvases by SDL's software renderer (straight alpha, its
    // own triangle rasteriser): the engine's first way of drawing them, kept to measure against.
    SdlCanvases,
};

struct FrameRendererOptions
{
    // The threads that draw a frame's bands: 0 for as many as the machine has, at most 8; 1 draws
    // the whole frame on the main thread, the world first and the canvases after, in one pass.
    int bandThreads = 0;
    FramePath path = FramePath::Fast;
};

// The one software path of a frame: in the engine's draw phase it composes the frame at the
// screen's size into a CPU buffer, the same pixels every run: first the sprite world of the
// screen's cameras (see Camera), then the canvas layers over it. The buffer then holds the last
// frame: a headless run saves it, the window presents it, and the screen capture reads it.
// Without any camera the frame's background is black.
//
// A frame is drawn in two steps. On the main thread the sprite world and the canvases freeze what
// they draw (placements, colours, premultiplied texels, mask coverage, rendered text); then the
// frame's rows are split into horizontal bands that the renderer's own worker threads and the
// main thread draw from that frozen picture, each band into its own rows, while the main thread
// waits for the last of them. Nothing else of the engine leaves the main thread, and the pixels
// are the same whatever the number of threads.
//
// At most one per engine (asserted); it must not outlive the engine. Main thread only.
class FrameRenderer final
{
public:
    explicit FrameRenderer(Engine& engine, FrameRendererOptions options = {});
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
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The threads that draw the bands (the main thread among them).
    int BandThreads() const;

    // The last frame as a new readable RGBA32 texture, opaque, bottom row first;
    // InvalidOperationException before the first frame.
    std::shared_ptr<Texture2D> CaptureFrame() const;
    // The last frame's pixels, top row first, each a 32-bit word with R in the low byte, then G,
    // B and an opaque alpha (what the window uploads); empty before the first frame.
    std::span<const std::uint32_t> FramePixels() const;

private:
    struct Reference;

    static void DrawBand(void* context, int band, int thread);
    void Resize(int width, int height);
    void SortCameras();
    void RenderReferenceWorld();
    void RenderSdlCanvases();

    FrameRendererOptions _options;
    int _width = 0;
    int _height = 0;
    int _bands = 1;
    bool _drawn = false;
    std::vector<std::uint32_t> _pixels;
    std::vector<const Camera*> _cameras;
    std::unique_ptr<Detail::CanvasRenderer> _canvases;
    std::unique_ptr<Detail::BandPool> _pool;
    std::vector<Detail::SpanScratch> _scratch;
    std::unique_ptr<Reference> _reference;
    std::int64_t _frameCount = 0;
    Rx::Disposable _hook;
};

} // namespace Platform::Engine
