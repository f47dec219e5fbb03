#pragma once

// Where a sprite of the world lands in a camera's picture, shared by the compositors: the affine
// map from target pixels back to texels, the target pixels its rectangle may touch, and the pixels
// of a row whose centres fall inside it. Rendering room only; main thread (placing), any thread
// (rows).

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/RectInt.h"

namespace Platform::Engine::Detail
{

struct WorldView;

struct Placement
{
    float ia = 0, ib = 0, ic = 0, id = 0; // texel = inverse × (pixel − origin)
    float bx = 0, by = 0;                 // origin: where texel (0, 0) lands
    RectInt bounds;
    float depth = 0;

    bool operator==(const Placement&) const = default;
};

// Places `sprite` by `transform` in `view`; false where it is seen edge-on, scaled to nothing or
// entirely outside the picture.
bool Place(const Sprite& sprite, const Transform& transform, const WorldView& view, Placement& placement);

// The pixels of row `y` whose centres map inside the texel rectangle [rx0, rx1) × [ry0, ry1):
// [first, last), with the texel point of pixel x at (tx0 + ia·x, ty0 + ic·x). The texel
// coordinates along a row are linear in x, so the span is solved for, then its ends are checked
// with the exact test the pixels use.
bool RowSpan(const Placement& p, float rx0, float ry0, float rx1, float ry1, int y, int& first, int& last,
             float& tx0, float& ty0);

} // namespace Platform::Engine::Detail
