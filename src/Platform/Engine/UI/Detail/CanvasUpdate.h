#pragma once

#include "Platform/Engine/Forward.h"

// The canvases' side of the frame: the enabled canvases in the order they were enabled, and the
// render-phase hook of the layout pass, held while any canvas is enabled. UI room only.

#include <vector>

namespace Platform::Engine::Detail
{

class CanvasUpdate
{
public:
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    // Canvases unlist themselves when disabled, which always comes before their destruction, so
    // the list never holds a destroyed one.
    static const std::vector<Canvas*>& Canvases();
    // Rescales the root canvases, then rebuilds the marked layouts.
    static void Run();
};

} // namespace Platform::Engine::Detail
