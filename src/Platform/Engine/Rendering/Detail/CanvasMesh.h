#pragma once

// The geometry of the canvases' images: triangles in a rectangle's local space (canvas units)
// with normalised texture coordinates (v = 0 at the texture's bottom row). Pure functions, so the
// shapes of sliced, tiled and filled images can be checked without drawing. Rendering room only.

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/UI/Image.h"

#include <vector>

namespace Platform::Engine::Detail
{

struct MeshVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

class CanvasMesh
{
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    // An axis-aligned quad from (x0, y0) to (x1, y1) showing texture coordinates (u0, v0) to (u1, v1).
    void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1);
    // A convex polygon (as a fan), its texture coordinates given with its points.
    void AddPolygon(const MeshVertex* points, int count);
    // The area the triangles cover, in square units of the positions.
    float Area() const;

    // An image's shape in `rect`: its sprite's rectangle of its texture, sliced by the sprite's
    // borders, tiled at its native size, or filled up to its fill amount (horizontal, vertical,
    // radial around a corner, an edge's middle or the centre); a plain quad without a sprite.
    // Replaces what the mesh held.
    void BuildImage(const Image& image, Rect rect);

    // The part of the unit square that a fill shows, positions and texture coordinates both in
    // the unit square (see Image's fill settings). Appends to the mesh.
    void AddFill(Image::FillMethod method, int origin, bool clockwise, float amount);
};

} // namespace Platform::Engine::Detail
