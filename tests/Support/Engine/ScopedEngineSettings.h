#pragma once

// The engine's process-wide settings that tests replace, each for a scope (Support/ScopedSetting.h).

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/OnlineServices.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Rendering/Detail/PixelKernels.h"
#include "Platform/Engine/WallClock.h"
#include "Support/ScopedSetting.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace Support
{

// The device's clock (null for the system's).
class ScopedWallClock : public ScopedSetting<std::shared_ptr<Platform::Engine::IWallClock>>
{
public:
    explicit ScopedWallClock(std::shared_ptr<Platform::Engine::IWallClock> clock)
        : ScopedSetting(Platform::Engine::WallClock::Source, Platform::Engine::WallClock::SetSource,
                        std::move(clock))
    {
    }
};

// The opener of accepted addresses (null for `xdg-open`).
class ScopedUrlOpener : public ScopedSetting<std::function<void(const std::string&)>>
{
public:
    explicit ScopedUrlOpener(std::function<void(const std::string&)> opener)
        : ScopedSetting(Platform::Engine::Application::UrlOpener, Platform::Engine::Application::SetUrlOpener,
                        std::move(opener))
    {
    }
};

// The network reachability probe (null for the interfaces').
class ScopedReachabilityProbe : public ScopedSetting<std::function<Platform::Engine::NetworkReachability()>>
{
public:
    explicit ScopedReachabilityProbe(std::function<Platform::Engine::NetworkReachability()> probe)
        : ScopedSetting(Platform::Engine::Device::ReachabilityProbe,
                        Platform::Engine::Device::SetReachabilityProbe, std::move(probe))
    {
    }
    // A probe that always answers `reachability`.
    explicit ScopedReachabilityProbe(Platform::Engine::NetworkReachability reachability)
        : ScopedReachabilityProbe([reachability] { return reachability; })
    {
    }
};

// What starting the online services does (null for the start that completes at once).
class ScopedOnlineServicesInitializer : public ScopedSetting<Platform::Engine::OnlineServices::Initializer>
{
public:
    explicit ScopedOnlineServicesInitializer(Platform::Engine::OnlineServices::Initializer initializer)
        : ScopedSetting(Platform::Engine::OnlineServices::CurrentInitializer,
                        Platform::Engine::OnlineServices::SetInitializer, std::move(initializer))
    {
    }
};

// The pixel kernels the frame renderer runs (tests of the fast paths compare them).
class ScopedKernelSet : public ScopedSetting<Platform::Engine::Detail::KernelSet>
{
public:
    explicit ScopedKernelSet(Platform::Engine::Detail::KernelSet set)
        : ScopedSetting(Platform::Engine::Detail::ActiveKernelSet, Platform::Engine::Detail::UseKernelSet,
                        set)
    {
    }
};

// The engine's random sequence restarted from `seed`; at the end it is seeded from the system
// again, unpredictable as it was (its state cannot be read back).
class ScopedRandomSeed
{
public:
    explicit ScopedRandomSeed(uint32_t seed) { Platform::Engine::Random::InitState(seed); }
    ~ScopedRandomSeed() { Platform::Engine::Random::InitState(std::random_device{}()); }
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;
};

} // namespace Support
