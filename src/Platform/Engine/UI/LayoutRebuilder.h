#pragma once

#include "Platform/Engine/Forward.h"

namespace Platform::Engine
{

// Runs layout passes. A change that affects a layout (a child added, a preferred size or a
// group's setting changed, a rectangle resized) marks the outermost rectangle of the chain of
// layout groups above it; the canvases' layout pass, in the render phase of every frame,
// rebuilds the marked roots, outer ones first. A rebuild calculates the elements' sizes bottom-up
// and sets the rectangles top-down, the horizontal axis first, then the vertical one (so heights
// may depend on widths, as wrapped text does). A rectangle without a layout component ends the
// walk down: a group deeper below is a root of its own.
//
// Marks made by a rebuild for the root it is rebuilding are dropped (they only report what it
// did); others made during a pass wait for the next one. Main thread only.
class LayoutRebuilder
{
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout under `layoutRoot` now, as the layout pass would.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds every root marked so far (the canvases' layout pass).
    static void RebuildMarked();
    static bool HasMarked();
    static bool IsRebuilding();
};

} // namespace Platform::Engine
