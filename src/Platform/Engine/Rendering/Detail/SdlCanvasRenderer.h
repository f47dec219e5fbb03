#pragma once

// The canvases drawn by SDL's software renderer, kept as the reference the blitter
// (CanvasRenderer) is compared against and measured by: the canvas layers (back to front) into an
// SDL surface, images as textured triangles, raw images, labels from rendered runs, each cut by
// the rect masks and scroll viewports above it and faded by the canvas groups above it, with
// straight alpha. It keeps the SDL textures it made (one per picture, re-made when the picture's
// pixels change; the rendered runs of each label while the label stays the same) and drops those
// not drawn for a while. Tests and the frame benchmark's reference path use it; nothing else
// does. Rendering room only; main thread.

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Detail/CanvasMesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Platform::Engine::Detail
{

class SdlCanvasRenderer
{
public:
    // Draws with `renderer`, which outlives this.
    explicit SdlCanvasRenderer(SDL_Renderer* renderer);
    ~SdlCanvasRenderer();
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    // Draws every canvas layer onto a target `height` pixels high.
    void Draw(int height);

private:
    // A screen rectangle in the target's pixels (y down), or none: nothing cut.
    struct Clip
    {
        bool active = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        Clip Intersect(const Clip& other) const;
        bool Empty() const { return active && (x1 <= x0 || y1 <= y0); }
    };
    struct TextureEntry
    {
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t usedFrame = 0;
    };
    struct LabelPiece
    {
        SDL_Texture* texture = nullptr; // the rendered text; null for an inline sprite
        std::size_t run = 0;
        // In the label's rectangle, canvas units from its top-left corner, y down.
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct LabelEntry
    {
        Ref<Label> label;
        std::uint64_t revision = 0;
        float width = 0, height = 0, pixelScale = 0;
        std::uint64_t usedFrame = 0;
        std::vector<LabelPiece> pieces;
    };

    void DrawLayer(const Canvas& canvas);
    void Visit(const GameObject& object, Clip clip, float alpha);
    void DrawGraphic(const Graphic& graphic, const Clip& clip, float alpha);
    void DrawImage(const Image& image, const Clip& clip, float alpha);
    void DrawRawImage(const RawImage& image, const Clip& clip, float alpha);
    void DrawLabel(const Label& label, Clip clip, float alpha);
    LabelEntry& Rendered(const Label& label, float pixelScale);
    void DrawMesh(SDL_Texture* texture, const Matrix4x4& toWorld, const Color& color, const Clip& clip);
    Clip ScreenRect(const RectTransform& rect) const;
    SDL_Texture* TextureOf(const Texture2D& texture);
    void Sweep();
    static void DestroyPieces(LabelEntry& entry);

    SDL_Renderer* _renderer;
    int _height = 0;
    std::uint64_t _frame = 0;
    std::unordered_map<const Texture2D*, TextureEntry> _textures;
    std::unordered_map<const Label*, LabelEntry> _labels;
    // Buffers kept from frame to frame.
    CanvasMesh _mesh;
    std::vector<SDL_Vertex> _vertices;
    std::vector<std::uint32_t> _upload;
    std::vector<const Canvas*> _layers;
    std::vector<const RectTransform*> _views;
};

} // namespace Platform::Engine::Detail
