#pragma once

#include <memory>
#include <vector>

#include "Drapo/Shared/Models/Balance/ExchangeRateModel.h"
#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"

namespace DevServer
{

class AccountStore;
class CatalogueState;
class ChallengeStore;
class DailyGiftStore;
class LookStore;
class OperationTable;
class PlayerLedger;
class ServerClock;
class StreakStore;

// The operations that spend, earn and claim: buying single items and whole looks, renewing worn
// clothes, exchanging currencies, buying the bank's exchange packs, claiming level rewards and turning the rewarded-video credit
// and the offer and survey walls' credits into diamonds. Prices, rates, thresholds and rewards are the server's own (the catalogue and
// `ExchangeRates`, `Merchandises`), never the request's. Each operation is one transaction of the ledger
// (PlayerLedger.h): an unaffordable, unknown or unowned item, or an item of another kind, is
// refused with a server error and changes nothing; an accepted one answers a `DrapoEvents` of
// exactly what it changed (balances from and to, the closet value, the items added, the levels
// its closet value crossed with their rewards, now pending, the worn marks cleared). A streak
// reward (StreakStore.h) is paid at its first claim; a claim of it again answers that first
// reply and pays nothing; another player's or an unknown one is refused.
void ServeEconomyOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                            StreakStore& streaks, std::shared_ptr<const CatalogueState> catalogue,
                            const ServerClock& clock);

// The look submission, on either transport (the hub's compressed look of at most 8 MiB, REST's
// plain one), for the signed-in player, in one transaction of the ledger: the challenge open on
// the server's clock (the tutorial's always); one look per player and challenge; its flag and
// prices the server's own, never the request's. The worn clothes must be owned (unless the
// challenge is free) and fresh, the hair colour, make-up and tattoos owned or given away (unless
// free), a copy left of every sticker. The entering price is paid (unless free) and the entering
// reward earned; each sticker uses up a copy; the owned worn clothes become worn. A picture in the
// look (a PNG, LookStore.h's bounds) becomes the look's picture; one that is not is refused with
// the look. The reply: a new look id, the entry without a result, the events, the used stickers'
// copies left, the streak after the submission (StreakStore.h) and its reward to claim.
void ServeLookSubmission(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                         StreakStore& streaks, ChallengeStore& challenges, LookStore& looks,
                         std::shared_ptr<const CatalogueState> catalogue, const ServerClock& clock);

// The challenge results of the signed-in player: a claim of challenge rewards pays, in one
// transaction of the ledger, those of its ids that are the player's and not claimed yet (any other
// id pays nothing; an empty list is a claim of nothing) and answers the events; the viewed mark
// takes only the player's own result (else a server error) and answers it.
void ServeChallengeResults(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                           ChallengeStore& challenges, std::shared_ptr<const CatalogueState> catalogue,
                           const ServerClock& clock);

// The daily gift (DailyGiftStore.h) of the signed-in player: its gifts, and its claim, paid in one
// transaction of the ledger and answered with its events and the gifts due a period later.
void ServeDailyGiftOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                              DailyGiftStore& gifts, std::shared_ptr<const CatalogueState> catalogue,
                              const ServerClock& clock);

// The server's exchange rates, as the start-up replies carry them.
const std::vector<Drapo::Shared::Models::Balance::ExchangeRateModel>& ExchangeRates();

// The bank's exchange packs, as the start-up replies carry them: diamonds sold for coins and for
// keys, and a pack of one diamond.
const std::vector<Drapo::Shared::Models::Balance::MerchandiseModel>& Merchandises();

} // namespace DevServer
