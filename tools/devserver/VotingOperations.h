#pragma once

#include <memory>

namespace DevServer
{

class AccountStore;
class CatalogueState;
class OperationTable;
class PlayerLedger;
class ServerClock;
class VotingStore;

// The player's voting (VotingStore.h), each call one transaction of the accounts: `GetVotingData`
// answers the batch handed out, `Vote` accepts or refuses its verdicts.
void ServeVotingOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                           VotingStore& voting, std::shared_ptr<CatalogueState> catalogue, const ServerClock& clock);

} // namespace DevServer
