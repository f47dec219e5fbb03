#pragma once

namespace DevServer
{

class AccountStore;
class ChallengeStore;
class OperationTable;
class ServerClock;

// The player's challenge lists (ChallengeStore.h), each call one transaction of the accounts:
// `GetAllChallenges` (the tutorial's challenge when the request asks for it; the device kind
// filters nothing) and `GetViewedChallenges` (from `Skip` on, at most `Take` of them, 10 when
// absent and never more than 50; a negative `Skip` or `Take` is refused).
void ServeChallengeOperations(OperationTable& operations, AccountStore& accounts, ChallengeStore& challenges,
                              const ServerClock& clock);

} // namespace DevServer
