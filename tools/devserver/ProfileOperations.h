#pragma once

#include "AccountStore.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"

namespace DevServer
{

class OperationTable;

// The players' profiles (name, look, onboarding steps, push token, details and looks of any
// player) and the texts each device stores. Storage is keyed by the device id and needs no
// token: the client's reinstall-proof token store reads it before it holds one, which is
// acceptable only because the server listens on loopback. Push tokens are stored, never logged.
void ServeProfileOperations(OperationTable& operations, AccountStore& accounts);

// A player's profile as the server answers it. Level, counts and closet value are fixture values
// until the issues that keep them per account.
Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse ProfileOf(const StoredAccount& account);

} // namespace DevServer
