#pragma once

namespace Platform::Engine
{

// What a label draws of text that does not fit its rectangle (values as the engine numbers them).
enum class TextOverflowModes
{
    Overflow = 0, // everything, also past the rectangle's edges
    Masking = 2,  // what lies inside the rectangle, cut at its edges
    Truncate = 3, // only the lines that fit the rectangle's height whole
};

} // namespace Platform::Engine
