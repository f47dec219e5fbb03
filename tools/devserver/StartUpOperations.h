#pragma once

#include <memory>

namespace DevServer
{

class OperationTable;
class AccountStore;
class CatalogueState;
class PlayerLedger;
class ServerClock;

// The start-up replies, made from the catalogue as it is at the call and the calling player: the full
// start-up reply (`InitializeClient`), the tutorial's (`InitializeTutorial`) and the catalogue
// texts of a language change (`UpdateLanguage`, which also stores the player's language).
//
// The start-up reply carries each set the client keeps with a save date (clothes, collections,
// colours, styles, make-ups, hair, stickers) only when the set changed after the client's copy
// was saved (no copy: always), and the server's checksum of every one of them. Balance, owned
// items, closet value, level and the level rewards not yet claimed are the player's own
// (PlayerLedger.h), with the server's exchange rates; challenges, gifts, streaks and the season
// keep their record's defaults until their issues.
void ServeStartUpOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                            std::shared_ptr<const CatalogueState> catalogue, const ServerClock& clock);

} // namespace DevServer
