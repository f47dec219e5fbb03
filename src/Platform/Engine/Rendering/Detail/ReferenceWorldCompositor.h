#pragma once

// The sprite world composed the plain way, kept as the reference that the fast compositor
// (WorldCompositor) must match pixel for pixel: every texel is fetched, premultiplied and
// blended one at a time, and every mask's coverage is found again for every composition. Tests
// and the frame benchmark's reference path use it; nothing else does. Rendering room only; main
// thread.

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/RectInt.h"
#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"
#include "Platform/Engine/Rendering/Detail/WorldPlacement.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Engine::Detail
{

class ReferenceWorldCompositor
{
public:
    // Draws the world as `view` sees it into `target` (width × height premultiplied pixels).
    void Compose(const WorldView& view, std::span<std::uint8_t> target);

private:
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

    void CoverMask(const SpriteMask& mask, const Placement& placement, Coverage& coverage);
    void Draw(const Entry& entry, const WorldView& view, std::span<std::uint8_t> target);

    std::vector<Coverage> _coverage;
    std::size_t _coverageUsed = 0;
    std::vector<Entry> _entries;
    std::vector<const Coverage*> _acting;
};

} // namespace Platform::Engine::Detail
