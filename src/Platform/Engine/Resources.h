#pragma once

#include "Platform/Engine/AsyncOperation.h"

namespace Platform::Engine
{

// The engine's assets held in memory on behalf of the game.
class Resources
{
public:
    // Starts freeing the assets that nothing uses any more (the font faces the labels opened are
    // closed and reopened when next needed); done at the end of the frame that runs next (of the
    // current one when called during a frame). Needs a running engine.
    static AsyncOperation UnloadUnusedAssets();
};

} // namespace Platform::Engine
