/*
 * Maps a sprite's texels to a view's pixels and finds, row by row, which pixels fall in a texel
 * rectangle. Place comes first: it fills the inverse map, the origin, the clipped pixel bounds and
 * the depth. RowSpan then only reads that placement and keeps no state, so several bands can query
 * one placement at once.
 */
#include "Platform/Engine/Rendering/Detail/WorldPlacement.h"

#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine::Detail
{

// After a false return the placement may be partly written, so its fields count only after true.
bool Place(const Sprite& sprite, const Transform& transform, const WorldView& view, Placement& placement)
{
    const Matrix4x4 m = view.worldToCamera * transform.LocalToWorldMatrix();
    const Rect rect = sprite.Rect();
    const Vector2 pivot = sprite.Pivot();
    const float ox = rect.x + pivot.x;
    const float oy = rect.y + pivot.y;
    // Target pixels per texel before the transform's scale: a view at 50 pixels per unit and a
    // sprite at 100 give 0.5.
    const float k = view.pixelsPerUnit / sprite.PixelsPerUnit();
    // pixel = A × texel + b
    const float a = k * m.m[0][0], b = k * m.m[0][1];
    const float c = k * m.m[1][0], d = k * m.m[1][1];
    // Makes the pivot land at the camera-space position, measured from the picture's middle. With
    // a = 1, b = 0, ox = 16, no translation and a width of 640, bx is 304, so texel 16 lands on
    // pixel 320.
    const float bx =
        view.pixelsPerUnit * m.m[0][3] - (a * ox + b * oy) + static_cast<float>(view.width) * 0.5f;
    const float by =
        view.pixelsPerUnit * m.m[1][3] - (c * ox + d * oy) + static_cast<float>(view.height) * 0.5f;
    const float determinant = a * d - b * c;
    // A NaN determinant would pass the size comparison, hence the separate finite test.
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12f)
        return false; // seen edge-on, or scaled to nothing
    placement.ia = d / determinant;
    placement.ib = -b / determinant;
    placement.ic = -c / determinant;
    placement.id = a / determinant;
    placement.bx = bx;
    placement.by = by;
    placement.depth = m.m[2][3];

    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    const float corners[4][2] = {
        {rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}};
    for (const auto& corner : corners)
    {
        const float px = a * corner[0] + b * corner[1] + bx;
        const float py = c * corner[0] + d * corner[1] + by;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return false;
    // Clamped as floats first, since converting an out-of-range float to int is undefined. Edges
    // 3.2 and 7.1 give 3 and 8; a sprite wholly to the left gives 0 and 0, an empty width and
    // false.
    const int x0 = static_cast<int>(std::clamp(std::floor(minX), 0.0f, static_cast<float>(view.width)));
    const int y0 = static_cast<int>(std::clamp(std::floor(minY), 0.0f, static_cast<float>(view.height)));
    const int x1 = static_cast<int>(std::clamp(std::ceil(maxX), 0.0f, static_cast<float>(view.width)));
    const int y1 = static_cast<int>(std::clamp(std::ceil(maxY), 0.0f, static_cast<float>(view.height)));
    placement.bounds = {x0, y0, x1 - x0, y1 - y0};
    return placement.bounds.width > 0 && placement.bounds.height > 0;
}

bool RowSpan(const Placement& p, float rx0, float ry0, float rx1, float ry1, int y, int& first, int& last,
             float& tx0, float& ty0)
{
    const RectInt& bounds = p.bounds;
    const float ia = p.ia, ic = p.ic;
    // Rows and columns are sampled at pixel centres, hence the halves.
    const float py = static_cast<float>(y) + 0.5f - p.by;
    tx0 = ia * (0.5f - p.bx) + p.ib * py; // tx = tx0 + ia × x
    ty0 = ic * (0.5f - p.bx) + p.id * py;
    float lo = static_cast<float>(bounds.x);
    float hi = static_cast<float>(bounds.XMax());
    auto limit = [&](float start, float slope, float min, float max)
    {
        if (slope == 0.0f)
        {
            // The texel coordinate is constant along the row, so it admits the whole row or none.
            // Later limits only narrow the span, so it stays empty.
            if (!(start >= min && start < max))
                hi = lo - 1;
            return;
        }
        float a = (min - start) / slope;
        float b = (max - start) / slope;
        // A negative slope, as in a mirrored sprite, yields the bounds in reverse.
        if (a > b)
            std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    limit(tx0, ia, rx0, rx1);
    limit(ty0, ic, ry0, ry1);
    if (!(hi >= lo))
        return false;
    // Widened by a pixel on each side because the solved ends carry rounding error; the loops
    // below trim it. For tx = x - 2.5 in [0, 4), the solved ends 2.5 and 6.5 widen to [1, 8) and
    // trim to [3, 7).
    first = std::max(bounds.x, static_cast<int>(std::floor(lo)) - 1);
    last = std::min(bounds.XMax(), static_cast<int>(std::ceil(hi)) + 1);
    auto inside = [&](int x)
    {
        const float fx = static_cast<float>(x);
        const float tx = tx0 + ia * fx;
        const float ty = ty0 + ic * fx;
        return tx >= rx0 && tx < rx1 && ty >= ry0 && ty < ry1;
    };
    while (first < last && !inside(first))
        ++first;
    while (last > first && !inside(last - 1))
        --last;
    return first < last;
}

} // namespace Platform::Engine::Detail
