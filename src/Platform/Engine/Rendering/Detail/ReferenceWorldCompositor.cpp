/*
 * Draws the sprites of a view into a packed 32-bit pixel target, one pixel at a time, in passes
 * whose order matters. Compose clears the target if the view asks for it, turns the masks in view
 * into byte maps, then gathers the visible renderers, sorts them and hands them one by one to
 * Draw. Masks and sprites are both walked row by row: RowSpan gives the pixels to visit, and
 * Texels turns stepped fixed-point coordinates into premultiplied colour or bare alpha. The
 * coverage, entry and acting-mask lists are members refilled on each call, so Draw relies on the
 * earlier passes having run for the same view.
 */
#include "Platform/Engine/Rendering/Detail/ReferenceWorldCompositor.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"
#include "Platform/Engine/Rendering/Detail/SpanSampler.h"
#include "Platform/Engine/Rendering/Detail/WorldPlacement.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"
#include "Platform/Engine/Sprites/SpriteMask.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform::Engine::Detail
{

namespace
{

// The texels a sprite reads: its rectangle of its texture, sampled point by point or bilinearly
// (clamped to the rectangle, so that neighbours in a sheet never bleed in). Sampling works in
// fixed point: a texel coordinate t becomes (t + 0.5) × 65536, which is never negative inside
// the rectangle, so that shifts floor it.
struct Texels
{
    // Borrowed from the texture; Init sets it for each mask or sprite drawn.
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int step = 4;
    bool bilinear = true;
    bool opaque = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;       // inclusive texel bounds
    // May be fractional: these edges decide which pixels are drawn, while the integer bounds above
    // decide which texels may be read.
    float rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0; // the rectangle, in texels

    // Must succeed before any sampling; on false (no texture, or a destroyed one) the pixel
    // pointer stays null.
    bool Init(const Sprite& sprite)
    {
        const Texture2D* texture = sprite.Texture().get();
        if (texture == nullptr || texture->IsDestroyed())
            return false;
        pixels = texture->PixelData().data();
        width = texture->Width();
        step = BytesPerPixel(texture->Format());
        opaque = texture->Format() == TextureFormat::RGB24;
        bilinear = texture->FilterMode() != FilterMode::Point;
        const Rect rect = sprite.Rect();
        rx0 = rect.x;
        ry0 = rect.y;
        rx1 = rect.XMax();
        ry1 = rect.YMax();
        // A partly covered texel counts as inside: a rectangle from 2.5 to 5.5 gives x0 = 2 and x1
        // = ceil(5.5) - 1 = 5, and one from 16 to 32 gives 16 and 31. The upper bound is clamped
        // from x0 up, so an empty rectangle still leaves one texel to read.
        x0 = std::clamp(static_cast<int>(std::floor(rx0)), 0, texture->Width() - 1);
        y0 = std::clamp(static_cast<int>(std::floor(ry0)), 0, texture->Height() - 1);
        x1 = std::clamp(static_cast<int>(std::ceil(rx1)) - 1, x0, texture->Width() - 1);
        y1 = std::clamp(static_cast<int>(std::ceil(ry1)) - 1, y0, texture->Height() - 1);
        return true;
    }

    bool Inside(float tx, float ty) const { return tx >= rx0 && tx < rx1 && ty >= ry0 && ty < ry1; }

    // Rows are packed without padding, and nothing is checked here: callers clamp x and y first.
    const std::uint8_t* At(int x, int y) const
    {
        return pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                            static_cast<size_t>(step);
    }

    std::uint32_t Alpha(const std::uint8_t* p) const { return opaque ? 255u : p[3]; }

    // One texel, premultiplied.
    std::uint32_t Texel(int x, int y) const
    {
        const std::uint8_t* p = At(x, y);
        // Three-byte texels are put together byte by byte, since a four-byte load would take the
        // next texel's red for alpha and run past the end of the data at the last texel.
        if (opaque)
            return 0xFF000000u | static_cast<std::uint32_t>(p[2]) << 16 |
                   static_cast<std::uint32_t>(p[1]) << 8 | p[0];
        // Premultiplying before any filtering keeps the hidden colour of transparent texels out of
        // the blend.
        return PremultiplyPixel(LoadPixel(p));
    }

    // The premultiplied colour at a sample point.
    std::uint32_t Sample(std::int32_t u, std::int32_t v) const
    {
        // The half added to the coordinate is taken off again by looking at bit 15, which gives
        // floor(t). For t = 2.25, u is 2.75 × 65536, so 2 - 1 + 1 = 2; for t = 2.75, u is 3.25 ×
        // 65536, so 3 - 1 + 0 = 2.
        if (!bilinear)
            return Texel(std::clamp((u >> 16) - 1 + ((u >> 15) & 1), x0, x1),
                         std::clamp((v >> 16) - 1 + ((v >> 15) & 1), y0, y1));
        // Texel centres lie at half coordinates, so the whole part less one is the texel on the
        // left and the next eight bits are the weight of the one on the right. For t = 2.75, u is
        // 3.25 × 65536: ix = 2 and fx = 64, a quarter of the way from texel 2 to texel 3. At the
        // rectangle's edge ix can fall one outside, hence the clamps.
        const int ix = (u >> 16) - 1;
        const int iy = (v >> 16) - 1;
        const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
        const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
        const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
        const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
        if ((fx | fy) == 0)
            return Texel(xa, ya); // on a texel's centre
        // Across first, then up. Each step rounds to bytes, so SampleInRows has to blend in the
        // same order to give identical pixels.
        const std::uint32_t bottom = LerpPixel(Texel(xa, ya), Texel(xb, ya), fx);
        const std::uint32_t top = LerpPixel(Texel(xa, yb), Texel(xb, yb), fx);
        return LerpPixel(bottom, top, fy);
    }

    // The same along a row of the texture: `v` is the same for the whole row of pixels (an
    // unrotated sprite), so its two texel rows are found once.
    struct Rows
    {
        const std::uint8_t* a = nullptr; // the texel row below the sample point
        const std::uint8_t* b = nullptr; // the one above
        // The weight of row b in 256ths; 0 for point sampling, where both rows are the same.
        std::uint32_t fy = 0;
    };
    // The rows start at the texture's column 0, not at the rectangle's, so that TexelIn can take
    // the same x as Texel.
    Rows RowsAt(std::int32_t v) const
    {
        if (!bilinear)
        {
            const int y = std::clamp((v >> 16) - 1 + ((v >> 15) & 1), y0, y1);
            return {At(0, y), At(0, y), 0};
        }
        const int iy = (v >> 16) - 1;
        return {At(0, std::clamp(iy, y0, y1)), At(0, std::clamp(iy + 1, y0, y1)),
                static_cast<std::uint32_t>(v >> 8) & 0xFF};
    }
    std::uint32_t TexelIn(const std::uint8_t* row, int x) const
    {
        const std::uint8_t* p = row + static_cast<size_t>(x) * static_cast<size_t>(step);
        if (opaque)
            return 0xFF000000u | static_cast<std::uint32_t>(p[2]) << 16 |
                   static_cast<std::uint32_t>(p[1]) << 8 | p[0];
        return PremultiplyPixel(LoadPixel(p));
    }
    // Gives what Sample gives for the v that made `rows`. Blends of weight 0 are skipped, which
    // changes nothing: LerpPixel with w = 0 returns its first pixel exactly, as (256a + 128) >> 8
    // is a.
    std::uint32_t SampleInRows(std::int32_t u, const Rows& rows) const
    {
        if (!bilinear)
            return TexelIn(rows.a, std::clamp((u >> 16) - 1 + ((u >> 15) & 1), x0, x1));
        const int ix = (u >> 16) - 1;
        const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
        const int xa = std::clamp(ix, x0, x1);
        if (fx == 0)
        {
            const std::uint32_t bottom = TexelIn(rows.a, xa);
            return rows.fy == 0 ? bottom : LerpPixel(bottom, TexelIn(rows.b, xa), rows.fy);
        }
        const int xb = std::clamp(ix + 1, x0, x1);
        const std::uint32_t bottom = LerpPixel(TexelIn(rows.a, xa), TexelIn(rows.a, xb), fx);
        return rows.fy == 0
                   ? bottom
                   : LerpPixel(bottom, LerpPixel(TexelIn(rows.b, xa), TexelIn(rows.b, xb), fx), rows.fy);
    }

    // The alpha alone (masks), in 65536ths of 0 to 255.
    std::uint32_t SampleAlpha(std::int32_t u, std::int32_t v) const
    {
        if (opaque)
            return 255u << 16;
        if (!bilinear)
            return Alpha(At(std::clamp((u >> 16) - 1 + ((u >> 15) & 1), x0, x1),
                            std::clamp((v >> 16) - 1 + ((v >> 15) & 1), y0, y1)))
                   << 16;
        const int ix = (u >> 16) - 1;
        const int iy = (v >> 16) - 1;
        const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
        const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
        const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
        const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
        // The four weights add up to 65536, so the result is at most 255 × 65536 and fits 32 bits.
        // It is left unrounded so that the cutoff is compared at full precision.
        return (256 - fx) * (256 - fy) * At(xa, ya)[3] + fx * (256 - fy) * At(xb, ya)[3] +
               (256 - fx) * fy * At(xa, yb)[3] + fx * fy * At(xb, yb)[3];
    }
};

std::uint32_t ToByte(float value)
{
    // Rounds to nearest by adding a half before truncating: 127.5 becomes 128. The clamp comes
    // after the addition, so 255 stays 255.
    return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// A premultiplied pixel under a premultiplied tint, channel by channel.
std::uint32_t Tinted(std::uint32_t pixel, const std::uint32_t tint[4])
{
    std::uint32_t out = 0;
    // Both factors have channels no greater than their alpha, and the rounding keeps that order,
    // so the product is still a valid source for OverPixel. For example 200 under 128 gives 100.
    for (int c = 0; c < 4; ++c)
        out |= MulDiv255((pixel >> (8 * c)) & 0xFF, tint[c]) << (8 * c);
    return out;
}

} // namespace

// Fills one byte per pixel of the placement's bounds, 1 where the mask covers. The mask must have
// a sprite, which Compose checks.
void ReferenceWorldCompositor::CoverMask(const SpriteMask& mask, const Placement& placement,
                                         Coverage& coverage)
{
    coverage.mask = &mask;
    coverage.bounds = placement.bounds;
    // Entries are reused, so the bytes of an earlier mask must be cleared. If the texture is then
    // missing, the mask stays in the list and covers nothing.
    coverage.bits.assign(
        static_cast<size_t>(placement.bounds.width) * static_cast<size_t>(placement.bounds.height), 0);
    Texels texels;
    if (!texels.Init(*mask.Sprite()))
        return;
    // Covered where the alpha (in the sampler's 65536ths) exceeds the cutoff: an inverted mask
    // covers the rest of its rectangle.
    const auto threshold = static_cast<std::uint32_t>(std::llround(mask.AlphaCutoff() * 255.0 * 65536.0));
    // The value written where the alpha passes the cutoff; the other pixels of the span get its
    // opposite.
    const std::uint8_t shape = mask.Inverted() ? 0 : 1;
    const Placement& p = placement;
    const RectInt& bounds = p.bounds;
    for (int y = bounds.y; y < bounds.YMax(); ++y)
    {
        int first = 0, last = 0;
        float tx0 = 0, ty0 = 0;
        // Pixels outside the span keep 0 even for an inverted mask, so the corners of the bounds
        // around a rotated sprite are not covered.
        if (!RowSpan(p, texels.rx0, texels.ry0, texels.rx1, texels.ry1, y, first, last, tx0, ty0))
            continue;
        // Shifted back by bounds.x so that the row is indexed with the view's x: with bounds.x =
        // 10, row[10] is its first byte.
        std::uint8_t* row = coverage.bits.data() +
                            static_cast<size_t>(y - bounds.y) * static_cast<size_t>(bounds.width) -
                            static_cast<size_t>(bounds.x);
        // Coordinates are worked out afresh for each row and then stepped as integers, so rounding
        // in the step builds up along one row at most.
        std::int32_t u = Fixed(tx0 + p.ia * static_cast<float>(first));
        std::int32_t v = Fixed(ty0 + p.ic * static_cast<float>(first));
        const std::int32_t du = Step(p.ia), dv = Step(p.ic);
        // The comparison is strict. A cutoff of 0.5 gives a threshold of 8355840: alpha 127
        // (8323072) fails and 128 (8388608) passes. A cutoff of 0 still leaves out fully
        // transparent texels, and a cutoff of 1 lets nothing pass.
        for (int x = first; x < last; ++x, u += du, v += dv)
            row[x] = texels.SampleAlpha(u, v) > threshold ? shape : static_cast<std::uint8_t>(1 - shape);
    }
}

// Without `clear`, the sprites are drawn over what the target already holds, which must then be
// premultiplied too.
void ReferenceWorldCompositor::Compose(const WorldView& view, std::span<std::uint8_t> target)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(target.size() == static_cast<size_t>(view.width) * static_cast<size_t>(view.height) * 4,
                    "the compositor's target has the view's size");
    if (view.clear)
    {
        // The background is premultiplied like everything else in the target, so a clear colour
        // with alpha 0 becomes all zeros whatever its red, green and blue.
        const Color c = view.background;
        const float alpha = std::clamp(c.a, 0.0f, 1.0f);
        const std::uint8_t pixel[4] = {
            static_cast<std::uint8_t>(ToByte(std::clamp(c.r, 0.0f, 1.0f) * alpha * 255.0f)),
            static_cast<std::uint8_t>(ToByte(std::clamp(c.g, 0.0f, 1.0f) * alpha * 255.0f)),
            static_cast<std::uint8_t>(ToByte(std::clamp(c.b, 0.0f, 1.0f) * alpha * 255.0f)),
            static_cast<std::uint8_t>(ToByte(alpha * 255.0f))};
        // Four equal bytes, as for opaque white or full transparency, can be filled bytewise.
        if (pixel[0] == pixel[1] && pixel[1] == pixel[2] && pixel[2] == pixel[3])
            std::memset(target.data(), pixel[0], target.size());
        else
            for (size_t i = 0; i < target.size(); i += 4)
                std::memcpy(target.data() + i, pixel, 4);
    }

    // The masks this view sees, covered once each.
    _coverageUsed = 0;
    for (const SpriteMask* mask : SpriteWorld::Masks())
    {
        if (!mask->Sprite() || !LayerMask::Contains(view.cullingMask, mask->GetGameObject().Layer()))
            continue;
        Placement placement;
        if (!Place(*mask->Sprite(), mask->GetTransform(), view, placement))
            continue;
        // Entries from earlier calls are taken again before the list grows; those at or past
        // _coverageUsed are stale and must not be read.
        if (_coverageUsed == _coverage.size())
            _coverage.emplace_back();
        CoverMask(*mask, placement, _coverage[_coverageUsed++]);
    }

    // The renderers it sees, back to front.
    _entries.clear();
    for (const SpriteRenderer* renderer : SpriteWorld::Renderers())
    {
        if (!renderer->Sprite() || !LayerMask::Contains(view.cullingMask, renderer->GetGameObject().Layer()))
            continue;
        const Texture2D* texture = renderer->Sprite()->Texture().get();
        if (texture == nullptr || texture->IsDestroyed())
            continue;
        Entry entry{renderer, renderer->SortingOrder(), 0.0f, renderer->EnableSequence(), {}};
        if (!Place(*renderer->Sprite(), renderer->GetTransform(), view, entry.placement))
            continue;
        entry.depth = entry.placement.depth;
        _entries.push_back(entry);
    }
    // Lower sorting order first, then greater depth, then lower enable sequence. The sequence is
    // needed because std::sort does not keep the order of equal elements, and sprites at the same
    // depth could otherwise swap places.
    std::sort(_entries.begin(), _entries.end(),
              [](const Entry& x, const Entry& y)
              {
                  if (x.order != y.order)
                      return x.order < y.order;
                  if (x.depth != y.depth)
                      return x.depth > y.depth;
                  return x.sequence < y.sequence;
              });
    for (const Entry& entry : _entries)
        Draw(entry, view, target);
}

void ReferenceWorldCompositor::Draw(const Entry& entry, const WorldView& view, std::span<std::uint8_t> target)
{
    const SpriteRenderer& renderer = *entry.renderer;
    Texels texels;
    if (!texels.Init(*renderer.Sprite()))
        return;

    const SpriteMaskInteraction interaction = renderer.MaskInteraction();
    _acting.clear();
    if (interaction != SpriteMaskInteraction::None)
    {
        // Pointers into _coverage can be kept here because the mask pass is over and the list no
        // longer grows. Masks are chosen by the renderer's sorting order.
        for (size_t i = 0; i < _coverageUsed; ++i)
            if (_coverage[i].mask->ActsOn(entry.order))
                _acting.push_back(&_coverage[i]);
        // Inside no mask, nothing shows.
        if (interaction == SpriteMaskInteraction::VisibleInsideMask && _acting.empty())
            return;
    }
    // A renderer visible outside masks with none acting on it is drawn as if it had no
    // interaction.
    const bool masked = !_acting.empty();
    const bool showInside = interaction == SpriteMaskInteraction::VisibleInsideMask;

    // The colour as premultiplied bytes; white draws the texels as they are.
    const Color color = renderer.Color();
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const std::uint32_t tint[4] = {ToByte(std::clamp(color.r, 0.0f, 1.0f) * alpha * 255.0f),
                                   ToByte(std::clamp(color.g, 0.0f, 1.0f) * alpha * 255.0f),
                                   ToByte(std::clamp(color.b, 0.0f, 1.0f) * alpha * 255.0f),
                                   ToByte(alpha * 255.0f)};
    // No tint channel exceeds the tint's alpha, so here all four are 0 and nothing would change.
    if (tint[3] == 0)
        return;
    // Skipping the tint is exact, since MulDiv255(x, 255) is x.
    const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;

    const Placement& p = entry.placement;
    const RectInt& bounds = p.bounds;
    // An unrotated sprite reads one texture row (or two, filtered) per row of pixels.
    const bool axisAligned = p.ic == 0.0f;
    // Along a row v grows by p.ic for each pixel, so with p.ic at 0 the pair of texel rows found
    // at the row's start serves all of it.
    for (int y = bounds.y; y < bounds.YMax(); ++y)
    {
        int first = 0, last = 0;
        float tx0 = 0, ty0 = 0;
        if (!RowSpan(p, texels.rx0, texels.ry0, texels.rx1, texels.ry1, y, first, last, tx0, ty0))
            continue;
        // The acting masks' rows through this row.
        const std::uint8_t* rows[16];
        int rowFirst[16];
        int rowLast[16];
        int rowCount = 0;
        if (masked)
            for (const Coverage* coverage : _acting)
            {
                const RectInt& b = coverage->bounds;
                if (y < b.y || y >= b.YMax() || rowCount == 16)
                    continue;
                rows[rowCount] = coverage->bits.data() +
                                 static_cast<size_t>(y - b.y) * static_cast<size_t>(b.width) -
                                 static_cast<size_t>(b.x);
                rowFirst[rowCount] = b.x;
                rowLast[rowCount] = b.XMax();
                ++rowCount;
            }
        // With no mask on this row, a sprite shown inside masks has nothing to draw, while one
        // shown outside them is drawn whole.
        if (masked && showInside && rowCount == 0)
            continue;

        std::uint8_t* out =
            target.data() +
            (static_cast<size_t>(y) * static_cast<size_t>(view.width) + static_cast<size_t>(first)) * 4;
        std::int32_t u = Fixed(tx0 + p.ia * static_cast<float>(first));
        std::int32_t v = Fixed(ty0 + p.ic * static_cast<float>(first));
        const std::int32_t du = Step(p.ia), dv = Step(p.ic);
        const Texels::Rows textureRows = axisAligned ? texels.RowsAt(v) : Texels::Rows{};
        // The target pointer and both coordinates advance in the loop header, so that pixels
        // skipped by `continue` still move them on.
        for (int x = first; x < last; ++x, out += 4, u += du, v += dv)
        {
            if (masked)
            {
                bool covered = false;
                // The acting masks add up: being covered by one is enough, and the search stops
                // there. The range test comes first because each mask's row holds bytes for its
                // own bounds alone.
                for (int i = 0; i < rowCount && !covered; ++i)
                    covered = x >= rowFirst[i] && x < rowLast[i] && rows[i][x] != 0;
                if (covered != showInside)
                    continue;
            }
            std::uint32_t sample = axisAligned ? texels.SampleInRows(u, textureRows) : texels.Sample(u, v);
            // A premultiplied zero leaves the destination as it is, tinted or not.
            if (sample == 0)
                continue;
            if (!plain)
                sample = Tinted(sample, tint);
            StorePixel(out, OverPixel(sample, LoadPixel(out)));
        }
    }
}

} // namespace Platform::Engine::Detail
