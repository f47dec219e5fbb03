#pragma once

#include "Api/Server/IUploadLookImage.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/AllChallengesRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Drapo/Shared/Models/Rewards/Requests/ViewUserChallengeRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ViewedChallengesRequest.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/LabelColorsResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResultModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/ViewedChallengesResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// Challenges: the lists, look submission, marking a result viewed, the label colours. The
// look image travels with `IUploadLookImage`.
class IServerChallenges : public virtual IUploadLookImage
{
public:
    virtual ~IServerChallenges() = default;

    // GET "/api/challenges/viewedChallenges" + "?take={0}&skip={1}"
    virtual Platform::Task<Models::Rewards::Responses::ViewedChallengesResponse>
    GetViewedChallenges(std::optional<Models::Rewards::Requests::ViewedChallengesRequest> request) = 0;
    // GET "/api/challenges/all" + "?loadTutorial={0}&deviceType={1}&deviceTypes={2}"
    virtual Platform::Task<Models::Rewards::Responses::AllChallengesResponse>
    GetAllChallenges(std::optional<Models::Rewards::Requests::AllChallengesRequest> request) = 0;
    // POST "/api/challenges/submitLook"
    virtual Platform::Task<Models::Events::SubmitChallengeLookEvents>
    SubmitLook(std::optional<Models::Rewards::Requests::SubmitChallengeLookModel> request) = 0;
    // POST "/api/challenges/submitLook"; the hub takes the compressed look; REST sends the plain look by
    // SubmitLook
    virtual Platform::Task<Models::Events::SubmitChallengeLookEvents> SubmitCompressedLook(
        std::optional<Models::Compressed<Models::Rewards::Requests::SubmitChallengeLookModel>> request) = 0;
    // PUT "/api/challenges/viewChallenge"
    virtual Platform::Task<std::optional<Models::Rewards::Responses::UserChallengeResultModel>>
    MarkChallengeViewed(std::optional<Models::Rewards::Requests::ViewUserChallengeRequest> request) = 0;
    // not offered over REST; only the hub offers it; the proxy refuses it
    virtual Platform::Task<std::optional<Models::Rewards::Responses::LabelColorsResponse>>
    GetLabelColors() = 0;
};

} // namespace Drapo::Shared
