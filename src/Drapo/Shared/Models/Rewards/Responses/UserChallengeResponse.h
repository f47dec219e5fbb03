#pragma once

#include <optional>
#include <utility>

#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/SeasonNameModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResultModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A challenge together with the player's entry in it. The challenge is always there (a reply
// holding null for it fails to read); `Id` and `IsDraft` are the challenge's own.
class UserChallengeResponse final : public IDraftable
{
public:
    // The reader's form takes the draft flag as well: one given in the text overrides the
    // challenge's own, as a member assigned after construction would.
    UserChallengeResponse(ChallengeModel challenge,
                          std::optional<UserChallengeResultModel> result,
                          std::optional<SeasonNameModel> seasonName,
                          std::optional<bool> isDraft = std::nullopt)
        : SeasonName(std::move(seasonName)), _challenge(std::move(challenge)), _result(std::move(result))
    {
        if (isDraft)
            _challenge.IsDraft = *isDraft;
    }

    const ChallengeModel& Challenge() const { return _challenge; }
    ChallengeModel& Challenge() { return _challenge; }
    // The player's entry and result; absent when the player has none.
    const std::optional<UserChallengeResultModel>& Result() const { return _result; }
    std::optional<UserChallengeResultModel>& Result() { return _result; }

    std::optional<SeasonNameModel> SeasonName;

    int Id() const { return _challenge.Id; }
    bool IsDraft() const { return _challenge.IsDraft; }
    void SetIsDraft(bool value) override { _challenge.IsDraft = value; }

    int GetId() const override { return _challenge.Id; }
    bool GetIsDraft() const override { return _challenge.IsDraft; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Challenge", &UserChallengeResponse::_challenge),
            ReadOnly("Result", &UserChallengeResponse::_result),
            ReadOnly("SeasonName", &UserChallengeResponse::SeasonName),
            Computed("Id", &UserChallengeResponse::Id),
            ReadOnly("IsDraft", &UserChallengeResponse::DraftFlag),
        };
    }

private:
    std::optional<bool> DraftFlag() const { return _challenge.IsDraft; }

    ChallengeModel _challenge;
    std::optional<UserChallengeResultModel> _result;
};

} // namespace Drapo::Shared::Models::Rewards::Responses
