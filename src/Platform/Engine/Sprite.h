#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector4.h"

#include <memory>

namespace Platform::Engine
{

// A rectangle of a texture drawn as one picture: its pivot (the point that sits on the owner's
// position), its scale (pixels per world unit) and its slice borders. A sprite is a value: a copy
// shares the texture, which lives as long as some sprite or owner holds it. Texture space starts
// at the bottom-left corner.
class Sprite
{
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // A sprite over `rect` of `texture` with a pivot normalised to the rectangle ((0, 0) its
    // bottom-left corner, (1, 1) its top-right one) and borders in pixels (left, bottom, right,
    // top). Throws ArgumentNullException without a texture, ArgumentException for a destroyed
    // texture, a rectangle outside it, a scale that is not positive or borders that do not fit.
    static Sprite Create(std::shared_ptr<Texture2D> texture, ::Platform::Engine::Rect rect, Vector2 pivot,
                         float pixelsPerUnit = DefaultPixelsPerUnit, Vector4 border = {});
    // The same with the pivot in pixels from the rectangle's top-left corner, as item offsets
    // give it: normalised (x / width, 1 − y / height).
    static Sprite CreateWithTopLeftPivot(std::shared_ptr<Texture2D> texture, ::Platform::Engine::Rect rect,
                                         Vector2 pivotFromTopLeft, float pixelsPerUnit = DefaultPixelsPerUnit,
                                         Vector4 border = {});

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    // The sprite's rectangle in its texture, in pixels.
    ::Platform::Engine::Rect Rect() const { return _rect; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 Pivot() const { return {_normalizedPivot.x * _rect.width, _normalizedPivot.y * _rect.height}; }
    Vector2 NormalizedPivot() const { return _normalizedPivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Slice borders in pixels: x left, y bottom, z right, w top.
    Vector4 Border() const { return _border; }

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> _texture;
    ::Platform::Engine::Rect _rect;
    Vector2 _normalizedPivot;
    float _pixelsPerUnit = DefaultPixelsPerUnit;
    Vector4 _border;
};

} // namespace Platform::Engine
