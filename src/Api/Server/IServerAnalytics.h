/*
 * Abstract contract for posting analytics to the server: both calls take an optional request and
 * return a task, the event call's carrying no data and the installation call's a response model.
 */
#pragma once

#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InstallationDataAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Responses/InstallationDataAnalyticsCollectResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// Analytics events and the attribution of the installation.
class IServerAnalytics
{
public:
    // Virtual so that deleting an implementation through a pointer to this interface runs its own
    // destructor; otherwise that delete is undefined behaviour.
    virtual ~IServerAnalytics() = default;

    // POST "/api/analytics/collect"
    virtual Platform::Task<>
    CollectEvents(std::optional<Models::Users::Requests::CollectEventsRequest> request) = 0;
    // POST "/api/analytics/collectFromAppsFlyer"
    virtual Platform::Task<Models::Users::Responses::InstallationDataAnalyticsCollectResponse>
    CollectInstallationId(
        std::optional<Models::Users::Requests::InstallationDataAnalyticsCollectRequest> request) = 0;
};

} // namespace Drapo::Shared
