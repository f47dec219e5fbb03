#pragma once

#include "Platform/Engine/Texture2D.h"

#include <memory>

namespace Framework::Core::Extensions
{

class GraphicsExtensions
{
public:
    // A new texture of that size in the engine's default low-dynamic-range layout (RGBA32).
    static std::shared_ptr<Platform::Engine::Texture2D> CreateLRDTexture(int width, int height)
    {
        return std::make_shared<Platform::Engine::Texture2D>(width, height,
                                                             Platform::Engine::TextureFormat::RGBA32);
    }
};

} // namespace Framework::Core::Extensions
