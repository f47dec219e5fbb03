#pragma once

namespace Platform::Engine
{

// How a sprite renderer meets the sprite masks that act on its sorting order (values as the engine
// numbers them).
enum class SpriteMaskInteraction
{
    None = 0,               // drawn everywhere; masks do not matter
    VisibleInsideMask = 1,  // drawn only where some mask acting on it covers
    VisibleOutsideMask = 2, // drawn only where no mask acting on it covers
};

} // namespace Platform::Engine
