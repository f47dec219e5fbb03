/*
 * Builds the triangles of an image in its rectangle's local space, with texture coordinates beside
 * the positions. BuildImage clears the mesh, works out which part of the texture the sprite covers
 * and lays out quads by image type. Filled images go through AddFill, which works in the unit
 * square with positions equal to texture coordinates; BuildImage then stretches both to the
 * rectangle and the sprite. Radial fills are cut from the square as convex wedges. AddFill
 * appends, so BuildImage relies on having cleared the mesh before it rescales the vertices.
 */
#include "Platform/Engine/Rendering/Detail/CanvasMesh.h"

#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Platform::Engine::Detail
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
// More tiles than this are drawn as one stretched sprite: a tiny sprite tiled over a large
// rectangle would otherwise cost without bound.
constexpr int MaxTiles = 4096;

struct Point
{
    float x;
    float y;
};

// Clips a convex polygon to the half-plane where (p − c) × d ≥ 0 (left of the direction d from c)
// or ≤ 0 (right of it).
int ClipHalfPlane(const Point* in, int count, Point* out, Point c, Point d, bool left)
{
    // Positive on the kept side and zero on the line; points on the line count as kept.
    auto side = [&](Point p)
    {
        const float cross = d.x * (p.y - c.y) - d.y * (p.x - c.x);
        return left ? cross : -cross;
    };
    int written = 0;
    for (int i = 0; i < count; ++i)
    {
        const Point a = in[i];
        const Point b = in[(i + 1) % count];
        const float sa = side(a);
        const float sb = side(b);
        if (sa >= 0)
            out[written++] = a;
        if ((sa >= 0) != (sb >= 0))
        {
            // Where the edge crosses the line: with sa = 0.5 and sb = −1.5, t is 0.25, a quarter
            // of the way from a to b. One value is negative and the other is not, so the divisor
            // is not zero.
            const float t = sa / (sa - sb);
            out[written++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return written;
}

// The unit square within the wedge from angle `from` to `to` (radians, to − from in (0, π/2]),
// around `centre`.
void AddWedge(CanvasMesh& mesh, Point centre, float from, float to)
{
    Point square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A cut adds at most one corner to a convex polygon, so the square's 4 become at most 6 after
    // two cuts and both buffers have room.
    Point first[8];
    Point second[12];
    const int a = ClipHalfPlane(square, 4, first, centre, {std::cos(from), std::sin(from)}, true);
    const int b = ClipHalfPlane(first, a, second, centre, {std::cos(to), std::sin(to)}, false);
    if (b < 3)
        return;
    MeshVertex points[12];
    for (int i = 0; i < b; ++i)
        points[i] = {second[i].x, second[i].y, second[i].x, second[i].y};
    mesh.AddPolygon(points, b);
}

} // namespace

void CanvasMesh::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1)
{
    // Quads without area are dropped here, so callers may pass the empty middle of a sliced image
    // or a zero border unchecked. Texture coordinates may run backwards; labels pass v from 1 down
    // to 0.
    if (x1 <= x0 || y1 <= y0)
        return;
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({x0, y0, u0, v0});
    vertices.push_back({x1, y0, u1, v0});
    vertices.push_back({x1, y1, u1, v1});
    vertices.push_back({x0, y1, u0, v1});
    // CanvasRenderer's IsQuad recognises this order of corners and indices and treats the pair as
    // one rectangle; another order would send it down the triangle path.
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
}

void CanvasMesh::AddPolygon(const MeshVertex* points, int count)
{
    if (count < 3)
        return;
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i)
        vertices.push_back(points[i]);
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4). The fan matches the
    // outline because the polygon is convex.
    for (int i = 1; i + 1 < count; ++i)
    {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

float CanvasMesh::Area() const
{
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const MeshVertex& a = vertices[static_cast<size_t>(indices[i])];
        const MeshVertex& b = vertices[static_cast<size_t>(indices[i + 1])];
        const MeshVertex& c = vertices[static_cast<size_t>(indices[i + 2])];
        // Half the cross product of two edges, taken without its sign: winding does not matter,
        // and overlapping triangles are counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

void CanvasMesh::AddFill(Image::FillMethod method, int origin, bool clockwise, float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    switch (method)
    {
    case Image::FillMethod::Horizontal:
        // Origin 1 fills from the far edge: an amount of 0.25 shows x from 0.75 to 1 with the same
        // stretch of u, so the picture is uncovered rather than squeezed.
        if (origin == 1)
            AddQuad(1 - amount, 0, 1, 1, 1 - amount, 0, 1, 1);
        else
            AddQuad(0, 0, amount, 1, 0, 0, amount, 1);
        return;
    case Image::FillMethod::Vertical:
        if (origin == 1)
            AddQuad(0, 1 - amount, 1, 1, 0, 1 - amount, 1, 1);
        else
            AddQuad(0, 0, 1, amount, 0, 0, 1, amount);
        return;
    default:
        break;
    }

    // Radial fills sweep from a start direction around a centre: a corner (90°), the middle of an
    // edge (180°) or the centre (360°). Angles are counter-clockwise from +x, in the unit square.
    Point centre{0.5f, 0.5f};
    float start = 0.0f;
    float sweep = 2 * Pi;
    // Brings the origin into 0 to 3 for the tables below, negative ones too: −1 becomes 3 and 5
    // becomes 1.
    const int o = ((origin % 4) + 4) % 4;
    if (method == Image::FillMethod::Radial90)
    {
        // Bottom-left, top-left, top-right, bottom-right; the bisector points into the square.
        constexpr std::array<Point, 4> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        constexpr std::array<float, 4> bisectors = {Pi / 4, -Pi / 4, -3 * Pi / 4, 3 * Pi / 4};
        centre = corners[static_cast<size_t>(o)];
        sweep = Pi / 2;
        // For the bottom-left corner a clockwise fill starts at 45° + 45° = 90°, straight up, and
        // sweeps down towards 0°; the other way it starts at 0° and rises.
        start = bisectors[static_cast<size_t>(o)] + (clockwise ? Pi / 4 : -Pi / 4);
    }
    else if (method == Image::FillMethod::Radial180)
    {
        // Bottom, left, top, right edges; the normal points into the square.
        constexpr std::array<Point, 4> middles = {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        constexpr std::array<float, 4> normals = {Pi / 2, 0, -Pi / 2, Pi};
        centre = middles[static_cast<size_t>(o)];
        sweep = Pi;
        start = normals[static_cast<size_t>(o)] + (clockwise ? Pi / 2 : -Pi / 2);
    }
    else
    {
        // Starting towards the bottom, right, top or left edge.
        constexpr std::array<float, 4> directions = {-Pi / 2, 0, Pi / 2, Pi};
        start = directions[static_cast<size_t>(o)];
        if (amount >= 1.0f)
        {
            AddQuad(0, 0, 1, 1, 0, 0, 1, 1);
            return;
        }
    }
    const float total = sweep * amount;
    // The wedge from `low` to `high`, in pieces of at most a right angle (each piece is convex).
    const float low = clockwise ? start - total : start;
    const float high = clockwise ? start : start + total;
    // A sweep of 216° (a full circle at 0.6) is 2.4 right angles, hence 3 pieces of 72°. The small
    // subtraction keeps rounding from adding a fourth piece to an exact multiple such as 270°.
    const int pieces = std::max(1, static_cast<int>(std::ceil(total / (Pi / 2) - 1e-4f)));
    for (int i = 0; i < pieces; ++i)
    {
        const float from = low + (high - low) * static_cast<float>(i) / static_cast<float>(pieces);
        const float to = low + (high - low) * static_cast<float>(i + 1) / static_cast<float>(pieces);
        AddWedge(*this, centre, from, to);
    }
}

void CanvasMesh::BuildImage(const Image& image, Rect rect)
{
    Clear();
    const auto& sprite = image.Sprite();
    if (!sprite)
    {
        if (image.GetType() == Image::Type::Filled)
        {
            AddFill(image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(), image.FillAmount());
            for (MeshVertex& v : vertices)
            {
                v.x = rect.x + v.x * rect.width;
                v.y = rect.y + v.y * rect.height;
            }
        }
        else
            AddQuad(rect.x, rect.y, rect.XMax(), rect.YMax(), 0, 0, 1, 1);
        return;
    }

    const Texture2D& texture = *sprite->Texture();
    const float tw = static_cast<float>(texture.Width());
    const float th = static_cast<float>(texture.Height());
    const Rect sr = sprite->Rect();
    const float u0 = sr.x / tw, v0 = sr.y / th, u1 = sr.XMax() / tw, v1 = sr.YMax() / th;
    // Sprite pixels per canvas unit, as the image sizes itself.
    const float pixelsPerUnit = sprite->PixelsPerUnit() / Canvas::ReferencePixelsPerUnit;
    const Image::Type type = image.GetType();

    if (image.PreserveAspect() && (type == Image::Type::Simple || type == Image::Type::Filled) &&
        sr.height > 0 && rect.height > 0)
    {
        // The largest rectangle of the sprite's shape inside, placed by the rectangle's pivot.
        const float spriteRatio = sr.width / sr.height;
        const float rectRatio = rect.width / rect.height;
        const Vector2 pivot = image.GetRectTransform().Pivot();
        if (spriteRatio > rectRatio)
        {
            // A 2:1 sprite in a 100 × 100 rectangle gets a height of 50; with a pivot of 0.5 it
            // moves up by 25 and sits centred.
            const float height = rect.width / spriteRatio;
            rect.y += (rect.height - height) * pivot.y;
            rect.height = height;
        }
        else
        {
            const float width = rect.height * spriteRatio;
            rect.x += (rect.width - width) * pivot.x;
            rect.width = width;
        }
    }

    switch (type)
    {
    case Image::Type::Sliced:
    {
        const Vector4 border = sprite->Border();
        float left = border.x / pixelsPerUnit, bottom = border.y / pixelsPerUnit;
        float right = border.z / pixelsPerUnit, top = border.w / pixelsPerUnit;
        // Borders wider than the rectangle shrink together.
        if (left + right > rect.width && left + right > 0)
        {
            // Borders of 30 and 50 in a width of 40 are halved to 15 and 25, which leaves the
            // middle column no width.
            const float scale = rect.width / (left + right);
            left *= scale;
            right *= scale;
        }
        if (bottom + top > rect.height && bottom + top > 0)
        {
            const float scale = rect.height / (bottom + top);
            bottom *= scale;
            top *= scale;
        }
        const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
        const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
        // The texture is cut at the sprite's own borders, not the shrunk ones, so a squeezed
        // corner still shows its whole border.
        const float us[4] = {u0, (sr.x + border.x) / tw, (sr.XMax() - border.z) / tw, u1};
        const float vs[4] = {v0, (sr.y + border.y) / th, (sr.YMax() - border.w) / th, v1};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                AddQuad(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row], us[column + 1],
                        vs[row + 1]);
        return;
    }
    case Image::Type::Tiled:
    {
        const float tileWidth = sr.width / pixelsPerUnit;
        const float tileHeight = sr.height / pixelsPerUnit;
        // A width of 100 with tiles of 40 needs 3 columns, the last one cut to half a tile. The
        // counts stay floats, so a huge ratio cannot overflow an int before it is compared with
        // MaxTiles.
        const float columns = tileWidth > 0 ? std::ceil(rect.width / tileWidth) : 0;
        const float rows = tileHeight > 0 ? std::ceil(rect.height / tileHeight) : 0;
        if (columns <= 0 || rows <= 0 || columns * rows > MaxTiles)
        {
            AddQuad(rect.x, rect.y, rect.XMax(), rect.YMax(), u0, v0, u1, v1);
            return;
        }
        // The tolerance stops rounding in the repeated sums from adding a sliver of a tile at the
        // far edge.
        for (float y = rect.y; y < rect.YMax() - 1e-4f; y += tileHeight)
        {
            const float y1 = std::min(y + tileHeight, rect.YMax());
            const float tv = v0 + (v1 - v0) * (y1 - y) / tileHeight;
            for (float x = rect.x; x < rect.XMax() - 1e-4f; x += tileWidth)
            {
                const float x1 = std::min(x + tileWidth, rect.XMax());
                AddQuad(x, y, x1, y1, u0, v0, u0 + (u1 - u0) * (x1 - x) / tileWidth, tv);
            }
        }
        return;
    }
    case Image::Type::Filled:
        AddFill(image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(), image.FillAmount());
        // AddFill left u and v in the unit square, so they pick a share of the sprite's part of
        // the texture just as the positions pick a share of the rectangle.
        for (MeshVertex& v : vertices)
        {
            v.u = u0 + (u1 - u0) * v.u;
            v.v = v0 + (v1 - v0) * v.v;
            v.x = rect.x + v.x * rect.width;
            v.y = rect.y + v.y * rect.height;
        }
        return;
    case Image::Type::Simple:
        AddQuad(rect.x, rect.y, rect.XMax(), rect.YMax(), u0, v0, u1, v1);
        return;
    }
}

} // namespace Platform::Engine::Detail
