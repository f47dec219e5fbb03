#pragma once

#include <optional>
#include <string>

namespace Framework::Advertising::IronSourceService
{

// The ad network's ad-quality SDK, started once per run for the player. Main thread only.
class IAdQualityService
{
public:
    virtual ~IAdQualityService() = default;

    // Starts the SDK for `userId` the first time; later calls only tell a confirmed SDK of a new
    // player.
    virtual void Initialize(const std::string& userId, const std::string& appKey) = 0;
    // None: never started; false: started and not confirmed (or failed); true: confirmed.
    virtual std::optional<bool> AdQualityInitialized() const = 0;
    virtual void SetAdQualityInitialized(std::optional<bool> value) = 0;
};

} // namespace Framework::Advertising::IronSourceService
