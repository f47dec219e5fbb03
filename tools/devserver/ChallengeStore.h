#pragma once

// The challenges of the local server and each player's entries in them. The tables live in the
// accounts' database (AccountStore.h) beside the ledger's, so each operation is one of its
// transactions.
//
// Challenges move through their statuses on the server's clock alone: upcoming before their
// start, open until voting, in voting until completion, then finished. Whenever no challenge is
// open or upcoming any more, a new table is made relative to the clock (older challenges stay,
// with the looks entered in them): open challenges of every kind the home screen orders ("Daily"
// and "daily" tags, no tag, unlock levels none, 2 and 5, completions on different days, one free,
// one with +03:00 dates, entering rewards, glamour points, dress codes on the fixture's
// categories, rewards by star thresholds), three upcoming ones (the first starts within two
// minutes), one in voting and one finished.
//
// A player's entry in a challenge is waiting for results until it has one; a result is unclaimed
// while not viewed or while its rewards are not claimed, and viewed after that.
//
// The tutorial's challenge is no challenge of the tables: it is open whenever it is asked for and
// never among the lists' `Actual`. A player's look in it gets its group's result at once, kept
// beside the other entries (its record the challenge as it was at the first such look), so that
// it is listed, viewed and claimed as any other.

#include "AccountStore.h"
#include "CatalogueState.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/DateTimeOffset.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace DevServer
{

class ChallengeStore
{
public:
    // The results of the newest viewed looks that the all-challenges reply carries.
    static constexpr int ViewedInReply = 10;
    // The largest page of viewed looks.
    static constexpr int MaxPage = 50;

    // Makes the tables in the accounts' database when they are missing. The tutorial's rewards
    // are taken from the catalogue as it is when the challenge is asked for.
    ChallengeStore(AccountStore& accounts, std::shared_ptr<const CatalogueState> catalogue);

    // The player's lists at `now`: `Actual` every challenge not entered, `WaitingForResults` the
    // entries without a result, `Unclaimed` the results not viewed or with rewards not claimed,
    // `Viewed` the newest `ViewedInReply` of the others; the tutorial challenge when asked for.
    // Makes a new table first when nothing is open or upcoming.
    Drapo::Shared::Models::Rewards::Responses::AllChallengesResponse
    All(AccountStore::Transaction& transaction, int player, Platform::DateTimeOffset now, bool withTutorial);
    // Makes a new table when nothing is open or upcoming at `now` (as `All` does first).
    void EnsureTable(AccountStore::Transaction& transaction, Platform::DateTimeOffset now);
    // The challenges in voting at `now` (past their voting date, before their completion), the
    // first to complete first.
    std::vector<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>
    InVoting(AccountStore::Transaction& transaction, Platform::DateTimeOffset now);
    // The challenge of that id, when it is in voting at `now`.
    std::optional<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>
    InVoting(AccountStore::Transaction& transaction, int challengeId, Platform::DateTimeOffset now);
    // The challenge of that id, when it is open at `now` (started, before its voting), or the
    // tutorial's challenge for its id.
    std::optional<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>
    Open(AccountStore::Transaction& transaction, int challengeId, Platform::DateTimeOffset now);
    // The player's entry, waiting for its result, in a challenge of the table (not the tutorial's).
    void EnterWithoutResult(AccountStore::Transaction& transaction, int player, int challengeId);
    // The player's entry in the tutorial's challenge with its result made at once (as `FinishDue`
    // makes one, submitted at `now`, with the stars `TutorialStars` unless `SetStars` says
    // otherwise); the player's look must be in the look store already.
    void EnterTutorial(AccountStore::Transaction& transaction, int player, Platform::DateTimeOffset now);
    // The player's result in the tutorial's challenge, when the player entered it.
    std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>
    TutorialResult(AccountStore::Transaction& transaction, int player);
    // Gives every entry still waiting whose challenge has completed at `now` its result, in a group
    // of ten: nine made-up rivals (some without a name or a profile) and the player's look, placed
    // by stars (0 to 5, one decimal; a rival tied with the player before the player), with one
    // unclaimed reward for each challenge reward whose star threshold the look reached. `All`
    // runs it first.
    void FinishDue(AccountStore::Transaction& transaction, Platform::DateTimeOffset now);
    // Claims those of `rewardIds` that are the player's and not claimed yet, and gives what they
    // pay; any other id counts nothing. The entry is claimed once none of its rewards is left.
    std::vector<Drapo::Shared::Models::Rewards::Responses::RewardModel>
    ClaimRewards(AccountStore::Transaction& transaction, int player, const std::vector<int>& rewardIds);
    // Marks the player's result in the challenge viewed and gives it; none when the player has no
    // result there.
    std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>
    MarkViewed(AccountStore::Transaction& transaction, int player, int challengeId);
    // The times a reward of the player was claimed.
    int ClaimCount(int player);

    // The player's viewed looks from the `skip`th newest on, at most `take` of them.
    std::vector<Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse>
    Viewed(AccountStore::Transaction& transaction, int player, int skip, int take);

    // Test switch (never reachable over the wire): `perGroup` new challenges with the player's look
    // for each group of completed looks: finished and viewed, finished and not viewed, in voting
    // without a result.
    void GiveLooks(int player, int perGroup, Platform::DateTimeOffset now);
    // Test switch (never reachable over the wire): the stars the player's look in that challenge
    // gets when its result is made.
    void SetStars(int player, int challengeId, double stars);
    // The number of challenges kept.
    int Count();

    // The tutorial's challenge: a dress, in the tutorial's environment, free, open around `now`;
    // its rewards are `TutorialRewards` distinct clothes items of the dresses and the jumpsuits
    // (the catalogue's first), at the star thresholds 1, 2, 3, 4 in that order.
    Drapo::Shared::Models::Rewards::Responses::ChallengeModel TutorialChallenge(Platform::DateTimeOffset now) const;
    static constexpr int TutorialChallengeId = 1;
    static constexpr int TutorialEnvironmentId = 1;
    static constexpr int TutorialRewards = 4;
    // The stars of a look in the tutorial: every reward's threshold reached.
    static constexpr double TutorialStars = 4.5;

private:
    AccountStore& _accounts;
    std::shared_ptr<const CatalogueState> _catalogue;
    std::mutex _mutex;
    std::map<std::pair<int, int>, double> _stars;
};

} // namespace DevServer
