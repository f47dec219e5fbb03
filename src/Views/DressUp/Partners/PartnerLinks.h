#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Platform/Core/Logger.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

// Opening a partner item's shop link: the visit is reported, then the link (the server's base
// route, "/", the server's shop format with the item's id) opens outside the game only when it
// reads as an address the URL policy accepts on the route's own host; otherwise it is logged and
// nothing opens.
class PartnerLinks
{
public:
    static constexpr const char* LogTag = "PartnerProvider";

    static void OpenShopLink(Api::Analytics::IGameEventsService& events, ApplicationLayer::API::ApiProvider::IApiProviderService& apiProvider,
                             Platform::ILogger& logger, std::optional<int> challengeId, int clothesId);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
