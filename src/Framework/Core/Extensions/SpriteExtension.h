#pragma once

#include "Platform/Engine/Sprite.h"

namespace Framework::Core::Extensions
{

class SpriteExtension
{
public:
    // A sprite over the whole texture of the given one, its pivot the given sprite's pivot in
    // pixels divided by the texture's size, 100 pixels per unit.
    static Platform::Engine::Sprite Copy(const Platform::Engine::Sprite& sprite);
};

} // namespace Framework::Core::Extensions
