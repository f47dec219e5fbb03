#pragma once

#include "Api/Advertising/PlacementInfo.h"
#include "Api/Advertising/PlacementState.h"
#include "Platform/Core/IDisposable.h"

#include <string>

namespace Framework::Advertising::AdvertisingService
{

// One ad format of the network (only the rewarded video is registered).
class IAdvertising : public Platform::IDisposable
{
public:
    // A video is loaded and can be shown now.
    virtual bool CanShow() const = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual PlacementState GetPlacementState(const std::string& placement) const = 0;
    virtual PlacementInfo GetPlacementInfo(const std::string& placement) const = 0;
};

} // namespace Framework::Advertising::AdvertisingService
