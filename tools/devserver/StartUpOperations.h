#pragma once

#include <memory>

namespace DevServer
{

class OperationTable;
class AccountStore;
class CatalogueState;

// The start-up replies, made from the catalogue as it is at the call and the calling player: the full
// start-up reply (`InitializeClient`), the tutorial's (`InitializeTutorial`) and the catalogue
// texts of a language change (`UpdateLanguage`, which also stores the player's language).
//
// The start-up reply carries each set the client keeps with a save date (clothes, collections,
// colours, styles, make-ups, hair, stickers) only when the set changed after the client's copy
// was saved (no copy: always), and the server's checksum of every one of them. Balance and owned
// items are fixture values until the issue that keeps them per account; challenges, gifts,
// streaks and the season keep their record's defaults until their issues.
void ServeStartUpOperations(OperationTable& operations, AccountStore& accounts,
                            std::shared_ptr<const CatalogueState> catalogue);

} // namespace DevServer
