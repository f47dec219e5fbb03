#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"

#include <memory>
#include <optional>

namespace Framework::Core::Extensions
{

class TextureExtensions
{
public:
    // Destroys the texture at once when it is present and readable (made or loaded at run
    // time); the application's own pictures are left alone.
    static void SafeDestroyTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture);
    // When the sprite is present: its texture as above unless `preserveTexture`, then the sprite
    // itself (the handle is emptied).
    static void SafeDestroySprite(std::optional<Platform::Engine::Sprite>& sprite, bool preserveTexture);
};

} // namespace Framework::Core::Extensions
