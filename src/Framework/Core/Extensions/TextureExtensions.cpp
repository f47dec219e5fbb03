/*
 * Releases sprites and textures, accepting empty handles.
 */
#include "Framework/Core/Extensions/TextureExtensions.h"

namespace Framework::Core::Extensions
{

void TextureExtensions::SafeDestroyTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture)
{
    if (texture && texture->IsReadable())
        texture->Destroy();
}

void TextureExtensions::SafeDestroySprite(std::optional<Platform::Engine::Sprite>& sprite,
                                          bool preserveTexture)
{
    if (!sprite)
        return;
    // The texture is reached through the sprite, so this must come before the reset; a texture
    // that is not readable survives it.
    if (!preserveTexture)
        SafeDestroyTexture(sprite->Texture());
    sprite.reset();
}

} // namespace Framework::Core::Extensions
