#pragma once

// The players' challenge streaks on the local server, kept in the accounts' database
// (AccountStore.h): each player's current and previous streak, and a record per streak reward
// granted, paid once when claimed. The look submission moves the streak in its own transaction
// (`RecordSubmission`): before the current streak's break moment (or with no streak yet) the
// level rises by one, else the current streak becomes the previous one and a new one starts at
// 1; either way the break moment becomes the submission's time plus `BreakAfter`. A level that
// the reward table rewards grants a reward record, whose id the submission answers.

#include <optional>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "CatalogueFixtures.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace DevServer
{

class StreakStore
{
public:
    static Platform::TimeSpan BreakAfter() { return Platform::TimeSpan::FromHours(48); }

    // What a submission answers of the streak.
    struct Moved
    {
        Drapo::Shared::Models::Rewards::Responses::UserStreakModel UserStreak;
        std::optional<int> StreakRewardIdToClaim;
    };

    // A granted streak reward: its reward, whether it was claimed, and the first claim's reply.
    struct Grant
    {
        Drapo::Shared::Models::Rewards::Responses::RewardModel Reward;
        bool Claimed = false;
        std::string ClaimReply;
    };

    // Makes the tables in the accounts' database when they are missing.
    explicit StreakStore(AccountStore& accounts);

    // The streak reward table of the start-up replies: coins at level 2; diamonds at 3 and every
    // 4 levels after; coins at 4 and every 2 after, except every 6th; the catalogue's third
    // clothes item (when it has one) at 7, ahead of the diamonds.
    static std::vector<Drapo::Shared::Models::Rewards::Responses::StreakRewardModel>
    RewardTable(const CatalogueFixtures& catalogue);

    // The player's streaks (no current streak before the first submission).
    Drapo::Shared::Models::Rewards::Responses::UserStreakModel Read(AccountStore::Transaction& transaction,
                                                                    int player);
    // Moves the player's streak for a look submitted at `now` (see above).
    Moved RecordSubmission(AccountStore::Transaction& transaction, int player, const CatalogueFixtures& catalogue,
                           Platform::DateTimeOffset now);
    // The grant of that id when it is the player's; none for an unknown id or another player's.
    std::optional<Grant> FindGrant(AccountStore::Transaction& transaction, int player, int grantId);
    void MarkClaimed(AccountStore::Transaction& transaction, int grantId, const std::string& reply);

    // Test switch (never reachable over the wire): a look submission of the player at `now`, in
    // a transaction of its own.
    Moved RecordSubmission(int player, const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);

private:
    AccountStore& _accounts;
};

} // namespace DevServer
