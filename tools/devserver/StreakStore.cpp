/*
 * Keeps each player's streak as one row and each granted reward as a row of its own, in SQLite
 * tables inside the accounts' database. A submission reads the streak, works out the new level,
 * writes the row back and then looks the level up in the reward table; a match stores the reward
 * and hands back the new row's id. A claim uses that id with FindGrant and MarkClaimed. The
 * methods that take a transaction leave its extent to the caller, so a streak and its grant are
 * kept or dropped together with the caller's other work.
 */
#include "StreakStore.h"

#include "Platform/Text/Json.h"
#include "SqliteDatabase.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Rewards::Responses::RewardModel;
using Rewards::Responses::StreakModel;
using Rewards::Responses::StreakRewardModel;
using Rewards::Responses::UserStreakModel;

// IF NOT EXISTS lets this run over a database that already holds data, but a column changed here
// does not reach a table that exists. AUTOINCREMENT keeps grant ids from being reused. The reward
// is stored as JSON, so later changes to the reward table leave earlier grants as they were.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS streak_players (
    account INTEGER PRIMARY KEY NOT NULL REFERENCES accounts (id),
    level INTEGER NOT NULL,
    breaks_at INTEGER NOT NULL,
    previous_level INTEGER,
    previous_breaks_at INTEGER
);
CREATE TABLE IF NOT EXISTS streak_rewards (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts (id),
    level INTEGER NOT NULL,
    reward TEXT NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0,
    reply TEXT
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

StreakRewardModel Rule(int id, int level, RewardModel reward, std::optional<int> repeat = std::nullopt,
                       std::optional<int> skip = std::nullopt)
{
    StreakRewardModel rule;
    rule.Id = id;
    rule.StreakLevel = level;
    // The id is read before the next line moves the reward away.
    rule.RewardId = reward.Id;
    rule.Reward = std::move(reward);
    rule.RepeatLevelsInterval = repeat;
    rule.SkipRepeatLevelsInterval = skip;
    return rule;
}

Platform::DateTimeOffset At(int64_t milliseconds)
{
    return Platform::DateTimeOffset::FromUnixTimeMilliseconds(milliseconds);
}

} // namespace

StreakStore::StreakStore(AccountStore& accounts) : _accounts(accounts)
{
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

std::vector<StreakRewardModel> StreakStore::RewardTable(const CatalogueFixtures& catalogue)
{
    std::vector<StreakRewardModel> table;
    const auto& clothes = catalogue.Clothes.Clothes.Get();
    // The third item has index 2, so a shorter catalogue gives a table without this rule.
    if (clothes.size() > 2)
    {
        RewardModel item;
        item.Id = 9001;
        item.ClothesId = clothes[2].Id;
        table.push_back(Rule(1, 7, item));
    }
    // Starting at 3 and repeating by 4, this rule also falls on level 7 (3 + 4), so the clothes
    // rule for 7 goes into the table before it.
    table.push_back(Rule(2, 3, Currency(9002, Balance::Currency::Diamond, 5), 4));
    table.push_back(Rule(3, 2, Currency(9003, Balance::Currency::Coin, 50)));
    table.push_back(Rule(4, 4, Currency(9004, Balance::Currency::Coin, 20), 2, 6));
    return table;
}

UserStreakModel StreakStore::Read(AccountStore::Transaction& transaction, int player)
{
    auto found = transaction.Database().Prepare(
        "SELECT level, breaks_at, previous_level, previous_breaks_at FROM streak_players WHERE account = ?1");
    found.Bind(1, int64_t{player});
    UserStreakModel streak;
    // A player without a row gets a model with neither streak set, which RecordSubmission takes as
    // a start at level 1.
    if (!found.Step())
        return streak;
    streak.CurrentStreak = StreakModel{static_cast<int>(found.Int(0)), At(found.Int(1))};
    // Both previous columns are written together, so a null level stands for the pair.
    if (!found.IsNull(2))
        streak.PreviousStreak = StreakModel{static_cast<int>(found.Int(2)), At(found.Int(3))};
    return streak;
}

StreakStore::Moved StreakStore::RecordSubmission(AccountStore::Transaction& transaction, int player,
                                                 const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    Moved moved;
    UserStreakModel streak = Read(transaction, player);
    // The comparison is strict: with a break moment of 12:00:00.000, a submission at 11:59:59.999
    // raises the level, and one at exactly 12:00 starts again at 1.
    const bool alive = streak.CurrentStreak && streak.CurrentStreak->WillBeBrokenAt &&
                       now < *streak.CurrentStreak->WillBeBrokenAt;
    // This copy has to come before CurrentStreak is overwritten below. While the streak is alive,
    // the previous one stays as it was read.
    if (streak.CurrentStreak && !alive)
        streak.PreviousStreak = streak.CurrentStreak;
    const int level = alive ? streak.CurrentStreak->StreakLevel + 1 : 1;
    streak.CurrentStreak = StreakModel{level, now + BreakAfter()};

    auto& db = transaction.Database();
    // One statement covers a first and a later submission: on conflict the account's row takes the
    // new values. It rewrites the previous streak too, which is why the values read above must be
    // carried along.
    auto write = db.Prepare("INSERT INTO streak_players (account, level, breaks_at, previous_level, previous_breaks_at) "
                            "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (account) DO UPDATE SET level = excluded.level, "
                            "breaks_at = excluded.breaks_at, previous_level = excluded.previous_level, "
                            "previous_breaks_at = excluded.previous_breaks_at");
    write.Bind(1, int64_t{player}).Bind(2, int64_t{level}).Bind(3, streak.CurrentStreak->WillBeBrokenAt->ToUnixTimeMilliseconds());
    // Parameters 4 and 5 stay unbound without a previous streak, and SQLite stores unbound
    // parameters as NULL, which Read tests for.
    if (streak.PreviousStreak)
        write.Bind(4, int64_t{streak.PreviousStreak->StreakLevel})
            .Bind(5, streak.PreviousStreak->WillBeBrokenAt.value_or(now).ToUnixTimeMilliseconds());
    write.Run();

    const auto table = RewardTable(catalogue);
    const StreakRewardModel* rule = StreakRewardModel::GetStreakReward(level, table);
    if (rule && !rule->Reward.IsNull())
    {
        db.Prepare("INSERT INTO streak_rewards (account, level, reward) VALUES (?1, ?2, ?3)")
            .Bind(1, int64_t{player})
            .Bind(2, int64_t{level})
            .Bind(3, Platform::Text::Json::Serialize(rule->Reward.Get()))
            .Run();
        // Read straight after the insert, because another insert on this connection would change
        // the value.
        moved.StreakRewardIdToClaim = static_cast<int>(db.LastInsertId());
    }
    moved.UserStreak = std::move(streak);
    return moved;
}

std::optional<StreakStore::Grant> StreakStore::FindGrant(AccountStore::Transaction& transaction, int player,
                                                         int grantId)
{
    // The account is part of the condition, so another player's grant looks the same as an unknown
    // id.
    auto found = transaction.Database().Prepare(
        "SELECT reward, claimed, reply FROM streak_rewards WHERE id = ?1 AND account = ?2");
    found.Bind(1, int64_t{grantId}).Bind(2, int64_t{player});
    if (!found.Step())
        return std::nullopt;
    Grant grant;
    grant.Reward = Platform::Text::Json::Deserialize<RewardModel>(found.Text(0));
    grant.Claimed = found.Int(1) != 0;
    // The reply column is NULL until a claim is marked; the caller then gets an empty text and
    // should go by Claimed.
    grant.ClaimReply = found.OptionalText(2).value_or("");
    return grant;
}

// Updates by id alone, whoever owns the grant, and a second call replaces the stored reply. The
// caller has to check owner and Claimed through FindGrant first, in the same transaction.
void StreakStore::MarkClaimed(AccountStore::Transaction& transaction, int grantId, const std::string& reply)
{
    transaction.Database()
        .Prepare("UPDATE streak_rewards SET claimed = 1, reply = ?2 WHERE id = ?1")
        .Bind(1, int64_t{grantId})
        .Bind(2, reply)
        .Run();
}

StreakStore::Moved StreakStore::RecordSubmission(int player, const CatalogueFixtures& catalogue,
                                                 Platform::DateTimeOffset now)
{
    return _accounts.Run([&](AccountStore::Transaction& t) { return RecordSubmission(t, player, catalogue, now); });
}

} // namespace DevServer
