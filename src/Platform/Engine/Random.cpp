/*
 * Draws every number from one lazily created engine, whose lock is held for each draw and reseed.
 */
#include "Platform/Engine/Random.h"

#include <mutex>
#include <random>

namespace Platform::Engine
{

namespace
{

struct Generator
{
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Generator& Shared()
{
    // Built on the first call; the language makes that initialisation happen once even when
    // threads race.
    static Generator generator;
    return generator;
}

} // namespace

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    auto& generator = Shared();
    std::lock_guard lock(generator.mutex);
    // This distribution includes both ends, hence the - 1: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int64_t> distribution(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(distribution(generator.engine));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
        return minInclusive;
    auto& generator = Shared();
    std::lock_guard lock(generator.mutex);
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    return distribution(generator.engine);
}

void Random::InitState(uint32_t seed)
{
    auto& generator = Shared();
    std::lock_guard lock(generator.mutex);
    // The distributions are local to each call, so no state besides the engine's needs resetting.
    generator.engine.seed(seed);
}

} // namespace Platform::Engine
