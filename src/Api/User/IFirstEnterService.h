#pragma once

namespace Drapo::ApplicationLayer::UserServices
{

// Whether a boot is running, and the count of the application's executions, kept in the
// engine's stored settings under "AppExecutionCount". Main thread only.
class IFirstEnterService
{
public:
    virtual ~IFirstEnterService() = default;

    virtual bool ApplicationIsLoading() const = 0;
    // Counts one more execution.
    virtual void TrackAppExecution() = 0;
    virtual void StartAppLoading() = 0;
    virtual void FinishAppLoading() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
