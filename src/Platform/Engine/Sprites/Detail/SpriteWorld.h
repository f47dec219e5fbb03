#pragma once

#include "Platform/Engine/Forward.h"

// The sprite world's registry: the enabled sprite renderers, sprite masks and cameras, each in
// the order they were enabled. They list themselves when enabled and unlist when disabled, which
// always comes before their destruction, so the lists never hold a destroyed one. Sprites and
// Rendering rooms only; main thread.

#include <cstdint>
#include <vector>

namespace Platform::Engine::Detail
{

class SpriteWorld
{
public:
    static void Add(SpriteRenderer& renderer);
    static void Remove(SpriteRenderer& renderer);
    static void Add(SpriteMask& mask);
    static void Remove(SpriteMask& mask);
    static void Add(Camera& camera);
    static void Remove(Camera& camera);

    static const std::vector<SpriteRenderer*>& Renderers();
    static const std::vector<SpriteMask*>& Masks();
    static const std::vector<Camera*>& Cameras();

    // A number that grows with every enabling in the sprite world (the draw order's ties).
    static std::uint64_t NextSequence();
};

} // namespace Platform::Engine::Detail
