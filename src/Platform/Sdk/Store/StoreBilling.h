#pragma once

// The phone store's billing library: a connection, the product query, the purchase sheet, the
// unfinished purchases and their consumption. This machine has no phone store, so the stand-in
// plays the library's part over the store's own servers (`BillingUrl`, which the local server
// plays under "/store/"):
//
//   - `StartConnection` asks the store's servers whether they answer.
//   - `QueryProductDetails` gives the store's title, price text, price and currency code of the
//     asked product ids it knows.
//   - `LaunchBillingFlow` shows the store's purchase sheet (a top-most canvas of its own with the
//     product, its price and two buttons). "Buy" places the purchase for the account id on the
//     store's servers, which answer it with a token: purchased at once, or pending (the payment
//     completes or fails later, on the store's side); "Cancel" ends it cancelled. What "Buy"
//     does is a test switch (`SetSheetOutcome`: purchased, pending, failed with a code, or
//     cancelled);
//     `SetAutoAnswer` makes the sheet answer as if tapped, without waiting.
//   - `QueryPurchases` lists the account's purchases not consumed yet (purchased or pending);
//     `Consume` finishes a purchased one, after which it is never listed again.
//
// Every call answers a `BillingResult`; nothing throws into the caller. A purchase token is
// never written to a log line or an error text. Main thread only.

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::Store
{

enum class BillingResponseCode
{
    Ok = 0,
    UserCanceled = 1,
    ServiceUnavailable = 2,
    BillingUnavailable = 3,
    ItemUnavailable = 4,
    DeveloperError = 5,
    Error = 6,
    ItemAlreadyOwned = 7,
    ItemNotOwned = 8,
    NetworkError = 12,
};

struct BillingResult
{
    BillingResponseCode responseCode = BillingResponseCode::Ok;
    std::string debugMessage;

    bool Ok() const { return responseCode == BillingResponseCode::Ok; }
};

// A product as the store sells it.
struct ProductDetails
{
    std::string productId;
    std::string title;
    // The price as the store shows it, in the player's currency ("$0.99").
    std::string formattedPrice;
    int64_t priceAmountMicros = 0;
    // ISO 4217 ("USD").
    std::string priceCurrencyCode;
};

enum class PurchaseState
{
    Purchased,
    Pending,
};

struct Purchase
{
    std::string productId;
    std::string purchaseToken;
    std::string accountId;
    PurchaseState purchaseState = PurchaseState::Purchased;
};

struct ProductDetailsResult
{
    BillingResult result;
    std::vector<ProductDetails> products;
};

struct PurchaseResult
{
    BillingResult result;
    // With an Ok result: the purchase, purchased or pending.
    std::optional<Purchase> purchase;
};

struct PurchasesResult
{
    BillingResult result;
    std::vector<Purchase> purchases;
};

// Test switch: what the sheet's "Buy" does.
enum class SheetOutcome
{
    Purchased, // the store takes the payment at once
    Pending,   // the store waits for the payment
    Failed,    // the store refuses (the switch's code)
    Cancelled, // the player turns it down, as "Cancel" does
};

struct StoreOptions
{
    // The store's servers: "<base>/store/". Empty: every call answers BillingUnavailable.
    std::string BillingUrl;
    Net::HttpClientOptions Http;
    TimeSpan Timeout = TimeSpan::FromSeconds(30);
};

class StoreBilling
{
public:
    static constexpr const char* SheetCanvasName = "StorePurchaseSheet";
    static constexpr const char* BuyButtonName = "StoreSheetBuy";
    static constexpr const char* CancelButtonName = "StoreSheetCancel";
    static constexpr int SortingOrder = 32100;

    explicit StoreBilling(StoreOptions options);
    ~StoreBilling();
    StoreBilling(const StoreBilling&) = delete;
    StoreBilling& operator=(const StoreBilling&) = delete;

    Task<BillingResult> StartConnection();
    bool IsReady() const;
    Task<ProductDetailsResult> QueryProductDetails(std::vector<std::string> productIds);
    // Shows the sheet for the product; answers when the player (or the switch) has decided.
    Task<PurchaseResult> LaunchBillingFlow(std::string productId, std::string accountId);
    Task<PurchasesResult> QueryPurchases(std::string accountId);
    Task<BillingResult> Consume(std::string purchaseToken);
    // Ends the connection: the calls under way end with NetworkError and an open sheet as
    // cancelled; a later `StartConnection` connects again.
    void EndConnection();

    const StoreOptions& Options() const;

    // Test entries.
    void SetSheetOutcome(SheetOutcome outcome, BillingResponseCode failure = BillingResponseCode::Error);
    void SetAutoAnswer(bool autoAnswer);
    bool IsSheetShowing() const;
    // The calls made, as "name(product)" (never a token).
    const std::vector<std::string>& Calls() const;

    // The library's inner state, shared with the calls and the sheet in flight.
    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Platform::Sdk::Store
