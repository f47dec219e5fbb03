#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Text/Json.h"
#include "Services/Cache/UrlPathUtils.h"

#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// The player's own submitted look while its results are not calculated yet: the challenge's name,
// the look and the challenge's dress-up background.
struct LookViewWithoutResultsModel
{
    std::string ChallengeName;
    Platform::Guid LookId;
    std::string ChallengeUrl;

    LookViewWithoutResultsModel() = default;
    LookViewWithoutResultsModel(std::string challengeName, Platform::Guid lookId, int challengeId)
        : ChallengeName(std::move(challengeName)), LookId(lookId),
          ChallengeUrl(ApplicationLayer::API::UrlPathUtils::GetDressUpBgPath(challengeId))
    {
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ChallengeName", &LookViewWithoutResultsModel::ChallengeName),
            Field("LookId", &LookViewWithoutResultsModel::LookId),
            Field("ChallengeUrl", &LookViewWithoutResultsModel::ChallengeUrl),
        };
    }
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
