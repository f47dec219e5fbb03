#pragma once

// The sprite world's half of the software path: draws what a camera sees (sprite renderers by
// sorting order, cut by the sprite masks that act on them) into premultiplied RGBA pixels, bottom
// row first. Masks need a test per pixel that the software renderer cannot do with its blend
// modes, so the whole world is composed here, on the CPU, and the frame renderer takes the result
// as the bottom of the frame. Its buffers are kept from call to call, so that a frame of the same
// world allocates nothing. Rendering room only; main thread.

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/RectInt.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Engine::Detail
{

// A camera's view as the compositor needs it.
struct WorldView
{
    Matrix4x4 worldToCamera;
    // Target pixels per world unit.
    float pixelsPerUnit = 1.0f;
    int width = 1;
    int height = 1;
    int cullingMask = ~0;
    bool clear = true;
    Color background;

    static WorldView Of(const Camera& camera, int width, int height);
};

class WorldCompositor
{
public:
    static WorldCompositor& Instance();

    // Draws the world as `view` sees it into `target` (width × height premultiplied pixels).
    void Compose(const WorldView& view, std::span<std::uint8_t> target);

private:
    // Where a sprite lands in the target: the affine map from target pixels back to texels and
    // the target pixels its rectangle may touch.
    struct Placement
    {
        float ia = 0, ib = 0, ic = 0, id = 0; // texel = inverse × (pixel − origin)
        float bx = 0, by = 0;                 // origin: where texel (0, 0) lands
        RectInt bounds;
        float depth = 0;
    };
    struct Coverage
    {
        const SpriteMask* mask = nullptr;
        RectInt bounds;
        std::vector<std::uint8_t> bits;
    };
    struct Entry
    {
        const SpriteRenderer* renderer;
        int order;
        float depth;
        std::uint64_t sequence;
        Placement placement;
    };

    static bool Place(const Sprite& sprite, const Transform& transform, const WorldView& view,
                      Placement& placement);
    void CoverMask(const SpriteMask& mask, const Placement& placement, Coverage& coverage);
    void Draw(const Entry& entry, const WorldView& view, std::span<std::uint8_t> target);

    std::vector<Coverage> _coverage;
    std::size_t _coverageUsed = 0;
    std::vector<Entry> _entries;
    std::vector<const Coverage*> _acting;
};

} // namespace Platform::Engine::Detail
