#pragma once

namespace Platform::Engine
{

// Where content sits in a rectangle: of a layout group, its children; of a label, its text
// (values as the engine numbers them).
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

} // namespace Platform::Engine
