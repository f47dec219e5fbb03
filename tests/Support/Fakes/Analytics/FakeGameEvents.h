/*
 * Turns analytics calls into short log entries that a test can compare with expected ones. Each
 * override records its own name and reduces its arguments to plain values: models become an id or
 * a count, optional and null arguments become fixed markers, and the extra parameters become one
 * text built by `Describe`. Events without an override here fall through to the base stub.
 */
#pragma once

#include "Services/Analytics/GameEventsStub.h"
#include "Support/Fakes/CallLog.h"

#include <string>

namespace Support::Fakes
{

// The game's analytics events of the dress-up screen and the challenge items' reports, logged
// ("WrongDressCode(12)", "DressCode(0)", "TrackBoughtChallengeClothes(7, 50, 0, clothes_id=[1]; ...)"
// with the extra parameters as "key=value" in their order), the free-diamonds events, the
// partner walls' clicks and the look picture's upload ("TrackUploadingImageLook(1500, 2048, <look
// id>)"); the others are dropped.
class FakeGameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    using AnalyticsParameters = Drapo::Api::Analytics::AnalyticsParameters;

    void WrongDressCode(int challengeId) override { calls.Record("WrongDressCode", challengeId); }
    // The challenge and the number of rewards: "TrackVotingResultCollect(31, 2)".
    void TrackVotingResultCollect(const Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse& model,
                                  const List<RewardModel>& rewards) override
    {
        // A null challenge is logged as id 0 and a null reward list as 0 rewards, so a null list
        // and an empty one look the same in the log.
        calls.Record("TrackVotingResultCollect", model.Challenge().IsNull() ? 0 : model.Challenge()->Id,
                     rewards.IsNull() ? 0 : static_cast<int>(rewards->size()));
    }
    void DressCode(int challengeId) override { calls.Record("DressCode", challengeId); }
    void TrackShare(const std::string& shareType, std::optional<int> challengeId) override
    {
        // A share without a challenge is logged as -1, which keeps it apart from a share with id
        // 0.
        calls.Record("TrackShare", shareType, challengeId.value_or(-1));
    }
    void TrackBoughtChallengeClothes(int challengeId, const AnalyticsParameters* additionalParams, int totalDiamonds,
                                     int totalCoins) override
    {
        // The extra parameters are logged last although they come second in the signature;
        // expected entries must follow the logged order. The renewal below does the same.
        calls.Record("TrackBoughtChallengeClothes", challengeId, totalDiamonds, totalCoins, Describe(additionalParams));
    }
    void TrackRenewChallengeClothes(int challengeId, const AnalyticsParameters* additionalParams, int priceInDiamonds,
                                    int priceInCoins) override
    {
        calls.Record("TrackRenewChallengeClothes", challengeId, priceInDiamonds, priceInCoins,
                     Describe(additionalParams));
    }

    void TrackGetFreeDiamonds(Drapo::Api::Bank::FreeOfferType freeOfferType, int diamondAmount,
                              const std::string& placement, const std::string& partner) override
    {
        calls.Record("TrackGetFreeDiamonds", freeOfferType, diamondAmount, placement, partner);
    }
    void TrackTapjoyClick(const std::string& place) override { calls.Record("TrackTapjoyClick", place); }
    void TrackTapResearchClick(const std::string& place) override { calls.Record("TrackTapResearchClick", place); }
    void TrackZudaClick(const std::string& place) override { calls.Record("TrackZudaClick", place); }
    void TrackUploadingImageLook(int milliseconds, int imageSize, const Platform::Guid& lookId) override
    {
        calls.Record("TrackUploadingImageLook", milliseconds, imageSize, lookId.ToString());
    }

    CallLog calls;

private:
    // Joins the pairs in the container's own order, so the parameters a=1 and b=2 give "a=1; b=2".
    static std::string Describe(const AnalyticsParameters* parameters)
    {
        // The word "null" tells a missing parameter set from an empty one, which gives an empty
        // text.
        if (parameters == nullptr)
            return "null";
        std::string text;
        // The separator depends on the text built so far: it is empty for the first pair only, so
        // there is no leading or trailing "; ".
        for (const auto& [key, value] : *parameters)
            text += (text.empty() ? "" : "; ") + key + "=" + value.ToText();
        return text;
    }
};

} // namespace Support::Fakes
