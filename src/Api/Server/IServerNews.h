/*
 * Declares two independent reads for the news pop-ups: the pop-ups themselves, asked for by device
 * type, and their metadata, which needs no request.
 */
#pragma once

#include "Drapo/Shared/Models/Users/Requests/InformationalPopupsRequest.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupMetadata.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupsResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The news pop-ups.
class IServerNews
{
public:
    // Virtual for deletion through the interface; there are no fields to clean up.
    virtual ~IServerNews() = default;

    // GET "/api/Popups/GetActualPopups" + "?deviceType={0}"
    virtual Platform::Task<Models::Users::Responses::InformationalPopupsResponse>
    GetActualPopups(std::optional<Models::Users::Requests::InformationalPopupsRequest> request) = 0;
    // GET "/api/Popups/Metadata"
    virtual Platform::Task<Models::Users::Responses::InformationalPopupMetadata> GetPopupMetadata() = 0;
};

} // namespace Drapo::Shared
