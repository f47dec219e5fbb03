/*
 * Passes both challenge picture formats from the start-up reply to `UrlPathUtils` and keeps
 * nothing itself.
 */
#include "Services/Cache/ChallengesMetaDataService.h"

#include "Platform/Core/Exceptions.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::ApplicationLayer::Cache
{

void ChallengesMetaDataService::Initialize(const Shared::Models::Users::Responses::InitializationResponse& response)
{
    // Checked before either setter runs, so a failing reply leaves the earlier formats in place.
    if (!response.ChallengeMetadata)
        throw Platform::InvalidOperationException("The start-up reply carries no challenge metadata.");
    API::UrlPathUtils::SetChallengeCardImageFormat(response.ChallengeMetadata->ChallengeCardImageFormat());
    API::UrlPathUtils::SetChallengeBackgroundImageFormat(response.ChallengeMetadata->ChallengeBackgroundImageFormat());
}

} // namespace Drapo::ApplicationLayer::Cache
