/*
 * Keeps a player's wallet, wardrobe, items, closet value, level and level rewards as SQLite rows
 * keyed by account. Work goes through Open, which writes the starting rows for an account that has
 * none and hands back a Book bound to one transaction and one player. The ledger's own operations
 * run Open and then the Book's reads or writes inside a single AccountStore::Run, so the starting
 * rows and the change are made together. The constructor creates the tables those statements need.
 * State gathers the rows into a LedgerState, whose balances ToBalanceModel then copies into the
 * model.
 */
#include "PlayerLedger.h"

#include <algorithm>

#include "Platform/Text/Json.h"
#include "SqliteDatabase.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Balance::Currency;

// Each statement is IF NOT EXISTS, so running it on a database that already holds the tables keeps
// their rows. The composite primary keys allow one row per currency, clothes or item of an
// account, which the upserts below rely on. AUTOINCREMENT keeps a reward id from being used again.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS ledger_players (
    account INTEGER PRIMARY KEY NOT NULL REFERENCES accounts (id),
    closet_value INTEGER NOT NULL,
    level INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS ledger_balances (
    account INTEGER NOT NULL REFERENCES accounts (id),
    currency INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY (account, currency)
);
CREATE TABLE IF NOT EXISTS ledger_clothes (
    account INTEGER NOT NULL REFERENCES accounts (id),
    clothes INTEGER NOT NULL,
    worn INTEGER NOT NULL,
    acquired INTEGER NOT NULL,
    PRIMARY KEY (account, clothes)
);
CREATE TABLE IF NOT EXISTS ledger_items (
    account INTEGER NOT NULL REFERENCES accounts (id),
    kind INTEGER NOT NULL,
    item INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (account, kind, item)
);
CREATE TABLE IF NOT EXISTS ledger_rewards (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts (id),
    level INTEGER NOT NULL,
    reward TEXT NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0
);
)";

// A new player's wallet.
constexpr int StartingDiamonds = 20;
constexpr int StartingCoins = 500;
constexpr int StartingKeys = 3;
// A new player's wardrobe: the first clothes items of the catalogue, the last of them worn.
constexpr size_t StartingClothes = 2;

} // namespace

// The profile id is only passed through; the amounts come from the array, indexed by the
// currency's number.
Balance::BalanceModel LedgerState::ToBalanceModel(int profileId) const
{
    Balance::BalanceModel model;
    model.ProfileId = profileId;
    model.Diamonds = Balance(Currency::Diamond);
    model.Coins = Balance(Currency::Coin);
    model.Keys = Balance(Currency::Key);
    model.Tapjoy = Balance(Currency::Tapjoy);
    model.IronSource = Balance(Currency::IronSource);
    model.Zuda = Balance(Currency::ZUDA);
    model.TapResearch = Balance(Currency::TapResearch);
    return model;
}

PlayerLedger::PlayerLedger(AccountStore& accounts) : _accounts(accounts)
{
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

// Takes the highest id among the levels whose threshold is reached, so the table needs no sorting.
// With thresholds 0, 100 and 300 for levels 1, 2 and 3, a closet value of 150 gives 2. A value
// below every threshold gives 1.
int PlayerLedger::LevelOf(const CatalogueFixtures& catalogue, int closetValue)
{
    int level = 1;
    for (const auto& model : catalogue.Levels.Items.Get())
        if (model.Threshold <= closetValue)
            level = std::max(level, model.Id);
    return level;
}

// The row in ledger_players is the sign that a player is set up: when it exists nothing is
// written. Otherwise the starting rows are inserted in the caller's transaction, so a failure part
// way leaves no half-made player behind.
PlayerLedger::Book PlayerLedger::Open(AccountStore::Transaction& transaction, int player,
                                      const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    Book book(transaction, player);
    auto& db = transaction.Database();
    auto found = db.Prepare("SELECT 1 FROM ledger_players WHERE account = ?1");
    found.Bind(1, int64_t{player});
    if (found.Step())
        return book;

    // The closet value is the sum of the starting clothes' prices: 30 and 50 would give 80. The
    // last one added is marked worn, also when the catalogue has just one item; an empty catalogue
    // gives no clothes and a closet value of 0.
    int closetValue = 0;
    const auto& clothes = catalogue.Clothes.Clothes.Get();
    for (size_t i = 0; i < std::min(StartingClothes, clothes.size()); ++i)
    {
        book.AddClothes(clothes[i].Id, now);
        closetValue += clothes[i].Price;
        if (i + 1 == std::min(StartingClothes, clothes.size()))
            book.SetWorn(clothes[i].Id, true, now);
    }
    // The default look's hair and make-up are the player's from the start.
    const auto dressup = catalogue.DefaultDressup();
    // An id of 0 means the default look has none, so no item row is written for it.
    if (dressup.HairId != 0)
        book.AddItem(LedgerItemKind::Hair, dressup.HairId, 1);
    if (dressup.MakeupId != 0)
        book.AddItem(LedgerItemKind::Makeup, dressup.MakeupId, 1);
    // These are plain inserts, which fail if a balance row already exists. That is why a balance
    // must not be written for a player before Open has run. The three SetBalance calls after them
    // replace the zeros.
    for (int currency = 0; currency < CurrencyCount; ++currency)
        db.Prepare("INSERT INTO ledger_balances (account, currency, amount) VALUES (?1, ?2, 0)")
            .Bind(1, int64_t{player})
            .Bind(2, int64_t{currency})
            .Run();
    book.SetBalance(Currency::Diamond, StartingDiamonds);
    book.SetBalance(Currency::Coin, StartingCoins);
    book.SetBalance(Currency::Key, StartingKeys);
    // The level is worked out from the starting closet value, and no reward is granted for it.
    // SetClosetValueAndLevel only updates, so it depends on this row.
    db.Prepare("INSERT INTO ledger_players (account, closet_value, level) VALUES (?1, ?2, ?3)")
        .Bind(1, int64_t{player})
        .Bind(2, int64_t{closetValue})
        .Bind(3, int64_t{LevelOf(catalogue, closetValue)})
        .Run();
    return book;
}

// Open comes first even though only one balance changes: it makes sure the starting rows exist, so
// that a later first read does not collide with this one.
void PlayerLedger::SetBalance(int player, Currency currency, int amount, const CatalogueFixtures& catalogue,
                              Platform::DateTimeOffset now)
{
    _accounts.Run([&](AccountStore::Transaction& t) { Open(t, player, catalogue, now).SetBalance(currency, amount); });
}

// Value and level are written in one statement, the level derived from the same value, so the two
// cannot drift apart.
void PlayerLedger::SetClosetValue(int player, int closetValue, const CatalogueFixtures& catalogue,
                                  Platform::DateTimeOffset now)
{
    _accounts.Run([&](AccountStore::Transaction& t)
                  { Open(t, player, catalogue, now).SetClosetValueAndLevel(closetValue, LevelOf(catalogue, closetValue)); });
}

// This may write as well as read, since Open creates a new player's rows. The result holds its own
// data and can be used after the transaction ends.
LedgerState PlayerLedger::Read(int player, const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    return _accounts.Run([&](AccountStore::Transaction& t) { return Open(t, player, catalogue, now).State(); });
}

bool PlayerLedger::MarkWorn(int player, int clothesId, const CatalogueFixtures& catalogue,
                            Platform::DateTimeOffset now)
{
    return _accounts.Run(
        [&](AccountStore::Transaction& t)
        {
            auto book = Open(t, player, catalogue, now);
            // This tests whether the optional holds a value, not the worn mark inside it. Owned
            // but unworn clothes give an optional holding false and go on to the update; only
            // clothes the player does not own stop here.
            if (!book.ClothesWorn(clothesId))
                return false;
            t.Database()
                .Prepare("UPDATE ledger_clothes SET worn = 1 WHERE account = ?1 AND clothes = ?2")
                .Bind(1, int64_t{player})
                .Bind(2, int64_t{clothesId})
                .Run();
            return true;
        });
}

int PlayerLedger::Book::Balance(Currency currency)
{
    auto statement =
        _transaction.Database().Prepare("SELECT amount FROM ledger_balances WHERE account = ?1 AND currency = ?2");
    statement.Bind(1, int64_t{_player}).Bind(2, static_cast<int64_t>(currency));
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

// Replaces the amount instead of adding to it: 500 followed by 300 leaves 300. A caller that
// spends or credits works out the new total from Balance first.
void PlayerLedger::Book::SetBalance(Currency currency, int amount)
{
    _transaction.Database()
        .Prepare("INSERT INTO ledger_balances (account, currency, amount) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (account, currency) DO UPDATE SET amount = excluded.amount")
        .Bind(1, int64_t{_player})
        .Bind(2, static_cast<int64_t>(currency))
        .Bind(3, int64_t{amount})
        .Run();
}

int PlayerLedger::Book::ClosetValue()
{
    auto statement = _transaction.Database().Prepare("SELECT closet_value FROM ledger_players WHERE account = ?1");
    statement.Bind(1, int64_t{_player});
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

// Falls back to 1, the same level LedgerState starts with, when the player has no row.
int PlayerLedger::Book::Level()
{
    auto statement = _transaction.Database().Prepare("SELECT level FROM ledger_players WHERE account = ?1");
    statement.Bind(1, int64_t{_player});
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 1;
}

// The level is stored as given and is not checked against the closet value; callers get it from
// LevelOf. Without a player row nothing changes.
void PlayerLedger::Book::SetClosetValueAndLevel(int closetValue, int level)
{
    _transaction.Database()
        .Prepare("UPDATE ledger_players SET closet_value = ?2, level = ?3 WHERE account = ?1")
        .Bind(1, int64_t{_player})
        .Bind(2, int64_t{closetValue})
        .Bind(3, int64_t{level})
        .Run();
}

std::optional<bool> PlayerLedger::Book::ClothesWorn(int clothesId)
{
    auto statement =
        _transaction.Database().Prepare("SELECT worn FROM ledger_clothes WHERE account = ?1 AND clothes = ?2");
    statement.Bind(1, int64_t{_player}).Bind(2, int64_t{clothesId});
    if (!statement.Step())
        return std::nullopt;
    return statement.Int(0) != 0;
}

// New clothes start unworn. The insert has no conflict clause, so adding clothes the player
// already owns breaks the primary key; ask ClothesWorn first.
void PlayerLedger::Book::AddClothes(int clothesId, Platform::DateTimeOffset acquired)
{
    _transaction.Database()
        .Prepare("INSERT INTO ledger_clothes (account, clothes, worn, acquired) VALUES (?1, ?2, 0, ?3)")
        .Bind(1, int64_t{_player})
        .Bind(2, int64_t{clothesId})
        .Bind(3, acquired.ToUnixTimeMilliseconds())
        .Run();
}

// Overwrites the acquisition time together with the mark, unlike MarkWorn. Clothes that are not
// owned match no row, and nothing happens.
void PlayerLedger::Book::SetWorn(int clothesId, bool worn, Platform::DateTimeOffset acquired)
{
    _transaction.Database()
        .Prepare("UPDATE ledger_clothes SET worn = ?3, acquired = ?4 WHERE account = ?1 AND clothes = ?2")
        .Bind(1, int64_t{_player})
        .Bind(2, int64_t{clothesId})
        .Bind(3, int64_t{worn ? 1 : 0})
        .Bind(4, acquired.ToUnixTimeMilliseconds())
        .Run();
}

void PlayerLedger::Book::MarkWorn(int clothesId)
{
    _transaction.Database()
        .Prepare("UPDATE ledger_clothes SET worn = 1 WHERE account = ?1 AND clothes = ?2")
        .Bind(1, int64_t{_player})
        .Bind(2, int64_t{clothesId})
        .Run();
}

int PlayerLedger::Book::ItemCount(LedgerItemKind kind, int itemId)
{
    auto statement = _transaction.Database().Prepare(
        "SELECT count FROM ledger_items WHERE account = ?1 AND kind = ?2 AND item = ?3");
    statement.Bind(1, int64_t{_player}).Bind(2, static_cast<int64_t>(kind)).Bind(3, int64_t{itemId});
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

// Adds to the copies already owned: 2 stored and 3 added make 5. No limit is applied here, so the
// caller checks ItemCount for the kinds that are owned at most once.
void PlayerLedger::Book::AddItem(LedgerItemKind kind, int itemId, int count)
{
    _transaction.Database()
        .Prepare("INSERT INTO ledger_items (account, kind, item, count) VALUES (?1, ?2, ?3, ?4) "
                 "ON CONFLICT (account, kind, item) DO UPDATE SET count = count + excluded.count")
        .Bind(1, int64_t{_player})
        .Bind(2, static_cast<int64_t>(kind))
        .Bind(3, int64_t{itemId})
        .Bind(4, int64_t{count})
        .Run();
}

int PlayerLedger::Book::GrantReward(int level, const Rewards::Responses::RewardModel& reward)
{
    auto& db = _transaction.Database();
    db.Prepare("INSERT INTO ledger_rewards (account, level, reward) VALUES (?1, ?2, ?3)")
        .Bind(1, int64_t{_player})
        .Bind(2, int64_t{level})
        .Bind(3, Platform::Text::Json::Serialize(reward))
        .Run();
    // The id is that of the connection's latest insert, so it has to be read before another row is
    // inserted.
    return static_cast<int>(db.LastInsertId());
}

// Looking a reward up does not claim it. MarkClaimed belongs in the same transaction as the
// payout, or the same id would be found pending again.
std::optional<Rewards::Responses::RewardModel> PlayerLedger::Book::PendingReward(int rewardId)
{
    auto statement = _transaction.Database().Prepare(
        "SELECT reward FROM ledger_rewards WHERE id = ?1 AND account = ?2 AND claimed = 0");
    statement.Bind(1, int64_t{rewardId}).Bind(2, int64_t{_player});
    if (!statement.Step())
        return std::nullopt;
    return Platform::Text::Json::Deserialize<Rewards::Responses::RewardModel>(statement.Text(0));
}

// The row stays in the table with its mark set; PendingReward and State both filter it out from
// then on.
void PlayerLedger::Book::MarkClaimed(int rewardId)
{
    _transaction.Database()
        .Prepare("UPDATE ledger_rewards SET claimed = 1 WHERE id = ?1 AND account = ?2")
        .Bind(1, int64_t{rewardId})
        .Bind(2, int64_t{_player})
        .Run();
}

LedgerState PlayerLedger::Book::State()
{
    auto& db = _transaction.Database();
    LedgerState state;
    for (int currency = 0; currency < CurrencyCount; ++currency)
        state.Balances[static_cast<size_t>(currency)] = Balance(static_cast<Currency>(currency));
    state.ClosetValue = ClosetValue();
    state.Level = Level();

    // Row order is the order of insertion, and updating a row does not move it, so the starting
    // clothes stay first however often they are worn or renewed.
    auto clothes = db.Prepare("SELECT clothes, worn, acquired FROM ledger_clothes WHERE account = ?1 ORDER BY rowid");
    clothes.Bind(1, int64_t{_player});
    while (clothes.Step())
    {
        Dressup::Bidirectional::ShortOwnedClothesModel owned;
        owned.ClothesId = static_cast<int>(clothes.Int(0));
        owned.IsWorn = clothes.Int(1) != 0;
        owned.PurchaseDate = Platform::DateTimeOffset::FromUnixTimeMilliseconds(clothes.Int(2));
        state.Clothes.push_back(owned);
    }

    auto items = db.Prepare("SELECT kind, item, count FROM ledger_items WHERE account = ?1 ORDER BY rowid");
    items.Bind(1, int64_t{_player});
    while (items.Step())
    {
        const int id = static_cast<int>(items.Int(1));
        // The stored number is the enum's value, so renumbering LedgerItemKind would misread
        // existing rows. Only stickers carry their count on; the other kinds give just the id, and
        // an unknown kind is passed over.
        switch (static_cast<LedgerItemKind>(items.Int(0)))
        {
        case LedgerItemKind::Hair: state.Hair.push_back(id); break;
        case LedgerItemKind::Makeup: state.Makeups.push_back(id); break;
        case LedgerItemKind::Tattoo: state.Tattoos.push_back(id); break;
        case LedgerItemKind::Sticker: state.Stickers.emplace_back(id, static_cast<int>(items.Int(2))); break;
        }
    }

    auto rewards = db.Prepare("SELECT id, reward FROM ledger_rewards WHERE account = ?1 AND claimed = 0 ORDER BY id");
    rewards.Bind(1, int64_t{_player});
    while (rewards.Step())
    {
        Rewards::Responses::UserRewardModel pending;
        pending.Id = static_cast<int>(rewards.Int(0));
        pending.Reward = Platform::Text::Json::Deserialize<Rewards::Responses::RewardModel>(rewards.Text(1));
        // The type is fixed because the rows of this table are grants made for a level.
        pending.Type = Rewards::Responses::UserRewardType::Level;
        state.PendingRewards.push_back(std::move(pending));
    }
    return state;
}

} // namespace DevServer
