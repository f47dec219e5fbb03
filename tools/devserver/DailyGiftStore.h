#pragma once

// The players' daily gift on the local server, kept in the accounts' database (AccountStore.h):
// the moment and the reply of each player's last paid claim. The gift is due from that moment
// plus `Period` (a player who never claimed: at once). A claim when due pays the boosted gift's
// rewards (the client always shows the boosted stage) and is recorded with its reply; a claim
// again within `ReplayWindow` of the paid one (a reply lost on the way) answers that reply and
// pays nothing; any other claim before the gift is due is refused.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace DevServer
{

class DailyGiftStore
{
public:
    static Platform::TimeSpan Period() { return Platform::TimeSpan::FromHours(24); }
    static Platform::TimeSpan ReplayWindow() { return Platform::TimeSpan::FromMinutes(1); }

    // The last paid claim of a player.
    struct Claim
    {
        Platform::DateTimeOffset At;
        std::string Reply;
    };

    // Makes the table in the accounts' database when it is missing.
    explicit DailyGiftStore(AccountStore& accounts);

    // The plain gift (coins) and the boosted one (coins and diamonds).
    static std::vector<Drapo::Shared::Models::Rewards::Responses::RewardModel> DailyRewards();
    static std::vector<Drapo::Shared::Models::Rewards::Responses::RewardModel> BoostedRewards();

    // The two gifts, due from `dueFrom` (none carries the moment while the test switch is on).
    std::vector<Drapo::Shared::Models::Rewards::Responses::GiftResponse> GiftsDueFrom(Platform::DateTimeOffset dueFrom) const;
    // The player's gifts as of `now`.
    std::vector<Drapo::Shared::Models::Rewards::Responses::GiftResponse>
    Gifts(AccountStore::Transaction& transaction, int player, Platform::DateTimeOffset now);
    std::optional<Claim> LastClaim(AccountStore::Transaction& transaction, int player);
    void RecordClaim(AccountStore::Transaction& transaction, int player, Platform::DateTimeOffset at,
                     const std::string& reply);

    // Test switch (never reachable over the wire): the gift lists answered carry no moment.
    void AnswerWithoutMoments(bool on) { _withoutMoments = on; }

private:
    AccountStore& _accounts;
    std::atomic<bool> _withoutMoments = false;
};

} // namespace DevServer
