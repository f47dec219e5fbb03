#pragma once

#include <cstdint>

namespace Platform::Engine
{

// How a looping tween starts its next loop.
enum class LoopType : std::uint8_t
{
    // From its start again.
    Restart,
    // Back and forth: every second loop plays the first one backwards, retracing it.
    Yoyo,
    // From where the previous loop ended, so the change adds up loop after loop (a sequence
    // loops as with Restart).
    Incremental,
};

} // namespace Platform::Engine
