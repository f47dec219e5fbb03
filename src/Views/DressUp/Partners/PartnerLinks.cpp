/*
 * Reports a visit to a partner item's shop page, builds the link from the server's route and opens
 * it only if it passes the checks here.
 */
#include "Views/DressUp/Partners/PartnerLinks.h"

#include "Platform/Engine/Application.h"
#include "Platform/Text/Uri.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

void PartnerLinks::OpenShopLink(Api::Analytics::IGameEventsService& events,
                                ApplicationLayer::API::ApiProvider::IApiProviderService& apiProvider,
                                Platform::ILogger& logger, std::optional<int> challengeId, int clothesId)
{
    // Tracked before the link is built, so a visit counts even when nothing opens.
    events.TrackDriveTrafficToShop(challengeId, clothesId);
    const std::string route = apiProvider.GetSettings().Route().value_or(std::string());
    const std::string url = ApplicationLayer::API::UrlPathUtils::FormatPartnerLinkUrl(route, clothesId);
    const std::string item = "The shop link of clothes " + std::to_string(clothesId);
    if (url.empty())
    {
        logger.LogWarning(LogTag, item + " does not read from the server's format; nothing is opened.");
        return;
    }
    const auto link = Platform::Text::Uri::TryCreate(url);
    const auto home = Platform::Text::Uri::TryCreate(route);
    // Both addresses must parse before their hosts are compared, and a link on another host is
    // refused even if IsUrlAllowed would accept it.
    if (!link || !home || link->Host() != home->Host() || !Platform::Engine::Application::IsUrlAllowed(url))
    {
        logger.LogWarning(LogTag, item + " is not an address of the game's server; nothing is opened.");
        return;
    }
    Platform::Engine::Application::OpenURL(url);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
