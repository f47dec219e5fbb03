/*
 * Wraps a whole texture in a sprite, and throws ArgumentNullException when there is no texture.
 */
#include "Framework/Core/Extensions/Texture2DExtension.h"

#include "Platform/Core/Exceptions.h"

namespace Framework::Core::Extensions
{

Platform::Engine::Sprite Texture2DExtension::ToSprite(std::shared_ptr<Platform::Engine::Texture2D> texture,
                                                      Platform::Engine::Vector2 pivot)
{
    if (!texture)
        throw Platform::ArgumentNullException("A sprite needs a texture.");
    // Measured before the call below, because the pointer is moved into it and must not be read
    // afterwards. A 256 by 128 texture gives the rect (0, 0, 256, 128).
    const Platform::Engine::Rect rect{0.0f, 0.0f, static_cast<float>(texture->Width()),
                                      static_cast<float>(texture->Height())};
    return Platform::Engine::Sprite::Create(std::move(texture), rect, pivot,
                                            Platform::Engine::Sprite::DefaultPixelsPerUnit);
}

} // namespace Framework::Core::Extensions
