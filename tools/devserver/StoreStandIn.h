#pragma once

#include "AccountStore.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{

class PlayerLedger;
struct CatalogueFixtures;

// The phone store's own servers, which the client's billing library calls (every route a POST
// of JSON under "/store/"):
//
//     connect     {}: 200 {} while the store answers.
//     products    {"productIds":[...]}: the known ones among them, each {"productId", "title",
//                 "formattedPrice", "priceAmountMicros", "priceCurrencyCode"}.
//     purchase    {"accountId","productId","pending"}: a new purchase with its token,
//                 {"productId","purchaseToken","accountId","purchaseState"}; purchased at once
//                 (the account's Diamond grows by the product's diamonds from the store's own
//                 table) or pending. 404 for an unknown product or account.
//     purchases   {"accountId"}: the account's purchases not consumed yet, purchased or pending.
//     consume     {"purchaseToken"}: finishes a purchased one; 404 unknown, 409 pending, failed
//                 or already consumed.
//
// A purchase is credited once, when it completes (never again, whatever is asked later); its
// token is the store's secret and reaches no log line. Purchases are kept in the players'
// database, so they outlive a restart. Pending purchases wait for a test to complete or fail
// them. Switches: every route fails (500), every answer waits a delay, completions credit
// nothing. Thread-safe.
class StoreStandIn
{
public:
    static constexpr const char* Prefix = "/store/";

    struct Product
    {
        std::string Id;
        std::string Title;
        int64_t PriceMicros = 0;
        std::string CurrencyCode;
        int Diamonds = 0;
    };
    // The store's products: "com.drapo.diamonds50" .. "com.drapo.diamonds500".
    static const std::vector<Product>& Products();
    // "$0.99" for 990000 micros.
    static std::string FormatPrice(int64_t micros);

    struct StoredPurchase
    {
        std::string Token;
        int Account = 0;
        std::string ProductId;
        // "pending", "purchased" or "failed".
        std::string State;
        bool Credited = false;
        bool Consumed = false;
    };

    explicit StoreStandIn(AccountStore& accounts);

    // Answers one route: the status and the JSON body.
    std::pair<int, std::string> Serve(const std::string& route, const std::string& body, PlayerLedger& ledger,
                                      const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);

    // Completes (credits) or fails every pending purchase, or only the one of `token`; the
    // number changed.
    int CompletePending(PlayerLedger& ledger, const CatalogueFixtures& catalogue, Platform::DateTimeOffset now,
                        const std::optional<std::string>& token = std::nullopt);
    int FailPending(const std::optional<std::string>& token = std::nullopt);

    std::vector<StoredPurchase> Purchases();

    // Switches.
    void SetFailing(bool failing);
    bool Failing() const;
    void SetAnswerDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds AnswerDelay() const;
    void SetNeverCredit(bool never);
    // The next purchase's token (a test's marker); afterwards tokens are random again.
    void SetNextToken(std::string token);

    // The credits made so far.
    int Credits() const;

private:
    std::pair<int, std::string> PlacePurchase(const std::string& body, PlayerLedger& ledger,
                                              const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);
    std::string NewToken();
    // Marks the purchase purchased and credits it, once; inside the caller's transaction.
    void Complete(AccountStore::Transaction& t, const StoredPurchase& purchase, PlayerLedger& ledger,
                  const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);

    AccountStore& _accounts;
    mutable std::mutex _mutex;
    bool _failing = false;
    bool _neverCredit = false;
    std::chrono::milliseconds _delay{0};
    std::optional<std::string> _nextToken;
    int _credits = 0;
};

} // namespace DevServer
