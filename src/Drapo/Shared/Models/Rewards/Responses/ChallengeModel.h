#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeStatus.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A themed dress-up challenge: open from `StartDate`, judged from `VotingDate`, finished at
// `CompletionDate`. A new record has every member zero, false or null, its two lists included.
struct ChallengeModel final : IDraftable
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> FullDescription;
    std::optional<std::string> Tag;
    Platform::DateTimeOffset StartDate;
    Platform::DateTimeOffset VotingDate;
    Platform::DateTimeOffset CompletionDate;
    // The clothes collection of the challenge.
    int CollectionId = 0;
    // Rewards by rating threshold.
    std::optional<std::vector<ChallengeRewardModel>> Rewards;
    // The dress-code requirements.
    std::optional<std::vector<ChallengeRequirementModel>> Requirements;
    int EnteringPrice = 0;
    Balance::Currency EnteringPriceCurrency = Balance::Currency::Diamond;
    // Given for entering; 0 when none.
    int EnteringRewardAmount = 0;
    Balance::Currency EnteringRewardCurrency = Balance::Currency::Diamond;
    std::optional<int> UnlocksAtLevel;
    bool ResultsCalculated = false;
    // The glamour-point requirement; 0 when none.
    int GlamourPoints = 0;
    int Version = 0;
    bool IsDraft = false;
    std::optional<int> EnvironmentContentId;
    // While set, every item counts as owned in this challenge.
    bool IsFree = false;
    std::optional<std::string> LabelText;
    // A `LabelColorModel` identifier.
    std::optional<int> LabelColorId;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    void SetIsDraft(bool value) override { IsDraft = value; }

    // The status at `now`, comparing moments (offsets play no part) in this order: before
    // `StartDate` Upcoming, else before `VotingDate` Open, else before `CompletionDate` Voting,
    // else Finished. A boundary belongs to the later status. The dates are not checked for order:
    // the first test that holds decides.
    ChallengeStatus GetStatus(const Platform::DateTimeOffset& now) const
    {
        if (now < StartDate)
            return ChallengeStatus::Upcoming;
        if (now < VotingDate)
            return ChallengeStatus::Open;
        if (now < CompletionDate)
            return ChallengeStatus::Voting;
        return ChallengeStatus::Finished;
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &ChallengeModel::Id),
            Field("Name", &ChallengeModel::Name),
            Field("FullDescription", &ChallengeModel::FullDescription),
            Field("Tag", &ChallengeModel::Tag),
            Field("StartDate", &ChallengeModel::StartDate),
            Field("VotingDate", &ChallengeModel::VotingDate),
            Field("CompletionDate", &ChallengeModel::CompletionDate),
            Field("CollectionId", &ChallengeModel::CollectionId),
            Field("Rewards", &ChallengeModel::Rewards),
            Field("Requirements", &ChallengeModel::Requirements),
            Field("EnteringPrice", &ChallengeModel::EnteringPrice),
            Field("EnteringPriceCurrency", &ChallengeModel::EnteringPriceCurrency),
            Field("EnteringRewardAmount", &ChallengeModel::EnteringRewardAmount),
            Field("EnteringRewardCurrency", &ChallengeModel::EnteringRewardCurrency),
            Field("UnlocksAtLevel", &ChallengeModel::UnlocksAtLevel),
            Field("ResultsCalculated", &ChallengeModel::ResultsCalculated),
            Field("GlamourPoints", &ChallengeModel::GlamourPoints),
            Field("Version", &ChallengeModel::Version),
            Field("IsDraft", &ChallengeModel::IsDraft),
            Field("EnvironmentContentId", &ChallengeModel::EnvironmentContentId),
            Field("IsFree", &ChallengeModel::IsFree),
            Field("LabelText", &ChallengeModel::LabelText),
            Field("LabelColorId", &ChallengeModel::LabelColorId),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
