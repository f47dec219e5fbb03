#pragma once

#include "Platform/Engine/Forward.h"

#include <memory>

namespace Drapo::PresentationLayer
{

// Pictures composed pixel by pixel for sharing. Each routine returns a new readable RGBA32
// texture that the caller owns and destroys; the inputs are only read (they must be readable).
//
// A front pixel F over the destination pixel B under it gives B + (F − B) · t in all four
// channels, alpha included, t being F's alpha clamped to [0, 1]: a transparent front leaves the
// picture as it is, an opaque one replaces the pixel. Destination coordinates are computed in
// floating point and cut toward zero. Every front pixel is blended in column order, so where
// several fall on one destination pixel they are blended one after another.
class ScreenshotUtils
{
public:
    // `bg`'s texture resampled to its sprite rectangle's size times `backScale`, with `front`'s
    // texture centred on it and moved down by 5 % of its own height. Past the picture's edges the
    // front falls on the nearest edge pixel. `uniform` has no effect.
    static std::shared_ptr<Platform::Engine::Texture2D> CombineUIScreenshot(const Platform::Engine::Sprite& bg,
                                                                           const Platform::Engine::Sprite& front,
                                                                           float backScale, bool uniform);
    // A copy of `bg` with `front` placed at a fractional offset of `bg`'s size from its
    // bottom-left corner, each front pixel `frontScale` destination pixels from the next. Past
    // the picture's edges the front wraps around to the opposite edge.
    static std::shared_ptr<Platform::Engine::Texture2D> CombineUIScreenshot(const Platform::Engine::Texture2D& bg,
                                                                           const Platform::Engine::Texture2D& front,
                                                                           float frontScale, float frontXOffset,
                                                                           float frontYOffset);
};

} // namespace Drapo::PresentationLayer
