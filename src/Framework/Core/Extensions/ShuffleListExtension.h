#pragma once

#include "Platform/Engine/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Framework::Core::Extensions
{

class ShuffleListExtension
{
public:
    // Reorders in place: for each position i in order, swaps it with a position drawn over the
    // whole list (not only the positions from i on).
    template <typename T> static void Shuffle(std::vector<T>& list)
    {
        const auto count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t j = Platform::Engine::Random::Range(0, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // Reorders in place by `iterations` swaps of two positions drawn independently (they may be
    // the same); zero or fewer iterations leave the list as it is.
    template <typename T> static void ShuffleIterative(std::vector<T>& list, int iterations)
    {
        const auto count = static_cast<int32_t>(list.size());
        if (count == 0)
            return;
        for (int n = 0; n < iterations; ++n)
        {
            const int32_t i = Platform::Engine::Random::Range(0, count);
            const int32_t j = Platform::Engine::Random::Range(0, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};

} // namespace Framework::Core::Extensions
