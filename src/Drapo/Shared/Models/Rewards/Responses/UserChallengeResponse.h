#pragma once

#include <optional>
#include <utility>

#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/SeasonNameModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResultModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A challenge together with the player's entry in it. `Id` and `IsDraft` are the challenge's own.
// The server always sends the challenge; one that arrived null stays null, reads as an empty
// challenge (`Id` 0, not a draft) and cannot be marked a draft.
class UserChallengeResponse final : public IDraftable
{
public:
    // The reader's form takes the draft flag as well: one given in the text overrides the
    // challenge's own, as a member assigned after construction would.
    UserChallengeResponse(Platform::Nullable<ChallengeModel> challenge,
                          std::optional<UserChallengeResultModel> result,
                          std::optional<SeasonNameModel> seasonName,
                          std::optional<bool> isDraft = std::nullopt)
        : SeasonName(std::move(seasonName)), _challenge(std::move(challenge)), _result(std::move(result))
    {
        if (isDraft && !_challenge.IsNull())
            _challenge.Edit().IsDraft = *isDraft;
    }

    const Platform::Nullable<ChallengeModel>& Challenge() const { return _challenge; }
    Platform::Nullable<ChallengeModel>& Challenge() { return _challenge; }
    // The player's entry and result; absent when the player has none.
    const std::optional<UserChallengeResultModel>& Result() const { return _result; }
    std::optional<UserChallengeResultModel>& Result() { return _result; }

    std::optional<SeasonNameModel> SeasonName;

    int Id() const { return _challenge->Id; }
    bool IsDraft() const { return _challenge->IsDraft; }
    // Throws InvalidOperationException for a challenge that arrived null.
    void SetIsDraft(bool value) override;

    int GetId() const override { return _challenge->Id; }
    bool GetIsDraft() const override { return _challenge->IsDraft; }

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
    std::optional<bool> DraftFlag() const { return _challenge->IsDraft; }

    Platform::Nullable<ChallengeModel> _challenge;
    std::optional<UserChallengeResultModel> _result;
};

} // namespace Drapo::Shared::Models::Rewards::Responses
