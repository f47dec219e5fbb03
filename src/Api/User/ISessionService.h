#pragma once

#include "Platform/Core/DateTime.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The launches counted on this device ("LaunchTimes") and the time of the first one
// ("FirstOpen", local time). Main thread only.
class ISessionService
{
public:
    virtual ~ISessionService() = default;

    // The stored count; 0 when absent or not an integer.
    virtual int SessionNumber() const = 0;
    // Fewer than two launches counted.
    virtual bool NoLaunchesRegisteredYet() const = 0;
    // True while at most one launch is counted; every such read stores the current local time as
    // "FirstOpen". Later reads are false and store nothing.
    virtual bool FirstSession() = 0;
    virtual void IncreaseSessionNumber() = 0;
    // The stored "FirstOpen", or the current local time when absent.
    virtual Platform::DateTime FirstOpenTime() const = 0;
    virtual void ResetSessionNumber() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
