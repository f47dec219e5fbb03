#pragma once

namespace DevServer
{

class OperationTable;
class AccountStore;
class IdentityTokens;
class ServerClock;

// The account operations: guest accounts, the access-token checks, the ties between accounts
// and the users of the sign-in stand-in (load, create, save, link, the connected providers),
// both deletions, the refused-token report, and the refusal of the old authentication contract.
//
// A tie is one to one: an account has at most one sign-in user and a user at most one account.
// Firebase tokens are accepted only from the stand-in's exchange and unexpired; another one makes
// a save answer `FirebaseTokenRejected`, a link answer `BadFirebaseToken`, and every other
// operation fail with an UnauthorizedError. A deletion frees the account's tie, and its tokens
// then read as of a deleted account.
void ServeAccountOperations(OperationTable& operations, AccountStore& accounts, IdentityTokens& identities,
                            const ServerClock& clock);

} // namespace DevServer
