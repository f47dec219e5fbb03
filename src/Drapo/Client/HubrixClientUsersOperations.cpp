// The hub client's operations of IServerRewards, IServerStarPass, IServerStorage, IServerTapJoy, IServerTime,
// IServerUsers, IServerVoting, INetwork, IServerZudaExchange, IServerTapResearchExchange: each one line over
// the invocation routine. The operations are spread over a few files so that they compile in parallel.

#include "Drapo/Client/Detail/HubrixInvoke.h"
#include "Drapo/Client/HubrixClient.h"

namespace Drapo::Client
{

// The claim operations here each have their own request type but share the DrapoEvents answer. The
// compiler therefore catches a wrong request, but not a wrong string.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ClaimChallengeRewards(
    std::optional<Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "ClaimChallengeRewards");
}

Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ClaimLevelRewards(
    std::optional<Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "ClaimLevelRewards");
}

// The method and string say UserStarPass while the request type says StarPass, so keep the string
// as it is and do not derive it from the type.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ClaimUserStarPassRewards(
    std::optional<Shared::Models::Rewards::Requests::ClaimStarPassRewardsRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "ClaimUserStarPassRewards");
}

Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ClaimStreakReward(
    std::optional<Shared::Models::Rewards::Requests::ClaimStreakRewardRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "ClaimStreakReward");
}

// Takes no request, so the caller cannot ask for a single season and has to pick it out of the
// returned model.
Platform::Task<Shared::Models::Rewards::Responses::StarPassDataModel> HubrixClient::GetStarPassSeasonsData()
{
    return InvokeAsync<Shared::Models::Rewards::Responses::StarPassDataModel>(std::nullopt,
                                                                              "GetStarPassSeasonsData");
}

// The parameter is a type from the Events models, although it is sent as a request here. Other
// operations return types from that namespace; this one returns no value at all.
Platform::Task<>
HubrixClient::AcceptStarPassSeason(std::optional<Shared::Models::Events::AcceptStarPassSeasonEvent> request)
{
    return InvokeWithoutResultAsync(std::move(request), "AcceptStarPassSeason");
}

// Save, Load and Delete are independent calls, and nothing here puts them in order. A caller that
// wants to load what it has just saved should await this task before it calls Load.
Platform::Task<> HubrixClient::Save(std::optional<Shared::Models::Storage::SaveToStorageRequest> request)
{
    return InvokeWithoutResultAsync(std::move(request), "Save");
}

// The one storage operation of the three with a result. Its answer is not optional, so whether
// something was found has to be read from the response and not from an empty optional.
Platform::Task<Shared::Models::Storage::LoadFromStorageResponse>
HubrixClient::Load(std::optional<Shared::Models::Storage::LoadFromStorageRequest> request)
{
    return InvokeAsync<Shared::Models::Storage::LoadFromStorageResponse>(std::move(request), "Load");
}

// The capital letter keeps the name apart from the C++ keyword, and the string is written the same
// way.
Platform::Task<>
HubrixClient::Delete(std::optional<Shared::Models::Storage::DeleteFromStorageRequest> request)
{
    return InvokeWithoutResultAsync(std::move(request), "Delete");
}

// Same shape as ZudaExchange and TapResearchExchange: no request, and DrapoEvents as the answer.
// Between such methods the string alone selects the operation.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ExchangeTapJoyRewards()
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::nullopt, "ExchangeTapJoyRewards");
}

// The time in the answer was taken before the answer travelled back, so by the time the caller
// reads it, it is already late by that delay.
Platform::Task<Shared::Models::Users::Responses::UtcTimeResponse> HubrixClient::GetUtcTime()
{
    return InvokeAsync<Shared::Models::Users::Responses::UtcTimeResponse>(std::nullopt, "GetUtcTime");
}

Platform::Task<Shared::Models::Users::Responses::FirebaseLinkResponse> HubrixClient::LinkFirebaseCredentials(
    std::optional<Shared::Models::Users::Requests::FirebaseLinkRequest> request)
{
    return InvokeAsync<Shared::Models::Users::Responses::FirebaseLinkResponse>(std::move(request),
                                                                               "LinkFirebaseCredentials");
}

// Neither a request nor a result: the caller learns how the call went from whether the task
// completes or fails.
Platform::Task<> HubrixClient::VerifyFirebaseProvider()
{
    return InvokeWithoutResultAsync(std::nullopt, "VerifyFirebaseProvider");
}

Platform::Task<>
HubrixClient::UpdatePushToken(std::optional<Shared::Models::Users::Requests::UpdatePushTokenRequest> request)
{
    return InvokeWithoutResultAsync(std::move(request), "UpdatePushToken");
}

// Answers with one UserNameUpdateEvent and not with DrapoEvents, so code written for the latter
// cannot take this answer as it stands.
Platform::Task<Shared::Models::Events::UserNameUpdateEvent>
HubrixClient::UpdateUserName(std::optional<Shared::Models::Users::Requests::UpdateUserNameRequest> request)
{
    return InvokeAsync<Shared::Models::Events::UserNameUpdateEvent>(std::move(request), "UpdateUserName");
}

// The request comes from the Users models and the answer from the Looks models, unlike
// UpdateUserName, whose answer is an event.
Platform::Task<Shared::Models::Looks::UserLookResponse>
HubrixClient::UpdateUserLook(std::optional<Shared::Models::Users::Requests::UpdateUserLookRequest> request)
{
    return InvokeAsync<Shared::Models::Looks::UserLookResponse>(std::move(request), "UpdateUserLook");
}

Platform::Task<Shared::Models::Users::Responses::FullUserDetailsResponse> HubrixClient::GetFullUserDetails(
    std::optional<Shared::Models::Users::Requests::FullUserDetailsRequest> request)
{
    return InvokeAsync<Shared::Models::Users::Responses::FullUserDetailsResponse>(std::move(request),
                                                                                  "GetFullUserDetails");
}

// Gives no status back. A caller that needs the state after saving has to await this task and then
// call GetOnboardingStatus.
Platform::Task<> HubrixClient::SaveOnboardingSteps(
    std::optional<Shared::Models::Users::Requests::SaveOnboardingRequest> request)
{
    return InvokeWithoutResultAsync(std::move(request), "SaveOnboardingSteps");
}

Platform::Task<Shared::Models::Users::Responses::OnboardingStatusResponse> HubrixClient::GetOnboardingStatus()
{
    return InvokeAsync<Shared::Models::Users::Responses::OnboardingStatusResponse>(std::nullopt,
                                                                                   "GetOnboardingStatus");
}

// Answers with the short form of the looks, ShortUserLooksResponse, and pairs it with a request
// type of its own.
Platform::Task<Shared::Models::Users::Responses::ShortUserLooksResponse>
HubrixClient::GetUserLooks(std::optional<Shared::Models::Users::Requests::ShortUserLooksRequest> request)
{
    return InvokeAsync<Shared::Models::Users::Responses::ShortUserLooksResponse>(std::move(request),
                                                                                 "GetUserLooks");
}

// Takes no request, so the caller cannot choose what it is given to vote on.
Platform::Task<Shared::Models::Rewards::Responses::GetVotingResponse> HubrixClient::GetVotingData()
{
    return InvokeAsync<Shared::Models::Rewards::Responses::GetVotingResponse>(std::nullopt, "GetVotingData");
}

// The answer holds the events that follow a vote and not a new GetVotingResponse, so the next
// voting data needs another call to GetVotingData.
Platform::Task<Shared::Models::Events::PostVotingEvents>
HubrixClient::Vote(std::optional<Shared::Models::Rewards::Requests::VotingRequest> request)
{
    return InvokeAsync<Shared::Models::Events::PostVotingEvents>(std::move(request), "Vote");
}

Platform::Task<Shared::Models::Users::Responses::NetworkInformationModel>
HubrixClient::GetNetworkInformation()
{
    return InvokeAsync<Shared::Models::Users::Responses::NetworkInformationModel>(std::nullopt,
                                                                                  "GetNetworkInformation");
}

// The string matches the method name in full, with Exchange at the end, while
// ExchangeTapJoyRewards puts it first. There is no common pattern from which the names could be
// built.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ZudaExchange()
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::nullopt, "ZudaExchange");
}

Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::TapResearchExchange()
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::nullopt, "TapResearchExchange");
}

} // namespace Drapo::Client
