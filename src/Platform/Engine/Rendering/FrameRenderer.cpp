#include "Platform/Engine/Rendering/FrameRenderer.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Detail/CanvasRenderer.h"
#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"
#include "Platform/Engine/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <vector>

namespace Platform::Engine
{

namespace
{

FrameRenderer* g_current = nullptr;

} // namespace

// The SDL side: the frame's surface, the software renderer drawing into it, and the buffers kept
// from frame to frame.
struct FrameRenderer::Surface
{
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Detail::CanvasRenderer> canvases;
    std::vector<std::uint8_t> world;
    std::vector<const Camera*> cameras;
    bool drawn = false;

    Surface(int width, int height)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr)
            throw IOException(std::string("The frame's surface could not be made: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr)
        {
            SDL_FreeSurface(surface);
            throw IOException(std::string("The software renderer could not start: ") + SDL_GetError());
        }
        canvases = std::make_unique<Detail::CanvasRenderer>(renderer);
        PLATFORM_ASSERT(surface->pitch == width * 4, "a 32-bit surface's rows are packed");
    }

    ~Surface()
    {
        canvases.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    std::uint32_t* Row(int y) const
    {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                static_cast<std::size_t>(y) *
                                                    static_cast<std::size_t>(surface->pitch));
    }
};

FrameRenderer::FrameRenderer(Engine& engine)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(g_current == nullptr, "only one frame renderer may draw at a time");
    _surface = std::make_unique<Surface>(Screen::Width(), Screen::Height());
    g_current = this;
    // The hook is disposed with this renderer, which does not outlive the engine.
    _hook = engine.AddFrameHook(FramePhase::Draw, [this] { Render(); });
}

FrameRenderer::~FrameRenderer()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _hook.Dispose();
    _surface.reset();
    g_current = nullptr;
}

FrameRenderer* FrameRenderer::Current() noexcept
{
    return g_current;
}

int FrameRenderer::Width() const
{
    return _surface->Width();
}

int FrameRenderer::Height() const
{
    return _surface->Height();
}

void FrameRenderer::Render()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (_surface->Width() != width || _surface->Height() != height)
        _surface = std::make_unique<Surface>(width, height);
    Surface& s = *_surface;

    // The screen's cameras, by depth (equal depths in the order they were enabled).
    s.cameras.clear();
    for (const Camera* camera : Detail::SpriteWorld::Cameras())
        if (!camera->TargetTexture())
            s.cameras.push_back(camera);
    for (std::size_t i = 1; i < s.cameras.size(); ++i)
        for (std::size_t j = i; j > 0; --j)
        {
            const Camera* a = s.cameras[j - 1];
            const Camera* b = s.cameras[j];
            if (a->Depth() < b->Depth() ||
                (a->Depth() == b->Depth() && a->EnableSequence() <= b->EnableSequence()))
                break;
            std::swap(s.cameras[j - 1], s.cameras[j]);
        }

    if (s.cameras.empty())
        SDL_FillRect(s.surface, nullptr, 0xFF000000u);
    else
    {
        s.world.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        for (const Camera* camera : s.cameras)
            Detail::WorldCompositor::Instance().Compose(Detail::WorldView::Of(*camera, width, height),
                                                        s.world);
        // The world over black, rows turned top first.
        SDL_LockSurface(s.surface);
        for (int y = 0; y < height; ++y)
        {
            const std::uint8_t* from = s.world.data() + static_cast<std::size_t>(height - 1 - y) *
                                                            static_cast<std::size_t>(width) * 4;
            std::uint32_t* to = s.Row(y);
            for (int x = 0; x < width; ++x, from += 4)
                to[x] = 0xFF000000u | static_cast<std::uint32_t>(from[0]) << 16 |
                        static_cast<std::uint32_t>(from[1]) << 8 | from[2];
        }
        SDL_UnlockSurface(s.surface);
    }
    s.canvases->Draw(height);
    SDL_RenderFlush(s.renderer);
    s.drawn = true;
    ++_frameCount;
}

std::shared_ptr<Texture2D> FrameRenderer::CaptureFrame() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!_surface->drawn)
        throw InvalidOperationException("No frame has been drawn yet");
    const int width = _surface->Width();
    const int height = _surface->Height();
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        const std::uint32_t* row = _surface->Row(height - 1 - y);
        Color32* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            out[x] = {static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
                      static_cast<std::uint8_t>(row[x]), 255};
    }
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    texture->SetPixels32(pixels);
    return texture;
}

std::span<const std::uint32_t> FrameRenderer::FramePixels() const
{
    if (!_surface->drawn)
        return {};
    // The surface's rows are packed (a 32-bit surface's pitch is its width in words).
    return {static_cast<const std::uint32_t*>(_surface->surface->pixels),
            static_cast<std::size_t>(_surface->Width()) * static_cast<std::size_t>(_surface->Height())};
}

} // namespace Platform::Engine
