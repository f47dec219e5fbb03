/*
 * Builds sprites through one checked path: the top-left variant only converts its pivot, and
 * Create validates every argument before it fills a sprite.
 */
#include "Platform/Engine/Sprite.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Texture2D.h"

#include <cmath>

namespace Platform::Engine
{

Sprite Sprite::Create(std::shared_ptr<Texture2D> texture, ::Platform::Engine::Rect rect, Vector2 pivot,
                      float pixelsPerUnit, Vector4 border)
{
    if (!texture)
        throw ArgumentNullException("A sprite needs a texture");
    if (texture->IsDestroyed())
        throw ArgumentException("A sprite cannot be made on a destroyed texture");
    // NaN makes each comparison below false and would slip through, so finiteness is tested first.
    // The pivot need only be finite; it may lie outside 0 to 1.
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                        std::isfinite(rect.height) && std::isfinite(pivot.x) && std::isfinite(pivot.y);
    if (!finite || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.XMax() > static_cast<float>(texture->Width()) ||
        rect.YMax() > static_cast<float>(texture->Height()))
        throw ArgumentException("The sprite's rectangle does not lie inside its texture");
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        throw ArgumentException("A sprite's pixels per unit must be positive");
    // The negated form also rejects NaN borders. Opposite borders may meet but not overlap: on a
    // width of 10, left 6 and right 4 pass, 6 and 5 throw.
    if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0) ||
        border.x + border.z > rect.width || border.y + border.w > rect.height)
        throw ArgumentException("The sprite's borders do not fit its rectangle");

    Sprite sprite;
    sprite._texture = std::move(texture);
    sprite._rect = rect;
    sprite._normalizedPivot = pivot;
    sprite._pixelsPerUnit = pixelsPerUnit;
    sprite._border = border;
    return sprite;
}

Sprite Sprite::CreateWithTopLeftPivot(std::shared_ptr<Texture2D> texture, ::Platform::Engine::Rect rect,
                                      Vector2 pivotFromTopLeft, float pixelsPerUnit, Vector4 border)
{
    // In a 40 by 20 rectangle, (10, 5) from the top-left becomes (0.25, 0.75). An empty side skips
    // the division, and Create then rejects the rectangle.
    Vector2 pivot{rect.width > 0 ? pivotFromTopLeft.x / rect.width : 0.0f,
                  rect.height > 0 ? 1.0f - pivotFromTopLeft.y / rect.height : 0.0f};
    return Create(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

} // namespace Platform::Engine
