#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"

#include <memory>

namespace Framework::Core::Extensions
{

class Texture2DExtension
{
public:
    // A sprite over the whole texture with the normalised pivot, 100 pixels per unit.
    static Platform::Engine::Sprite ToSprite(std::shared_ptr<Platform::Engine::Texture2D> texture,
                                             Platform::Engine::Vector2 pivot);
};

} // namespace Framework::Core::Extensions
