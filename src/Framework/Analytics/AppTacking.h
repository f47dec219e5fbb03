#pragma once

#include "Api/Analytics/IAttRequest.h"

#include <functional>

namespace Framework::Analytics
{

// The tracking-consent step. This platform has no consent prompt: the status is always
// `PlatformNotSupport`, the request completes at once and nothing is stored.
class AppTacking final : public Drapo::Api::Analytics::IAttRequest
{
public:
    using TrackingStatusCallback = std::function<void(Drapo::Api::Analytics::TrackingStatus)>;

    Drapo::Api::Analytics::TrackingStatus GetStatus() override;
    Platform::Task<> TryRequestAtt() override;
    // Calls `callback`, when given, with the status and returns it.
    static Drapo::Api::Analytics::TrackingStatus RequestTracking(const TrackingStatusCallback& callback);
};

} // namespace Framework::Analytics
