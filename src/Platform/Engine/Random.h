#pragma once

#include <cstdint>

namespace Platform::Engine
{

// The engine's shared pseudo-random generator (list picks, shuffles, the views' small random
// choices). Seeded from the system at first use unless `InitState` fixes the sequence (tests do).
// Safe on any thread: one lock serialises the draws.
class Random
{
public:
    // A value from `minInclusive` up to one less than `maxExclusive`; `minInclusive` itself when
    // the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A value from `minInclusive` to `maxInclusive`, both included.
    static float Range(float minInclusive, float maxInclusive);
    // Restarts the sequence from a seed: the same seed gives the same draws.
    static void InitState(uint32_t seed);
};

} // namespace Platform::Engine
