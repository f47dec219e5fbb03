/*
 * Turns fixed-point texel coordinates into premultiplied pixels and blends them over rows of a
 * target. A TexelSource is set up first with its clamping bounds; DrawSpan then picks a route for
 * each span: coverage bytes go through DrawCoverageSpan, turned spans are sampled point by point,
 * level ones go through SampleRow, and picture samples end in BlendSamples. The shortcuts that
 * hand out pointers into the picture rest on giving the same values as Sample and SampleCoverage.
 * Working rows live in the caller's scratch buffers.
 */
#include "Platform/Engine/Rendering/Detail/SpanSampler.h"

#include "Platform/Engine/Rendering/Detail/PixelKernels.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine::Detail
{

// Compacts in place: joined is the index of the last run kept, and each following run either
// stretches it or is moved just behind it. Runs [8, 9), [1, 4), [4, 6) become [1, 6), [8, 9),
// since 4 touches the end of the first.
void SortAndJoin(std::vector<PixelRun>& runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const PixelRun& a, const PixelRun& b) { return a.first < b.first; });
    std::size_t joined = 0;
    for (std::size_t i = 1; i < runs.size(); ++i)
    {
        if (runs[i].first <= runs[joined].last)
            runs[joined].last = std::max(runs[joined].last, runs[i].last);
        else
            runs[++joined] = runs[i];
    }
    // An empty list needs its own case: joined + 1 would make one run out of none.
    runs.resize(runs.empty() ? 0 : joined + 1);
}

namespace
{

// The texel a point sample reads (before clamping).
int Nearest(std::int32_t t)
{
    // Gives the floor of the texel coordinate by taking back the half that Fixed added. At 3.2 the
    // value holds 3.7, so 3 - 1 + 1 = 3; at 3.7 it holds 4.2, so 4 - 1 + 0 = 3.
    return (t >> 16) - 1 + ((t >> 15) & 1);
}

std::uint32_t LerpByte(std::uint32_t a, std::uint32_t b, std::uint32_t w)
{
    // The 128 rounds to nearest. Weights are out of 256: 100 and 200 at weight 64 give 32128 >> 8
    // = 125.
    return (a * (256 - w) + b * w + 128) >> 8;
}

template <typename T> T* Room(std::vector<T>& buffer, int count)
{
    // The buffer only grows, so spans of similar length stop allocating. The pointer holds until
    // the buffer next grows.
    if (buffer.size() < static_cast<std::size_t>(count))
        buffer.resize(static_cast<std::size_t>(count));
    return buffer.data();
}

void DrawCoverageSpan(std::uint32_t* dst, int count, const TexelSource& s, std::int32_t u, std::int32_t du,
                      std::int32_t v, std::int32_t dv, std::uint32_t colour, SpanScratch& scratch)
{
    const std::uint8_t* coverage = nullptr;
    // Whole texels a texel apart along one row: the bytes as they lie.
    if (dv == 0 && du == 65536 && (!s.bilinear || ((u | v) & 0xFF00) == 0))
    {
        // In the bilinear case both weights are zero here, so the right and upper neighbours add
        // nothing and one texel is the whole sample.
        const int x = s.bilinear ? (u >> 16) - 1 : Nearest(u);
        const int y = s.bilinear ? (v >> 16) - 1 : Nearest(v);
        // Memory is read unclamped, so the whole span must lie within the bounds; otherwise the
        // loop below samples with clamping. With bounds 0 to 15 and x = 10, a count of 6 passes
        // and 7 does not.
        if (x >= s.x0 && x + count - 1 <= s.x1 && y >= s.y0 && y <= s.y1)
            coverage = s.coverage + static_cast<std::size_t>(y) * static_cast<std::size_t>(s.stride) +
                       static_cast<std::size_t>(x);
    }
    if (coverage == nullptr)
    {
        std::uint8_t* out = Room(scratch.coverage, count);
        for (int i = 0; i < count; ++i, u += du, v += dv)
            out[i] = static_cast<std::uint8_t>(s.SampleCoverage(u, v));
        coverage = out;
    }
    Kernels().overCoverage(dst, coverage, count, colour);
}

} // namespace

bool TexelSource::Init(const Texture2D& texture, float rectX, float rectY, float rectWidth, float rectHeight)
{
    if (texture.IsDestroyed())
        return false;
    // Only a pointer is kept, so the texture's pixels must stay in place while this source is in
    // use.
    pixels = texture.PremultipliedPixels().data();
    coverage = nullptr;
    stride = texture.Width();
    bilinear = texture.FilterMode() != FilterMode::Point;
    rx0 = rectX;
    ry0 = rectY;
    rx1 = rectX + rectWidth;
    ry1 = rectY + rectHeight;
    x0 = std::clamp(static_cast<int>(std::floor(rx0)), 0, texture.Width() - 1);
    y0 = std::clamp(static_cast<int>(std::floor(ry0)), 0, texture.Height() - 1);
    // The bound is inclusive, hence the 1 taken off: a rectangle from 2.5 to 5.5 reads texels 2 to
    // 5. The lower limit x0 leaves one texel even for an empty rectangle.
    x1 = std::clamp(static_cast<int>(std::ceil(rx1)) - 1, x0, texture.Width() - 1);
    y1 = std::clamp(static_cast<int>(std::ceil(ry1)) - 1, y0, texture.Height() - 1);
    return true;
}

bool TexelSource::Init(const Sprite& sprite)
{
    const Texture2D* texture = sprite.Texture().get();
    if (texture == nullptr)
        return false;
    const Rect rect = sprite.Rect();
    return Init(*texture, rect.x, rect.y, rect.width, rect.height);
}

std::uint32_t TexelSource::Sample(std::int32_t u, std::int32_t v) const
{
    auto at = [this](int x, int y)
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
                      static_cast<std::size_t>(x)];
    };
    if (!bilinear)
        return at(std::clamp(Nearest(u), x0, x1), std::clamp(Nearest(v), y0, y1));
    // Bilinear cells run from centre to centre. At 3.5, the centre of texel 3, the value holds
    // 4.0: ix = 3 with weight 0. At 4.0 it holds 4.5, and texels 3 and 4 share evenly.
    const int ix = (u >> 16) - 1;
    const int iy = (v >> 16) - 1;
    const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
    const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    // Each neighbour is clamped on its own, so at an edge both become the edge texel and nothing
    // outside mixes in.
    const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
    const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
    return LerpPixel(LerpPixel(at(xa, ya), at(xb, ya), fx), LerpPixel(at(xa, yb), at(xb, yb), fx), fy);
}

std::uint32_t TexelSource::SampleCoverage(std::int32_t u, std::int32_t v) const
{
    auto at = [this](int x, int y)
    {
        return static_cast<std::uint32_t>(
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
                     static_cast<std::size_t>(x)]);
    };
    if (!bilinear)
        return at(std::clamp(Nearest(u), x0, x1), std::clamp(Nearest(v), y0, y1));
    const int ix = (u >> 16) - 1;
    const int iy = (v >> 16) - 1;
    const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
    const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
    const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
    return LerpByte(LerpByte(at(xa, ya), at(xb, ya), fx), LerpByte(at(xa, yb), at(xb, yb), fx), fy);
}

void DrawSpanPlain(std::uint32_t* dst, int count, const TexelSource& source, std::int32_t u, std::int32_t du,
                   std::int32_t v, std::int32_t dv, std::uint32_t tint, bool plain)
{
    for (int i = 0; i < count; ++i, u += du, v += dv)
    {
        std::uint32_t pixel = tint;
        if (source.pixels != nullptr)
        {
            pixel = source.Sample(u, v);
            if (!plain)
                pixel = MultiplyPixel(pixel, tint);
        }
        else if (source.coverage != nullptr)
            pixel = ScalePixel(tint, source.SampleCoverage(u, v));
        dst[i] = OverPixel(pixel, dst[i]);
    }
}

const std::uint32_t* SampleRow(std::uint32_t* out, int count, const TexelSource& source, std::int32_t u,
                               std::int32_t du, std::int32_t v)
{
    auto row = [&source](int y)
    { return source.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(source.stride); };
    if (!source.bilinear)
    {
        // v is constant along the span, so the row is clamped once and only x is clamped per
        // pixel.
        const std::uint32_t* texels = row(std::clamp(Nearest(v), source.y0, source.y1));
        const int x = Nearest(u);
        if (du == 65536 && x >= source.x0 && x + count - 1 <= source.x1)
            return texels + x;
        for (int i = 0; i < count; ++i, u += du)
            out[i] = texels[std::clamp(Nearest(u), source.x0, source.x1)];
        return out;
    }
    const int iy = (v >> 16) - 1;
    const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    const std::uint32_t* below = row(std::clamp(iy, source.y0, source.y1));
    const int x = (u >> 16) - 1;
    if (du == 65536 && fy == 0 && (u & 0xFF00) == 0 && x >= source.x0 && x + count - 1 <= source.x1)
        return below + x; // on the texels' centres
    // At the top edge both row pointers are the same row, which matches the clamping in Sample.
    Kernels().bilinearRow(out, below, row(std::clamp(iy + 1, source.y0, source.y1)), count, u, du, source.x0,
                          source.x1, fy);
    return out;
}

void BlendSamples(std::uint32_t* dst, const std::uint32_t* samples, int count, std::uint32_t tint, bool plain)
{
    if (plain)
        Kernels().over(dst, samples, count);
    else
        Kernels().overTinted(dst, samples, count, tint);
}

void DrawSpan(std::uint32_t* dst, int count, const TexelSource& source, std::int32_t u, std::int32_t du,
              std::int32_t v, std::int32_t dv, std::uint32_t tint, bool plain, SpanScratch& scratch)
{
    if (count <= 0)
        return;
    if (source.pixels == nullptr)
    {
        DrawCoverageSpan(dst, count, source, u, du, v, dv, tint, scratch);
        return;
    }
    const std::uint32_t* samples = nullptr;
    if (dv != 0)
    {
        // u and v both move, so there is no single row to read from and each point is sampled on
        // its own.
        std::uint32_t* out = Room(scratch.samples, count);
        for (int i = 0; i < count; ++i, u += du, v += dv)
            out[i] = source.Sample(u, v);
        samples = out;
    }
    else
        samples = SampleRow(Room(scratch.samples, count), count, source, u, du, v);
    BlendSamples(dst, samples, count, tint, plain);
}

} // namespace Platform::Engine::Detail
