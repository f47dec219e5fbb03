#pragma once

#include "Platform/Core/Assert.h"
#include "Platform/Engine/Random.h"

#include <cstdint>
#include <vector>

namespace Framework::Core::Extensions
{

class ListExtensions
{
public:
    // The element at an index drawn from the engine's random generator; the list must not be
    // empty.
    template <typename T> static const T& GetRandomValue(const std::vector<T>& list)
    {
        PLATFORM_ASSERT(!list.empty(), "GetRandomValue needs a list with elements");
        return list[static_cast<size_t>(
            Platform::Engine::Random::Range(0, static_cast<int32_t>(list.size())))];
    }
};

} // namespace Framework::Core::Extensions
