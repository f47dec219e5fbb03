#pragma once

#include <cstdint>

namespace Platform::Engine
{

// How a rotation tween reads its Euler angles.
enum class RotateMode : std::uint8_t
{
    // To the given angles the fastest way: each axis turns by at most 180 degrees.
    Fast,
    // By the given angles, added to the current rotation about the object's own (local) axes.
    LocalAxisAdd,
};

} // namespace Platform::Engine
