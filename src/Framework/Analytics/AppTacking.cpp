/*
 * Fixed answers for the consent step: the callback, when given, runs inside `RequestTracking`
 * before it returns, and the request task is handed back already completed.
 */
#include "Framework/Analytics/AppTacking.h"

namespace Framework::Analytics
{

using Drapo::Api::Analytics::TrackingStatus;

TrackingStatus AppTacking::GetStatus()
{
    return TrackingStatus::PlatformNotSupport;
}

Platform::Task<> AppTacking::TryRequestAtt()
{
    return Platform::Task<>::CompletedTask();
}

TrackingStatus AppTacking::RequestTracking(const TrackingStatusCallback& callback)
{
    if (callback)
        callback(TrackingStatus::PlatformNotSupport);
    return TrackingStatus::PlatformNotSupport;
}

} // namespace Framework::Analytics
