/*
 * Builds a new sprite from the texture of an existing one, covering the whole texture whatever
 * part the source sprite showed.
 */
#include "Framework/Core/Extensions/SpriteExtension.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Texture2D.h"

namespace Framework::Core::Extensions
{

Platform::Engine::Sprite SpriteExtension::Copy(const Platform::Engine::Sprite& sprite)
{
    const auto& texture = sprite.Texture();
    if (!texture)
        throw Platform::ArgumentNullException("The sprite has no texture.");
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    const Platform::Engine::Vector2 pivot = sprite.Pivot();
    // Create gets the pivot as a fraction of the rect, so the pixel pivot is divided by the size:
    // (32, 16) on a 128 by 64 texture gives (0.25, 0.25).
    return Platform::Engine::Sprite::Create(texture, Platform::Engine::Rect{0.0f, 0.0f, width, height},
                                            Platform::Engine::Vector2{pivot.x / width, pivot.y / height},
                                            Platform::Engine::Sprite::DefaultPixelsPerUnit);
}

} // namespace Framework::Core::Extensions
