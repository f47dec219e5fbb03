/*
 * Plays an app store for the development server: it lists products, places purchases, credits
 * their diamonds to the player's ledger and lets the client consume them. Serve takes a route and
 * a JSON body and returns an HTTP status with a JSON text. Purchases live in a table of the
 * account database, where a row starts as pending and then becomes purchased or failed; consuming
 * is a separate mark on a purchased row. Each change runs in an AccountStore transaction, while
 * the test switches and the credit counter are plain members guarded by the mutex.
 */
#include "StoreStandIn.h"

#include "PlayerLedger.h"
#include "SqliteDatabase.h"
#include "Platform/Crypto/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace DevServer
{

namespace
{

// The token is the primary key, so the same token cannot be stored twice. The state holds
// 'pending', 'purchased' or 'failed'; credited and consumed are 0 or 1. IF NOT EXISTS lets a new
// StoreStandIn open a database that already has the table and keep its rows.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS store_purchases (
    token TEXT PRIMARY KEY NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts (id),
    product TEXT NOT NULL,
    state TEXT NOT NULL,
    credited INTEGER NOT NULL DEFAULT 0,
    consumed INTEGER NOT NULL DEFAULT 0
);
)";

using Currency = Drapo::Shared::Models::Balance::Currency;

std::pair<int, std::string> Error(int status, const std::string& message)
{
    return {status, nlohmann::json{{"error", message}}.dump()};
}

// The pointer leads into the static product list, so it stays valid after the call. An unknown id
// gives null, which callers have to check.
const StoreStandIn::Product* FindProduct(const std::string& id)
{
    for (const auto& product : StoreStandIn::Products())
        if (product.Id == id)
            return &product;
    return nullptr;
}

// Accepts only a JSON string that is wholly a positive decimal number within int. "12" gives 12,
// while the JSON number 12, "12x", "+12", "0", "-3", an empty text and a number too large for int
// all give no account.
std::optional<int> AccountOf(const nlohmann::json& document)
{
    const auto found = document.find("accountId");
    if (found == document.end() || !found->is_string())
        return std::nullopt;
    const std::string id = found->get<std::string>();
    int account = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), account);
    // from_chars stops at the first character it cannot use without reporting an error, so the end
    // has to be compared as well: "12x" parses as 12 with one character left over.
    if (error != std::errc() || end != id.data() + id.size() || account <= 0)
        return std::nullopt;
    return account;
}

std::optional<std::string> TextOf(const nlohmann::json& document, const char* name)
{
    const auto found = document.find(name);
    if (found == document.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// The account goes out as text, the same form AccountOf reads. Any state but pending is reported
// as purchased, so failed purchases have to be filtered out beforehand, as the purchases route
// does in its query.
nlohmann::json ToJson(const StoreStandIn::StoredPurchase& purchase)
{
    return {{"productId", purchase.ProductId},
            {"purchaseToken", purchase.Token},
            {"accountId", std::to_string(purchase.Account)},
            {"purchaseState", purchase.State == "pending" ? "pending" : "purchased"}};
}

// The condition is pasted into the SQL as it stands, so it must be fixed text, with request values
// passed through bind. The column order must match both the indexes read below and the field order
// of StoredPurchase. Rows are copied out in rowid order, so callers can update the table while
// they walk the result.
std::vector<StoreStandIn::StoredPurchase> Select(AccountStore::Transaction& t, const std::string& where,
                                                 const std::function<void(SqliteDatabase::Statement&)>& bind)
{
    auto statement = t.Database().Prepare(
        "SELECT token, account, product, state, credited, consumed FROM store_purchases " + where + " ORDER BY rowid");
    bind(statement);
    std::vector<StoreStandIn::StoredPurchase> found;
    while (statement.Step())
        found.push_back({statement.Text(0), static_cast<int>(statement.Int(1)), statement.Text(2), statement.Text(3),
                         statement.Int(4) != 0, statement.Int(5) != 0});
    return found;
}

// A deleted account counts as unknown, so a purchase for it ends in the same 404 as one for an id
// that was never given out.
bool KnownAccount(AccountStore::Transaction& t, int account)
{
    const auto found = t.FindAccount(account);
    return found.has_value() && !found->Deleted;
}

} // namespace

// Prices are in millionths of the currency unit: 990000 is 0.99 USD. The last number is the
// diamonds that one purchase credits.
const std::vector<StoreStandIn::Product>& StoreStandIn::Products()
{
    static const std::vector<Product> products{
        {"com.drapo.diamonds50", "50 Diamonds", 990000, "USD", 50},
        {"com.drapo.diamonds100", "100 Diamonds", 1990000, "USD", 100},
        {"com.drapo.diamonds200", "200 Diamonds", 3490000, "USD", 200},
        {"com.drapo.diamonds500", "500 Diamonds", 7990000, "USD", 500},
    };
    return products;
}

// Rounds to the nearest cent by adding half a cent before the division: 990000 becomes 995000 /
// 10000 = 99 cents, "$0.99", and 1995000 becomes 200 cents, "$2.00". The dollar sign is fixed,
// which fits a list priced in USD throughout.
std::string StoreStandIn::FormatPrice(int64_t micros)
{
    const int64_t cents = (micros + 5000) / 10000;
    char text[32];
    std::snprintf(text, sizeof text, "$%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

// Creates the table up front, because every later method queries it without checking that it
// exists.
StoreStandIn::StoreStandIn(AccountStore& accounts) : _accounts(accounts)
{
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

std::pair<int, std::string> StoreStandIn::Serve(const std::string& route, const std::string& body,
                                                PlayerLedger& ledger, const CatalogueFixtures& catalogue,
                                                Platform::DateTimeOffset now)
{
    // Tested before the body is read, so while the switch is on even a malformed request gets the
    // 500.
    if (Failing())
        return Error(500, "the store is failing");
    // Parsing with exceptions turned off gives a discarded value for bad JSON, which becomes a
    // 400. Every route needs an object as its body, even connect, which reads nothing from it.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return Error(400, "a JSON object is expected");

    if (route == "connect")
        return {200, "{}"};
    if (route == "products")
    {
        const auto ids = document.find("productIds");
        if (ids == document.end() || !ids->is_array())
            return Error(400, "productIds is a list");
        // Entries that are not strings and ids not on the list are skipped without an error, so
        // the answer can be shorter than the request, or empty. The order is that of the request.
        nlohmann::json products = nlohmann::json::array();
        for (const auto& id : *ids)
            if (id.is_string())
                if (const Product* product = FindProduct(id.get<std::string>()))
                    products.push_back({{"productId", product->Id},
                                        {"title", product->Title},
                                        {"formattedPrice", FormatPrice(product->PriceMicros)},
                                        {"priceAmountMicros", product->PriceMicros},
                                        {"priceCurrencyCode", product->CurrencyCode}});
        return {200, nlohmann::json{{"products", products}}.dump()};
    }
    if (route == "purchase")
        return PlacePurchase(body, ledger, catalogue, now);
    if (route == "purchases")
    {
        const auto account = AccountOf(document);
        if (!account)
            return Error(400, "accountId is a profile id");
        const auto open = _accounts.Run(
            [&](AccountStore::Transaction& t)
            {
                // Pending purchases are listed along with purchased ones, and a purchase leaves
                // the list once it is consumed or has failed.
                return Select(t, "WHERE account = ?1 AND consumed = 0 AND state <> 'failed'",
                              [&](SqliteDatabase::Statement& s) { s.Bind(1, int64_t{*account}); });
            });
        nlohmann::json purchases = nlohmann::json::array();
        for (const auto& purchase : open)
            purchases.push_back(ToJson(purchase));
        return {200, nlohmann::json{{"purchases", purchases}}.dump()};
    }
    if (route == "consume")
    {
        const auto token = TextOf(document, "purchaseToken");
        if (!token)
            return Error(400, "purchaseToken is a text");
        // The check and the update share one transaction, so a token is consumed once: a second
        // request finds the mark and gets 409. A pending or failed purchase also gets 409, and an
        // unknown token gets 404.
        return _accounts.Run(
            [&](AccountStore::Transaction& t) -> std::pair<int, std::string>
            {
                const auto found = Select(t, "WHERE token = ?1", [&](SqliteDatabase::Statement& s) { s.Bind(1, *token); });
                if (found.empty())
                    return Error(404, "unknown purchase");
                if (found.front().Consumed || found.front().State != "purchased")
                    return Error(409, "the purchase cannot be consumed");
                t.Database().Prepare("UPDATE store_purchases SET consumed = 1 WHERE token = ?1").Bind(1, *token).Run();
                return {200, "{}"};
            });
    }
    return Error(404, "not found");
}

std::pair<int, std::string> StoreStandIn::PlacePurchase(const std::string& body, PlayerLedger& ledger,
                                                        const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    // The body is parsed again here. One that is not an object yields no fields and so ends in the
    // 400 below.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    const auto account = AccountOf(document);
    const auto productId = TextOf(document, "productId");
    if (!account || !productId)
        return Error(400, "a purchase is {\"accountId\",\"productId\"}");
    const Product* product = FindProduct(*productId);
    if (product == nullptr)
        return Error(404, "unknown product");
    const auto pending = document.find("pending");
    // Only a JSON true leaves the purchase pending; a missing field, false or another type such as
    // the text "true" completes it at once.
    const bool isPending = pending != document.end() && pending->is_boolean() && pending->get<bool>();
    StoredPurchase purchase{NewToken(), *account, product->Id, isPending ? "pending" : "purchased", false, false};
    const bool placed = _accounts.Run(
        [&](AccountStore::Transaction& t)
        {
            if (!KnownAccount(t, *account))
                return false;
            // The row is stored as pending even when the purchase completes at once, because
            // Complete acts only on a pending row. Insert, credit and change of state share this
            // transaction. The reply is made from the local purchase, which already carries the
            // final state.
            t.Database()
                .Prepare("INSERT INTO store_purchases (token, account, product, state) VALUES (?1, ?2, ?3, 'pending')")
                .Bind(1, purchase.Token)
                .Bind(2, int64_t{purchase.Account})
                .Bind(3, purchase.ProductId)
                .Run();
            if (!isPending)
                Complete(t, purchase, ledger, catalogue, now);
            return true;
        });
    if (!placed)
        return Error(404, "unknown account");
    return {200, ToJson(purchase).dump()};
}

// Must run inside the caller's transaction. The row is read afresh instead of relying on the state
// in the purchase passed in, so a call for a token that is already completed or failed changes
// nothing.
void StoreStandIn::Complete(AccountStore::Transaction& t, const StoredPurchase& purchase, PlayerLedger& ledger,
                            const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    // Only a pending, uncredited purchase completes: a token is credited once.
    auto& db = t.Database();
    {
        auto statement = db.Prepare("SELECT credited, state FROM store_purchases WHERE token = ?1");
        statement.Bind(1, purchase.Token);
        if (!statement.Step() || statement.Int(0) != 0 || statement.Text(1) != "pending")
            return;
    }
    bool credit = false;
    {
        // The lock covers just the read of the switch and is released before the ledger is opened;
        // it is taken again for the counter.
        std::lock_guard lock(_mutex);
        credit = !_neverCredit;
    }
    const Product* product = FindProduct(purchase.ProductId);
    if (credit && product != nullptr)
    {
        PlayerLedger::Book book = ledger.Open(t, purchase.Account, catalogue, now);
        // Adds to the balance the book holds now: a player with 30 diamonds who buys the 50 pack
        // ends with 80.
        book.SetBalance(Currency::Diamond, book.Balance(Currency::Diamond) + product->Diamonds);
        std::lock_guard lock(_mutex);
        ++_credits;
    }
    // The state becomes purchased even when crediting is switched off, with credited left at 0.
    // Such a purchase is no longer pending, so turning the switch back later does not credit it.
    db.Prepare("UPDATE store_purchases SET state = 'purchased', credited = ?2 WHERE token = ?1")
        .Bind(1, purchase.Token)
        .Bind(2, int64_t{credit ? 1 : 0})
        .Run();
}

// Completes the purchase with the given token, or all pending ones when no token is given, and
// returns how many it took. A token that is unknown or no longer pending gives 0.
int StoreStandIn::CompletePending(PlayerLedger& ledger, const CatalogueFixtures& catalogue,
                                  Platform::DateTimeOffset now, const std::optional<std::string>& token)
{
    return _accounts.Run(
        [&](AccountStore::Transaction& t)
        {
            auto pending = Select(t, "WHERE state = 'pending'", [](SqliteDatabase::Statement&) {});
            int changed = 0;
            for (const auto& purchase : pending)
                if (!token || purchase.Token == *token)
                {
                    Complete(t, purchase, ledger, catalogue, now);
                    ++changed;
                }
            return changed;
        });
}

// Selects purchases as CompletePending does, but ends them without credit. A failed purchase
// cannot be completed later, is not listed as open and cannot be consumed.
int StoreStandIn::FailPending(const std::optional<std::string>& token)
{
    return _accounts.Run(
        [&](AccountStore::Transaction& t)
        {
            auto pending = Select(t, "WHERE state = 'pending'", [](SqliteDatabase::Statement&) {});
            int changed = 0;
            for (const auto& purchase : pending)
                if (!token || purchase.Token == *token)
                {
                    t.Database()
                        .Prepare("UPDATE store_purchases SET state = 'failed' WHERE token = ?1")
                        .Bind(1, purchase.Token)
                        .Run();
                    ++changed;
                }
            return changed;
        });
}

// Returns the whole table in rowid order, including consumed and failed purchases, which the
// purchases route leaves out.
std::vector<StoreStandIn::StoredPurchase> StoreStandIn::Purchases()
{
    return _accounts.Run([](AccountStore::Transaction& t)
                         { return Select(t, "", [](SqliteDatabase::Statement&) {}); });
}

// A token set through SetNextToken is handed out once; after that tokens are random again. A
// random one is "store." followed by 48 hex digits, two for each of 24 bytes, high half first:
// byte 0xA7 gives "a7".
std::string StoreStandIn::NewToken()
{
    {
        std::lock_guard lock(_mutex);
        if (_nextToken)
        {
            std::string token = std::move(*_nextToken);
            // Moving the text out leaves the optional engaged, so without the reset the next
            // purchase would take the moved-from text as its token.
            _nextToken.reset();
            return token;
        }
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string token = "store.";
    for (uint8_t byte : Platform::Crypto::RandomBytes(24))
    {
        token += Hex[byte >> 4];
        token += Hex[byte & 15];
    }
    return token;
}

void StoreStandIn::SetFailing(bool failing)
{
    std::lock_guard lock(_mutex);
    _failing = failing;
}

bool StoreStandIn::Failing() const
{
    std::lock_guard lock(_mutex);
    return _failing;
}

// The delay is only kept here. Serve neither reads it nor waits, so applying it is up to the
// caller that sends the answer.
void StoreStandIn::SetAnswerDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(_mutex);
    _delay = delay;
}

std::chrono::milliseconds StoreStandIn::AnswerDelay() const
{
    std::lock_guard lock(_mutex);
    return _delay;
}

// Complete reads this switch for each purchase, so a change also affects purchases that were
// placed earlier and are still pending.
void StoreStandIn::SetNeverCredit(bool never)
{
    std::lock_guard lock(_mutex);
    _neverCredit = never;
}

// Replaces a preset token that has not been used yet. The text must differ from the tokens already
// stored, since the insert needs a unique key.
void StoreStandIn::SetNextToken(std::string token)
{
    std::lock_guard lock(_mutex);
    _nextToken = std::move(token);
}

// Counts credited purchases, not diamonds, since this object was created; the number is not read
// back from the table.
int StoreStandIn::Credits() const
{
    std::lock_guard lock(_mutex);
    return _credits;
}

} // namespace DevServer
