#include "Platform/Engine/Rendering/FrameRenderer.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Detail/BandPool.h"
#include "Platform/Engine/Rendering/Detail/CanvasRenderer.h"
#include "Platform/Engine/Rendering/Detail/ReferenceWorldCompositor.h"
#include "Platform/Engine/Rendering/Detail/SdlCanvasRenderer.h"
#include "Platform/Engine/Rendering/Detail/SpanSampler.h"
#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"
#include "Platform/Engine/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <thread>

namespace Platform::Engine
{

namespace
{

FrameRenderer* g_current = nullptr;

constexpr int MaxBandThreads = 8;
// Bands per thread: enough that a thread held up by the machine leaves its share to the others.
constexpr int BandsPerThread = 4;
constexpr std::uint32_t OpaqueBlack = 0xFF000000u;

// The rows a frame draws when only they differ from the last frame's, one run per band, top
// first; empty when it draws them all (one frame renderer at a time: its own).
std::vector<Detail::PixelRun> g_bandRows;
// The rows that differ, before they are cut into bands.
std::vector<Detail::PixelRun> g_changedRows;

// Sorts and joins `rows`; returns how many rows they cover.
int JoinFrameRows(std::vector<Detail::PixelRun>& rows)
{
    Detail::SortAndJoin(rows);
    int count = 0;
    for (const Detail::PixelRun& run : rows)
        count += run.last - run.first;
    return count;
}

int BandThreadsFor(int asked)
{
    if (asked > 0)
        return std::min(asked, MaxBandThreads);
    const int machine = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(machine, 1, MaxBandThreads);
}

} // namespace

// The paths drawn pixel by pixel: the world's bytes composed by the plain compositor and, for
// the SDL path, an SDL surface and software renderer for the canvases (made at its first frame).
struct FrameRenderer::Reference
{
    Detail::ReferenceWorldCompositor world;
    std::vector<std::uint8_t> worldPixels;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Detail::SdlCanvasRenderer> canvases;

    Reference() = default;
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    void MakeSurface(int width, int height)
    {
        Free();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr)
            throw IOException(std::string("The frame's surface could not be made: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr)
        {
            SDL_FreeSurface(surface);
            surface = nullptr;
            throw IOException(std::string("The software renderer could not start: ") + SDL_GetError());
        }
        canvases = std::make_unique<Detail::SdlCanvasRenderer>(renderer);
        PLATFORM_ASSERT(surface->pitch == width * 4, "a 32-bit surface's rows are packed");
    }

    ~Reference() { Free(); }

    void Free()
    {
        canvases.reset();
        if (renderer != nullptr)
            SDL_DestroyRenderer(renderer);
        if (surface != nullptr)
            SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }

    std::uint32_t* Row(int y) const
    {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                static_cast<std::size_t>(y) *
                                                    static_cast<std::size_t>(surface->pitch));
    }
};

FrameRenderer::FrameRenderer(Engine& engine, FrameRendererOptions options) : _options(options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(g_current == nullptr, "only one frame renderer may draw at a time");
    _canvases = std::make_unique<Detail::CanvasRenderer>();
    const int threads = _options.path == FramePath::Fast ? BandThreadsFor(_options.bandThreads) : 1;
    _pool = std::make_unique<Detail::BandPool>(threads);
    _scratch.resize(static_cast<std::size_t>(threads));
    Resize(Screen::Width(), Screen::Height());
    Detail::WorldCompositor::Instance().ForgetRows();
    g_current = this;
    // The hook is disposed with this renderer, which does not outlive the engine.
    _hook = engine.AddFrameHook(FramePhase::Draw, [this] { Render(); });
}

FrameRenderer::~FrameRenderer()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _hook.Dispose();
    Detail::WorldCompositor::Instance().ForgetRows();
    _pool.reset();
    _reference.reset();
    g_current = nullptr;
}

FrameRenderer* FrameRenderer::Current() noexcept
{
    return g_current;
}

int FrameRenderer::BandThreads() const
{
    return _pool->Threads();
}

void FrameRenderer::Resize(int width, int height)
{
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), OpaqueBlack);
    const int threads = _pool->Threads();
    _bands = threads == 1 ? 1 : std::min(height, threads * BandsPerThread);
    // A span is at most a row long: the band threads find room enough and need not allocate.
    for (Detail::SpanScratch& scratch : _scratch)
    {
        scratch.samples.resize(static_cast<std::size_t>(width));
        scratch.coverage.resize(static_cast<std::size_t>(width));
        scratch.runs.reserve(64);
        scratch.visible.reserve(64);
    }
}

void FrameRenderer::SortCameras()
{
    // The screen's cameras, by depth (equal depths in the order they were enabled).
    _cameras.clear();
    for (const Camera* camera : Detail::SpriteWorld::Cameras())
        if (!camera->TargetTexture())
            _cameras.push_back(camera);
    for (std::size_t i = 1; i < _cameras.size(); ++i)
        for (std::size_t j = i; j > 0; --j)
        {
            const Camera* a = _cameras[j - 1];
            const Camera* b = _cameras[j];
            if (a->Depth() < b->Depth() ||
                (a->Depth() == b->Depth() && a->EnableSequence() <= b->EnableSequence()))
                break;
            std::swap(_cameras[j - 1], _cameras[j]);
        }
}

void FrameRenderer::Render()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (_width != width || _height != height)
        Resize(width, height);
    SortCameras();
    if (_options.path == FramePath::Fast)
    {
        // Frozen here, on the main thread; drawn by the bands.
        const bool lastWhole = _canvases->BeginFrame();
        Detail::WorldCompositor& world = Detail::WorldCompositor::Instance();
        world.BeginFrame();
        for (const Camera* camera : _cameras)
            world.AddPass(Detail::WorldView::Of(*camera, width, height));
        // A world that stays still is composed once and its rows copied after.
        world.KeepRows(width, height);
        _canvases->Prepare(width, height);
        // Over the last frame drawn whole, the rows where neither the world nor the canvases
        // differ from it hold their pixels already: the same world and canvases draw none, and
        // where only some rows differ (at most half the frame) only those are drawn, cut into
        // bands; an eighth of the frame or less is drawn on this thread alone, one band a run
        // (waking the band threads would cost more than drawing it).
        g_bandRows.clear();
        g_changedRows.clear();
        const std::vector<Detail::PixelRun>* canvasRows = lastWhole ? _canvases->ChangedRows() : nullptr;
        int drawn = height;
        bool onThisThread = false;
        if (canvasRows != nullptr && world.ChangedRows(g_changedRows, height))
        {
            g_changedRows.insert(g_changedRows.end(), canvasRows->begin(), canvasRows->end());
            const int changed = JoinFrameRows(g_changedRows);
            if (changed * 2 <= height)
            {
                drawn = changed;
                onThisThread = changed * 8 <= height;
                const int piece = onThisThread ? height : std::max(1, (changed + _bands - 1) / _bands);
                for (const Detail::PixelRun& run : g_changedRows)
                    for (int y = run.first; y < run.last; y += piece)
                        g_bandRows.push_back({y, std::min(run.last, y + piece)});
            }
        }
        if (drawn != 0)
        {
            const int bands = g_bandRows.empty() ? _bands : static_cast<int>(g_bandRows.size());
            if (onThisThread)
                for (int band = 0; band < bands; ++band)
                    DrawBand(this, band, 0);
            else
                _pool->Run(bands, &FrameRenderer::DrawBand, this);
            world.RowsDrawn();
        }
        _canvases->FrameDrawn(drawn);
    }
    else if (_options.path == FramePath::Reference)
    {
        RenderReferenceWorld();
        _canvases->Prepare(width, height);
        _canvases->DrawRowsPlain(_pixels.data(), 0, height);
    }
    else
        RenderSdlCanvases();
    _drawn = true;
    ++_frameCount;
}

void FrameRenderer::DrawBand(void* context, int band, int thread)
{
    auto& self = *static_cast<FrameRenderer*>(context);
    const int width = self._width;
    const int height = self._height;
    int y0 = static_cast<int>(static_cast<long long>(band) * height / self._bands);
    int y1 = static_cast<int>(static_cast<long long>(band + 1) * height / self._bands);
    if (!g_bandRows.empty())
    {
        y0 = g_bandRows[static_cast<std::size_t>(band)].first;
        y1 = g_bandRows[static_cast<std::size_t>(band)].last;
    }
    Detail::SpanScratch& scratch = self._scratch[static_cast<std::size_t>(thread)];
    std::uint32_t* pixels = self._pixels.data();
    auto rows = [&](int from, int to)
    {
        return std::span(pixels + static_cast<std::size_t>(from) * static_cast<std::size_t>(width),
                         static_cast<std::size_t>(to - from) * static_cast<std::size_t>(width));
    };

    const Detail::WorldCompositor& world = Detail::WorldCompositor::Instance();
    if (!world.HasPasses())
        std::ranges::fill(rows(y0, y1), OpaqueBlack);
    else
    {
        if (!world.FirstPassClears() && !world.RowsKept())
            std::ranges::fill(rows(y0, y1), 0u);
        // The world's rows go up from the bottom: frame row y is its row height − 1 − y.
        const Detail::WorldTarget target{pixels + static_cast<std::size_t>(height - 1) *
                                                      static_cast<std::size_t>(width),
                                         -static_cast<std::ptrdiff_t>(width), width, height};
        world.DrawRows(target, height - y1, height - y0, scratch);
        // The world over black.
        if (!world.Opaque())
            for (std::uint32_t& pixel : rows(y0, y1))
                pixel |= OpaqueBlack;
    }
    self._canvases->DrawRows(pixels, y0, y1, scratch);
}

void FrameRenderer::RenderReferenceWorld()
{
    const int width = _width;
    const int height = _height;
    if (!_reference)
        _reference = std::make_unique<Reference>();
    Reference& r = *_reference;
    if (_cameras.empty())
    {
        std::ranges::fill(_pixels, OpaqueBlack);
        return;
    }
    r.worldPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (const Camera* camera : _cameras)
        r.world.Compose(Detail::WorldView::Of(*camera, width, height), r.worldPixels);
    // The world over black, rows turned top first.
    for (int y = 0; y < height; ++y)
    {
        const std::uint8_t* from = r.worldPixels.data() + static_cast<std::size_t>(height - 1 - y) *
                                                              static_cast<std::size_t>(width) * 4;
        std::uint32_t* to = _pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x, from += 4)
            to[x] = OpaqueBlack | static_cast<std::uint32_t>(from[2]) << 16 |
                    static_cast<std::uint32_t>(from[1]) << 8 | from[0];
    }
}

void FrameRenderer::RenderSdlCanvases()
{
    const int width = _width;
    const int height = _height;
    RenderReferenceWorld();
    Reference& r = *_reference;
    if (r.surface == nullptr || r.surface->w != width || r.surface->h != height)
        r.MakeSurface(width, height);
    // The world as the surface's 0xAARRGGBB words, the canvases over it, and back.
    SDL_LockSurface(r.surface);
    for (int y = 0; y < height; ++y)
    {
        const std::uint32_t* from =
            _pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::uint32_t* to = r.Row(y);
        for (int x = 0; x < width; ++x)
            to[x] = OpaqueBlack | (from[x] & 0x0000FF00u) | (from[x] >> 16 & 0xFFu) | (from[x] & 0xFFu) << 16;
    }
    SDL_UnlockSurface(r.surface);
    r.canvases->Draw(height);
    SDL_RenderFlush(r.renderer);
    for (int y = 0; y < height; ++y)
    {
        const std::uint32_t* from = r.Row(y);
        std::uint32_t* to = _pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            to[x] = OpaqueBlack | (from[x] & 0x0000FF00u) | (from[x] >> 16 & 0xFFu) | (from[x] & 0xFFu) << 16;
    }
}

std::shared_ptr<Texture2D> FrameRenderer::CaptureFrame() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!_drawn)
        throw InvalidOperationException("No frame has been drawn yet");
    std::vector<Color32> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    for (int y = 0; y < _height; ++y)
    {
        const std::uint32_t* row =
            _pixels.data() + static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width);
        Color32* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        for (int x = 0; x < _width; ++x)
            out[x] = {static_cast<std::uint8_t>(row[x]), static_cast<std::uint8_t>(row[x] >> 8),
                      static_cast<std::uint8_t>(row[x] >> 16), 255};
    }
    auto texture = std::make_shared<Texture2D>(_width, _height, TextureFormat::RGBA32);
    texture->SetPixels32(pixels);
    return texture;
}

std::span<const std::uint32_t> FrameRenderer::FramePixels() const
{
    if (!_drawn)
        return {};
    return _pixels;
}

} // namespace Platform::Engine
