#pragma once

// Sampling along a row of target pixels, shared by the sprite world and the canvases: a picture
// (premultiplied texels, or one coverage byte per texel drawn in a colour) read point by point or
// bilinearly, clamped to a rectangle of texels so that neighbours in a sheet never bleed in.
//
// Coordinates are the sampler's fixed point: a texel coordinate t becomes (t + 0.5) × 65536, so
// that shifts floor it; a span starts at (u, v) and steps by (du, dv) per pixel. A span whose dv is
// 0 reads one texel row (two, bilinear); one that also steps a whole texel at a time reads them
// straight from memory. Any thread: it reads only what it is given.

#include "Platform/Engine/Forward.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::Engine::Detail
{

struct TexelSource
{
    // Premultiplied texels, or null for a coverage source; rows `stride` texels apart.
    const std::uint32_t* pixels = nullptr;
    // One coverage byte per texel, drawn in the tint, when `pixels` is null.
    const std::uint8_t* coverage = nullptr;
    int stride = 0;
    // The texels sampling may read: inclusive bounds.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool bilinear = false;
    // The rectangle itself, in texels (the sprite world's spans end where it ends).
    float rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;

    // A texture's rectangle of texels (in texels, bottom row first), or false for a texture that
    // is gone. Makes the texture's premultiplied copy when it is stale (main thread).
    bool Init(const Texture2D& texture, float rectX, float rectY, float rectWidth, float rectHeight);
    bool Init(const Sprite& sprite);

    bool Inside(float tx, float ty) const { return tx >= rx0 && tx < rx1 && ty >= ry0 && ty < ry1; }
    // One premultiplied sample at a fixed-point point (any rotation).
    std::uint32_t Sample(std::int32_t u, std::int32_t v) const;
    // The same for a coverage source: the coverage, 0 to 255.
    std::uint32_t SampleCoverage(std::int32_t u, std::int32_t v) const;
};

// Pixels [first, last) of a row.
struct PixelRun
{
    int first = 0;
    int last = 0;
};

// Sorts runs by their first pixel and joins those that overlap or touch: sorted and apart after.
void SortAndJoin(std::vector<PixelRun>& runs);

// What a band's thread keeps from span to span: room for a row of samples and for the runs of a
// row that masks leave visible.
struct SpanScratch
{
    std::vector<std::uint32_t> samples;
    std::vector<std::uint8_t> coverage;
    std::vector<PixelRun> runs;
    std::vector<PixelRun> visible;
};

// A texel coordinate in the fixed point, and a step along a row.
// (In the header: the fast path takes them once per row of every command.)
inline std::int32_t Fixed(float t)
{
    return static_cast<std::int32_t>((t + 0.5f) * 65536.0f);
}
inline std::int32_t Step(float slope)
{
    return static_cast<std::int32_t>(std::lround(slope * 65536.0f));
}

// Draws `count` pixels at `dst`: the samples of `source` from (u, v) by (du, dv), multiplied by
// the premultiplied `tint` (unless `plain`, white), over what is there.
void DrawSpan(std::uint32_t* dst, int count, const TexelSource& source, std::int32_t u, std::int32_t du,
              std::int32_t v, std::int32_t dv, std::uint32_t tint, bool plain, SpanScratch& scratch);
// The samples of one row of a picture (`source` with pixels, dv = 0) from u by du at v, as DrawSpan
// takes them: either texels straight from the picture or `out` (room for `count`) filled with them.
const std::uint32_t* SampleRow(std::uint32_t* out, int count, const TexelSource& source, std::int32_t u,
                               std::int32_t du, std::int32_t v);
// Draws `count` premultiplied samples at `dst`, multiplied by `tint` unless `plain`, over what is there.
void BlendSamples(std::uint32_t* dst, const std::uint32_t* samples, int count, std::uint32_t tint, bool plain);
// The same one pixel at a time, each sampled on its own with the scalar arithmetic: the reference
// DrawSpan must match. A source without pixels or coverage draws the tint itself.
void DrawSpanPlain(std::uint32_t* dst, int count, const TexelSource& source, std::int32_t u, std::int32_t du,
                   std::int32_t v, std::int32_t dv, std::uint32_t tint, bool plain);

} // namespace Platform::Engine::Detail
