/*
 * Keeps one row per account with the time of its last claim and the reply stored with it, and
 * works out from that time when the gifts are due. `Gifts` reads the row through `LastClaim` and
 * passes the due moment to `GiftsDueFrom`; `RecordClaim` replaces the row. Both row operations run
 * in the caller's transaction, so they commit or roll back with its other work.
 */
#include "DailyGiftStore.h"

#include "SqliteDatabase.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Rewards::Responses::GiftResponse;
using Rewards::Responses::GiftType;
using Rewards::Responses::RewardModel;

constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS daily_gift_claims (
    account INTEGER PRIMARY KEY NOT NULL REFERENCES accounts (id),
    claimed_at INTEGER NOT NULL,
    reply TEXT NOT NULL
);
)";

RewardModel Currency(int id, Balance::Currency currency, int amount)
{
    RewardModel reward;
    reward.Id = id;
    reward.Currency = currency;
    reward.CurrencyAmount = amount;
    return reward;
}

} // namespace

DailyGiftStore::DailyGiftStore(AccountStore& accounts) : _accounts(accounts)
{
    // IF NOT EXISTS keeps the claims of earlier runs.
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

std::vector<RewardModel> DailyGiftStore::DailyRewards()
{
    return {Currency(9101, Balance::Currency::Coin, 50)};
}

std::vector<RewardModel> DailyGiftStore::BoostedRewards()
{
    return {Currency(9102, Balance::Currency::Coin, 100), Currency(9103, Balance::Currency::Diamond, 2)};
}

std::vector<GiftResponse> DailyGiftStore::GiftsDueFrom(Platform::DateTimeOffset dueFrom) const
{
    std::optional<Platform::DateTimeOffset> moment;
    // With `_withoutMoments` set, both gifts carry an empty moment whatever the due time.
    if (!_withoutMoments)
        moment = dueFrom;
    return {GiftResponse(DailyRewards(), GiftType::Daily, moment),
            GiftResponse(BoostedRewards(), GiftType::DailyWithSubscription, moment)};
}

std::vector<GiftResponse> DailyGiftStore::Gifts(AccountStore::Transaction& transaction, int player,
                                                Platform::DateTimeOffset now)
{
    const auto last = LastClaim(transaction, player);
    // Without a claim the gifts are due at `now`; after one, the moment may already lie in the
    // past and stays there until the next claim is recorded.
    return GiftsDueFrom(last ? last->At + Period() : now);
}

std::optional<DailyGiftStore::Claim> DailyGiftStore::LastClaim(AccountStore::Transaction& transaction, int player)
{
    auto found = transaction.Database().Prepare("SELECT claimed_at, reply FROM daily_gift_claims WHERE account = ?1");
    found.Bind(1, int64_t{player});
    if (!found.Step())
        return std::nullopt;
    // The column holds Unix milliseconds, so any finer part of the claim's time is lost.
    return Claim{Platform::DateTimeOffset::FromUnixTimeMilliseconds(found.Int(0)), found.Text(1)};
}

void DailyGiftStore::RecordClaim(AccountStore::Transaction& transaction, int player, Platform::DateTimeOffset at,
                                 const std::string& reply)
{
    // The account is the primary key, so a later claim overwrites the time and reply instead of
    // failing. The write is unconditional: the caller decides whether a claim is due.
    transaction.Database()
        .Prepare("INSERT INTO daily_gift_claims (account, claimed_at, reply) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (account) DO UPDATE SET claimed_at = excluded.claimed_at, reply = excluded.reply")
        .Bind(1, int64_t{player})
        .Bind(2, at.ToUnixTimeMilliseconds())
        .Bind(3, reply)
        .Run();
}

} // namespace DevServer
