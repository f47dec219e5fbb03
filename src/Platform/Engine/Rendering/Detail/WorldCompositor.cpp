#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"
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
// (clamped to the rectangle, so that neighbours in a sheet never bleed in).
struct Texels
{
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int step = 4;
    bool bilinear = true;
    bool opaque = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // inclusive texel bounds
    float rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0; // the rectangle, in texels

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
        x0 = std::clamp(static_cast<int>(std::floor(rx0)), 0, texture->Width() - 1);
        y0 = std::clamp(static_cast<int>(std::floor(ry0)), 0, texture->Height() - 1);
        x1 = std::clamp(static_cast<int>(std::ceil(rx1)) - 1, x0, texture->Width() - 1);
        y1 = std::clamp(static_cast<int>(std::ceil(ry1)) - 1, y0, texture->Height() - 1);
        return true;
    }

    bool Inside(float tx, float ty) const { return tx >= rx0 && tx < rx1 && ty >= ry0 && ty < ry1; }

    const std::uint8_t* At(int x, int y) const
    {
        return pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                            static_cast<size_t>(step);
    }

    // Premultiplied colour at a texel point, channels 0 to 255.
    void Sample(float tx, float ty, float out[4]) const
    {
        if (!bilinear)
        {
            const int x = std::clamp(static_cast<int>(tx), x0, x1);
            const int y = std::clamp(static_cast<int>(ty), y0, y1);
            Fetch(At(x, y), 1.0f, out, true);
            return;
        }
        const float fx = tx - 0.5f;
        const float fy = ty - 0.5f;
        const float bx = std::floor(fx);
        const float by = std::floor(fy);
        const float wx = fx - bx;
        const float wy = fy - by;
        const int ix = static_cast<int>(bx);
        const int iy = static_cast<int>(by);
        const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
        const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
        out[0] = out[1] = out[2] = out[3] = 0.0f;
        Fetch(At(xa, ya), (1 - wx) * (1 - wy), out, false);
        Fetch(At(xb, ya), wx * (1 - wy), out, false);
        Fetch(At(xa, yb), (1 - wx) * wy, out, false);
        Fetch(At(xb, yb), wx * wy, out, false);
    }

    // The alpha alone (masks), 0 to 255.
    float SampleAlpha(float tx, float ty) const
    {
        if (opaque)
            return 255.0f;
        if (!bilinear)
        {
            const int x = std::clamp(static_cast<int>(tx), x0, x1);
            const int y = std::clamp(static_cast<int>(ty), y0, y1);
            return At(x, y)[3];
        }
        const float fx = tx - 0.5f;
        const float fy = ty - 0.5f;
        const float bx = std::floor(fx);
        const float by = std::floor(fy);
        const float wx = fx - bx;
        const float wy = fy - by;
        const int ix = static_cast<int>(bx);
        const int iy = static_cast<int>(by);
        const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
        const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
        return (1 - wx) * (1 - wy) * At(xa, ya)[3] + wx * (1 - wy) * At(xb, ya)[3] +
               (1 - wx) * wy * At(xa, yb)[3] + wx * wy * At(xb, yb)[3];
    }

private:
    void Fetch(const std::uint8_t* p, float weight, float out[4], bool assign) const
    {
        const float a = opaque ? 255.0f : static_cast<float>(p[3]);
        const float scale = weight * a * (1.0f / 255.0f);
        if (assign)
        {
            out[0] = p[0] * scale;
            out[1] = p[1] * scale;
            out[2] = p[2] * scale;
            out[3] = a * weight;
            return;
        }
        out[0] += p[0] * scale;
        out[1] += p[1] * scale;
        out[2] += p[2] * scale;
        out[3] += a * weight;
    }
};

std::uint32_t ToByte(float value)
{
    return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

WorldView WorldView::Of(const Camera& camera, int width, int height)
{
    WorldView view;
    const Transform& transform = camera.GetTransform();
    view.worldToCamera = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).AffineInverse();
    view.width = width;
    view.height = height;
    view.pixelsPerUnit = static_cast<float>(height) / (2.0f * camera.OrthographicSize());
    view.cullingMask = camera.CullingMask();
    view.clear = camera.GetClearFlags() == Camera::ClearFlags::SolidColor;
    view.background = camera.BackgroundColor();
    return view;
}

WorldCompositor& WorldCompositor::Instance()
{
    static WorldCompositor compositor;
    return compositor;
}

bool WorldCompositor::Place(const Sprite& sprite, const Transform& transform, const WorldView& view,
                            Placement& placement)
{
    const Matrix4x4 m = view.worldToCamera * transform.LocalToWorldMatrix();
    const Rect rect = sprite.Rect();
    const Vector2 pivot = sprite.Pivot();
    const float ox = rect.x + pivot.x;
    const float oy = rect.y + pivot.y;
    const float k = view.pixelsPerUnit / sprite.PixelsPerUnit();
    // pixel = A × texel + b
    const float a = k * m.m[0][0], b = k * m.m[0][1];
    const float c = k * m.m[1][0], d = k * m.m[1][1];
    const float bx = view.pixelsPerUnit * m.m[0][3] - (a * ox + b * oy) + static_cast<float>(view.width) * 0.5f;
    const float by = view.pixelsPerUnit * m.m[1][3] - (c * ox + d * oy) + static_cast<float>(view.height) * 0.5f;
    const float determinant = a * d - b * c;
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
    const float corners[4][2] = {{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}};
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
    const int x0 = static_cast<int>(std::clamp(std::floor(minX), 0.0f, static_cast<float>(view.width)));
    const int y0 = static_cast<int>(std::clamp(std::floor(minY), 0.0f, static_cast<float>(view.height)));
    const int x1 = static_cast<int>(std::clamp(std::ceil(maxX), 0.0f, static_cast<float>(view.width)));
    const int y1 = static_cast<int>(std::clamp(std::ceil(maxY), 0.0f, static_cast<float>(view.height)));
    placement.bounds = {x0, y0, x1 - x0, y1 - y0};
    return placement.bounds.width > 0 && placement.bounds.height > 0;
}

void WorldCompositor::CoverMask(const SpriteMask& mask, const Placement& placement, Coverage& coverage)
{
    coverage.mask = &mask;
    coverage.bounds = placement.bounds;
    coverage.bits.assign(static_cast<size_t>(placement.bounds.width) * static_cast<size_t>(placement.bounds.height), 0);
    Texels texels;
    if (!texels.Init(*mask.Sprite()))
        return;
    const float cutoff = mask.AlphaCutoff() * 255.0f;
    const bool inverted = mask.Inverted();
    const RectInt& bounds = placement.bounds;
    for (int y = 0; y < bounds.height; ++y)
    {
        const float py = static_cast<float>(bounds.y + y) + 0.5f - placement.by;
        const float px = static_cast<float>(bounds.x) + 0.5f - placement.bx;
        float tx = placement.ia * px + placement.ib * py;
        float ty = placement.ic * px + placement.id * py;
        std::uint8_t* row = coverage.bits.data() + static_cast<size_t>(y) * static_cast<size_t>(bounds.width);
        for (int x = 0; x < bounds.width; ++x, tx += placement.ia, ty += placement.ic)
        {
            if (!texels.Inside(tx, ty))
                continue;
            const bool shape = texels.SampleAlpha(tx, ty) > cutoff;
            row[x] = shape != inverted ? 1 : 0;
        }
    }
}

void WorldCompositor::Compose(const WorldView& view, std::span<std::uint8_t> target)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(target.size() == static_cast<size_t>(view.width) * static_cast<size_t>(view.height) * 4,
                    "the compositor's target has the view's size");
    if (view.clear)
    {
        const Color c = view.background;
        const float alpha = std::clamp(c.a, 0.0f, 1.0f);
        const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(ToByte(std::clamp(c.r, 0.0f, 1.0f) * alpha * 255.0f)),
                                       static_cast<std::uint8_t>(ToByte(std::clamp(c.g, 0.0f, 1.0f) * alpha * 255.0f)),
                                       static_cast<std::uint8_t>(ToByte(std::clamp(c.b, 0.0f, 1.0f) * alpha * 255.0f)),
                                       static_cast<std::uint8_t>(ToByte(alpha * 255.0f))};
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

void WorldCompositor::Draw(const Entry& entry, const WorldView& view, std::span<std::uint8_t> target)
{
    const SpriteRenderer& renderer = *entry.renderer;
    Texels texels;
    if (!texels.Init(*renderer.Sprite()))
        return;

    const SpriteMaskInteraction interaction = renderer.MaskInteraction();
    _acting.clear();
    if (interaction != SpriteMaskInteraction::None)
    {
        for (size_t i = 0; i < _coverageUsed; ++i)
            if (_coverage[i].mask->ActsOn(entry.order))
                _acting.push_back(&_coverage[i]);
        // Inside no mask, nothing shows.
        if (interaction == SpriteMaskInteraction::VisibleInsideMask && _acting.empty())
            return;
    }
    auto covered = [this](int x, int y)
    {
        for (const Coverage* coverage : _acting)
        {
            const RectInt& b = coverage->bounds;
            if (x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height &&
                coverage->bits[static_cast<size_t>(y - b.y) * static_cast<size_t>(b.width) +
                               static_cast<size_t>(x - b.x)] != 0)
                return true;
        }
        return false;
    };

    const Color color = renderer.Color();
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const float tint[4] = {std::clamp(color.r, 0.0f, 1.0f) * alpha, std::clamp(color.g, 0.0f, 1.0f) * alpha,
                           std::clamp(color.b, 0.0f, 1.0f) * alpha, alpha};
    const Placement& p = entry.placement;
    const RectInt& bounds = p.bounds;
    for (int y = bounds.y; y < bounds.y + bounds.height; ++y)
    {
        const float py = static_cast<float>(y) + 0.5f - p.by;
        const float px = static_cast<float>(bounds.x) + 0.5f - p.bx;
        float tx = p.ia * px + p.ib * py;
        float ty = p.ic * px + p.id * py;
        std::uint8_t* out = target.data() + (static_cast<size_t>(y) * static_cast<size_t>(view.width) +
                                             static_cast<size_t>(bounds.x)) * 4;
        for (int x = bounds.x; x < bounds.x + bounds.width; ++x, tx += p.ia, ty += p.ic, out += 4)
        {
            if (!texels.Inside(tx, ty))
                continue;
            if (interaction == SpriteMaskInteraction::VisibleInsideMask && !covered(x, y))
                continue;
            if (interaction == SpriteMaskInteraction::VisibleOutsideMask && covered(x, y))
                continue;
            float s[4];
            texels.Sample(tx, ty, s);
            const std::uint32_t a = ToByte(s[3] * tint[3]);
            BlendOver(out, std::min(ToByte(s[0] * tint[0]), a), std::min(ToByte(s[1] * tint[1]), a),
                      std::min(ToByte(s[2] * tint[2]), a), a);
        }
    }
}

} // namespace Platform::Engine::Detail
