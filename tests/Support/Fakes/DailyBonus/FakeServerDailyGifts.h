#pragma once

#include "Api/Server/IServerDailyGifts.h"

#include <exception>
#include <functional>
#include <optional>

namespace Support::Fakes
{

// The server's daily gift: a claim answers `claimReply` (or fails with `failure` when set, or
// answers `onClaim`'s task when set: a test holds the reply there); claims are counted.
class FakeServerDailyGifts : public Drapo::Shared::IServerDailyGifts
{
public:
    using ClaimReply = Drapo::Shared::Models::Events::ClaimDailyGiftResponse;

    Platform::Task<Drapo::Shared::Models::Rewards::Responses::DailyGiftResponse> GetDailyGift() override
    {
        return Platform::Task<Drapo::Shared::Models::Rewards::Responses::DailyGiftResponse>::FromResult({});
    }
    Platform::Task<ClaimReply> ClaimDailyGift() override
    {
        ++claims;
        if (onClaim)
            return onClaim();
        if (failure)
            return Platform::Task<ClaimReply>::FromException(failure);
        return Platform::Task<ClaimReply>::FromResult(claimReply);
    }
    Platform::Task<Drapo::Shared::Models::Events::DrapoEvents> ClaimDailyGiftAfterSubscription(
        std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest>) override
    {
        return Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>::FromResult({});
    }

    ClaimReply claimReply{Platform::Nullable<Drapo::Shared::Models::Events::DrapoEvents>(),
                          Platform::Nullable<std::vector<Drapo::Shared::Models::Rewards::Responses::GiftResponse>>()};
    std::exception_ptr failure;
    std::function<Platform::Task<ClaimReply>()> onClaim;
    int claims = 0;
};

} // namespace Support::Fakes
