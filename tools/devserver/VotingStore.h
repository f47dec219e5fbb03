#pragma once

// The voting of the local server: batches of pairs of other players' looks for a challenge in
// voting, handed out per account, and the one submission of each batch's verdicts. The tables
// live in the accounts' database (AccountStore.h), so each operation is one of its transactions:
// a refused submission rolls back and changes nothing.
//
// A batch is five pairs with fresh ids from the looks entered in the challenge, never the
// player's own; a challenge in voting is seeded with ten looks of generated accounts the first
// time it is asked for, so that a batch exists on a fresh server. The player's batch stays the
// same until it is submitted or its challenge leaves voting. Voting periods are the 12-hour spans
// from midnight UTC; a batch rewards `RewardCoins` coins while the player submitted fewer than
// `MaxVotingTimes` batches in the current period, nothing after. A submission is accepted only
// for the batch handed out, with one verdict for each of its pairs, the period's count as the
// server holds it, and its challenge still in voting; then the verdicts are stored, the reward
// paid, the count raised and the next batch handed out.

#include "AccountStore.h"
#include "ChallengeStore.h"
#include "Drapo/Shared/Models/Events/PostVotingEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingRequest.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "PlayerLedger.h"
#include "Platform/Core/DateTimeOffset.h"

namespace DevServer
{

class VotingStore
{
public:
    static constexpr int PairsPerBatch = 5;
    static constexpr int SeededLooks = 10;
    static constexpr int MaxVotingTimes = 3;
    static constexpr int RewardCoins = 30;
    static constexpr int PeriodHours = 12;

    // Makes the tables in the accounts' database when they are missing.
    VotingStore(AccountStore& accounts, ChallengeStore& challenges);

    // The player's batch at `now` (a new one when none is handed out or its challenge left
    // voting); no pairs when no challenge is in voting.
    Drapo::Shared::Models::Rewards::Responses::GetVotingResponse
    Batch(AccountStore::Transaction& transaction, int player, Platform::DateTimeOffset now);
    // Accepts the verdicts of the batch handed out (see above) and answers the next batch with the
    // reward's balance change; throws HubError for a refused one.
    Drapo::Shared::Models::Events::PostVotingEvents
    Vote(AccountStore::Transaction& transaction, PlayerLedger::Book& book,
         const Drapo::Shared::Models::Rewards::Requests::VotingRequest& request, Platform::DateTimeOffset now);

    // The start of the voting period that holds `now`.
    static Platform::DateTimeOffset PeriodStart(Platform::DateTimeOffset now);

private:
    ChallengeStore& _challenges;
};

} // namespace DevServer
