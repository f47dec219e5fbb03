/*
 * Registers the two challenge list handlers, which turn a request into a ChallengeStore call. Each
 * checks its request first, then opens one accounts transaction in which the access token is
 * resolved to a player and that player's lists are read. The handlers capture the stores and the
 * clock by reference, so these must live as long as the table can call them.
 */
#include "ChallengeOperations.h"

#include "AccountStore.h"
#include "ChallengeStore.h"
#include "OperationRequests.h"
#include "OperationTable.h"
#include "Operations.h"
#include "ServerClock.h"

#include <algorithm>
#include <string>

namespace DevServer
{

namespace
{

// Only a present, negative value throws; zero passes, and a missing value becomes `absent`. The
// member's name goes into the error text.
int NotNegative(const OperationCall& call, const char* member, const std::optional<int>& value, int absent)
{
    if (value && *value < 0)
        throw BadRequestError("The request of " + std::string(call.Operation().Name) + " has a negative " +
                              member + ".");
    return value.value_or(absent);
}

} // namespace

void ServeChallengeOperations(OperationTable& operations, AccountStore& accounts, ChallengeStore& challenges,
                              const ServerClock& clock)
{
    namespace Ops = Operations::IServerChallenges;
    using Transaction = AccountStore::Transaction;
    // NOTE: the stores and the clock live in the server's context, as the table does.

    operations.Serve(Ops::GetAllChallenges,
                     [&accounts, &challenges, &clock](OperationCall& call, const auto& request)
                     {
                         const bool withTutorial = RequireRequest(call, request).LoadTutorial;
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 // Resolved inside the transaction that reads the lists, so the
                                 // player and the lists come from the same state of the database.
                                 const int player =
                                     t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 return challenges.All(t, player, clock.UtcNow(), withTutorial);
                             });
                     });

    operations.Serve(Ops::GetViewedChallenges,
                     [&accounts, &challenges](OperationCall& call, const auto& request)
                     {
                         const auto& page = RequireRequest(call, request);
                         // The page is checked before the transaction, so a bad one is refused
                         // without touching the accounts.
                         const int skip = NotNegative(call, "Skip", page.Skip, 0);
                         // The sign check has to come before the cap: `min` would let -1 through,
                         // and SQLite takes a negative LIMIT as no limit. A Take of 200 becomes
                         // 50, and 0 gives an empty list.
                         const int take =
                             std::min(NotNegative(call, "Take", page.Take, ChallengeStore::ViewedInReply),
                                      ChallengeStore::MaxPage);
                         Drapo::Shared::Models::Rewards::Responses::ViewedChallengesResponse reply;
                         reply.Viewed = accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player =
                                     t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 return challenges.Viewed(t, player, skip, take);
                             });
                         return reply;
                     });
}

} // namespace DevServer
