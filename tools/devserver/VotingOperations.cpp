/*
 * Connects the voting operations to the stores: each handler takes the time, opens a transaction,
 * finds the player by access token and passes the work to VotingStore. Reading a batch needs no
 * more than that, while a vote also needs the catalogue and the player's ledger book.
 */
#include "VotingOperations.h"

#include "AccountStore.h"
#include "CatalogueState.h"
#include "OperationRequests.h"
#include "OperationTable.h"
#include "Operations.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "VotingStore.h"

namespace DevServer
{

void ServeVotingOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                           VotingStore& voting, std::shared_ptr<CatalogueState> catalogue, const ServerClock& clock)
{
    namespace Ops = Operations::IServerVoting;
    using Transaction = AccountStore::Transaction;
    // NOTE: the stores and the clock live in the server's context, as the table does.

    operations.Serve(Ops::GetVotingData,
                     [&accounts, &voting, &clock](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         // Read once before the transaction, so the whole batch is worked out for
                         // a single moment.
                         const auto now = clock.UtcNow();
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 return voting.Batch(t, player, now);
                             });
                     });

    operations.Serve(Ops::Vote,
                     [&accounts, &ledger, &voting, catalogue, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& votes = RequireRequest(call, request);
                         // Holding this pointer keeps one catalogue alive and unchanged in
                         // identity for the whole vote, even if Current returns another one
                         // meanwhile.
                         const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
                         const auto now = clock.UtcNow();
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 // The book is opened on the same transaction that the vote is
                                 // recorded in, so both belong to one unit of work.
                                 PlayerLedger::Book book = ledger.Open(t, player, *state, now);
                                 return voting.Vote(t, book, votes, now);
                             });
                     });
}

} // namespace DevServer
