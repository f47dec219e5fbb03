// The hub client's operations of IServerChallenges, IServerCloset, IServerDailyGifts, IServerDoomsday,
// IServerHolidayGifts: each one line over the invocation routine. The operations are spread over a few files
// so that they compile in parallel.

#include "Drapo/Client/Detail/HubrixInvoke.h"
#include "Drapo/Client/HubrixClient.h"

namespace Drapo::Client
{

// No default is filled in for a missing request: what the caller leaves empty is passed on empty.
Platform::Task<Shared::Models::Rewards::Responses::ViewedChallengesResponse>
HubrixClient::GetViewedChallenges(
    std::optional<Shared::Models::Rewards::Requests::ViewedChallengesRequest> request)
{
    return InvokeAsync<Shared::Models::Rewards::Responses::ViewedChallengesResponse>(std::move(request),
                                                                                     "GetViewedChallenges");
}

Platform::Task<Shared::Models::Rewards::Responses::AllChallengesResponse>
HubrixClient::GetAllChallenges(std::optional<Shared::Models::Rewards::Requests::AllChallengesRequest> request)
{
    return InvokeAsync<Shared::Models::Rewards::Responses::AllChallengesResponse>(std::move(request),
                                                                                  "GetAllChallenges");
}

// The answer is SubmitChallengeLookEvents, not the DrapoEvents of the Own operations below, so the
// two kinds of answer need separate handling.
Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>
HubrixClient::SubmitLook(std::optional<Shared::Models::Rewards::Requests::SubmitChallengeLookModel> request)
{
    return InvokeAsync<Shared::Models::Events::SubmitChallengeLookEvents>(std::move(request), "SubmitLook");
}

// Takes the model of SubmitLook wrapped in Compressed. The wrapping is the caller's work, as this
// method just moves the request on. The answer is not wrapped and has the same type as that of
// SubmitLook.
Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> HubrixClient::SubmitCompressedLook(
    std::optional<Shared::Models::Compressed<Shared::Models::Rewards::Requests::SubmitChallengeLookModel>>
        request)
{
    // String and request type have to change together. A Compressed request sent as "SubmitLook"
    // would compile, yet it would go to the operation that is paired with the plain model above.
    return InvokeAsync<Shared::Models::Events::SubmitChallengeLookEvents>(std::move(request),
                                                                          "SubmitCompressedLook");
}

// An absent answer arrives as an empty optional and not as a default-made model, so the caller
// tests it first.
Platform::Task<std::optional<Shared::Models::Rewards::Responses::UserChallengeResultModel>>
HubrixClient::MarkChallengeViewed(
    std::optional<Shared::Models::Rewards::Requests::ViewUserChallengeRequest> request)
{
    return InvokeAsync<std::optional<Shared::Models::Rewards::Responses::UserChallengeResultModel>>(
        std::move(request), "MarkChallengeViewed");
}

// Two different absences meet here: the std::nullopt passed below means that there is no request,
// while an empty optional in the finished task means that there is no answer.
Platform::Task<std::optional<Shared::Models::Rewards::Responses::LabelColorsResponse>>
HubrixClient::GetLabelColors()
{
    return InvokeAsync<std::optional<Shared::Models::Rewards::Responses::LabelColorsResponse>>(
        std::nullopt, "GetLabelColors");
}

// The Own operations and RenewClothes follow one pattern, in which just the request type and the
// string change and the answer stays DrapoEvents. In a copy made for a new operation both have to
// be replaced, since a forgotten string still compiles.
Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::OwnDressup(std::optional<Shared::Models::Dressup::Requests::OwnDressupRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "OwnDressup");
}

Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::OwnClothes(std::optional<Shared::Models::Dressup::Requests::OwnClothesRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "OwnClothes");
}

Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::OwnHair(std::optional<Shared::Models::Dressup::Requests::OwnHairRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "OwnHair");
}

Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::OwnMakeup(std::optional<Shared::Models::Dressup::Requests::OwnMakeupRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "OwnMakeup");
}

// The method and its string are plural while the request type is singular, so the string cannot be
// worked out from the type's name.
Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::OwnTattoos(std::optional<Shared::Models::Dressup::Requests::OwnTattooRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "OwnTattoos");
}

Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::OwnSticker(std::optional<Shared::Models::Dressup::Requests::OwnStickerRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "OwnSticker");
}

// Has a request type of its own, RenewClothesRequest, although it returns the same type as
// OwnClothes.
Platform::Task<Shared::Models::Events::DrapoEvents>
HubrixClient::RenewClothes(std::optional<Shared::Models::Dressup::Requests::RenewClothesRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request), "RenewClothes");
}

// Takes no argument, like ClaimDailyGift, but has a different answer type. If the strings were
// exchanged, the routine would be asked to build one type from the other operation's answer.
Platform::Task<Shared::Models::Rewards::Responses::DailyGiftResponse> HubrixClient::GetDailyGift()
{
    return InvokeAsync<Shared::Models::Rewards::Responses::DailyGiftResponse>(std::nullopt, "GetDailyGift");
}

Platform::Task<Shared::Models::Events::ClaimDailyGiftResponse> HubrixClient::ClaimDailyGift()
{
    return InvokeAsync<Shared::Models::Events::ClaimDailyGiftResponse>(std::nullopt, "ClaimDailyGift");
}

// Not a drop-in replacement for ClaimDailyGift: this one takes a request and answers with
// DrapoEvents, where the other takes none and answers with ClaimDailyGiftResponse.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ClaimDailyGiftAfterSubscription(
    std::optional<Shared::Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest> request)
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::move(request),
                                                            "ClaimDailyGiftAfterSubscription");
}

// Reports a failure and gets no value back. The report is itself a call that can fail, and that
// failure reaches the caller through the task.
Platform::Task<> HubrixClient::RegisterAccessTokenValidationFailure(
    std::optional<Shared::Models::Doomsday::AccessTokenValidationFailure> request)
{
    return InvokeWithoutResultAsync(std::move(request), "RegisterAccessTokenValidationFailure");
}

// Returns the same type as ClaimDailyGiftAfterSubscription, but there is no request through which
// the caller could say which gift is meant.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ClaimHolidayGift()
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::nullopt, "ClaimHolidayGift");
}

} // namespace Drapo::Client
