#pragma once

#include "Platform/Core/Assert.h"
#include "Platform/Engine/Random.h"

#include <cstdint>
#include <span>

namespace Framework::Core::Extensions
{

class ArrayExtension
{
public:
    // The element at an index drawn from the engine's random generator; the array must not be
    // empty.
    template <typename T> static T& GetRandomValue(std::span<T> array)
    {
        PLATFORM_ASSERT(!array.empty(), "GetRandomValue needs an array with elements");
        return array[static_cast<size_t>(
            Platform::Engine::Random::Range(0, static_cast<int32_t>(array.size())))];
    }
};

} // namespace Framework::Core::Extensions
