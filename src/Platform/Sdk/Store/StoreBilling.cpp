/*
 * Plays a phone store's billing flow by posting JSON to the store's servers and drawing a purchase
 * sheet over the game. The public calls are coroutines that record themselves, check the
 * connection where they need one, go through Send and turn the reply into a result struct. A
 * purchase also queries the product first and then waits on a choice that a button tap, or the end
 * of the connection, completes. All of them share one State, held by shared pointer, so a call
 * under way can outlive the StoreBilling that started it. StartConnection has to succeed before
 * the queries, purchases and consumption reach the servers.
 */
#include "Platform/Sdk/Store/StoreBilling.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonRecord.h"

#include <utility>

namespace Platform::Sdk::Store
{

using namespace Platform::Engine;

namespace
{

const Color Shade{0.0f, 0.0f, 0.0f, 0.55f};
const Color Sheet{0.97f, 0.97f, 0.98f, 1.0f};
const Color Ink{0.13f, 0.13f, 0.16f, 1.0f};
const Color Muted{0.4f, 0.4f, 0.45f, 1.0f};
const Color BuyColor{0.07f, 0.53f, 0.33f, 1.0f};
const Color CancelColor{0.82f, 0.82f, 0.85f, 1.0f};
const Color Light{1.0f, 1.0f, 1.0f, 1.0f};

// The wire structs from here on list their JSON names in JsonMembers, which the serialiser reads;
// a field left out there is neither sent nor filled in.
struct ProductsRequest
{
    std::vector<std::string> productIds;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("productIds", &ProductsRequest::productIds)};
    }
};

// One entry of the product reply, kept apart from the public ProductDetails so that the wire names
// can change without touching callers.
struct WireProduct
{
    std::string productId;
    std::string title;
    std::string formattedPrice;
    int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("productId", &WireProduct::productId),
            Field("title", &WireProduct::title),
            Field("formattedPrice", &WireProduct::formattedPrice),
            Field("priceAmountMicros", &WireProduct::priceAmountMicros),
            Field("priceCurrencyCode", &WireProduct::priceCurrencyCode),
        };
    }
};

struct ProductsReply
{
    std::vector<WireProduct> products;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("products", &ProductsReply::products)};
    }
};

struct PurchaseRequest
{
    std::string accountId;
    std::string productId;
    // Tells the server to leave the payment open; LaunchBillingFlow sets it when the outcome
    // switch is Pending.
    bool pending = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("accountId", &PurchaseRequest::accountId),
            Field("productId", &PurchaseRequest::productId),
            Field("pending", &PurchaseRequest::pending),
        };
    }
};

// Serves both as the whole reply to "purchase" and as one entry in the reply to "purchases".
struct WirePurchase
{
    std::string productId;
    std::string purchaseToken;
    std::string accountId;
    std::string purchaseState;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("productId", &WirePurchase::productId),
            Field("purchaseToken", &WirePurchase::purchaseToken),
            Field("accountId", &WirePurchase::accountId),
            Field("purchaseState", &WirePurchase::purchaseState),
        };
    }
};

struct PurchasesRequest
{
    std::string accountId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("accountId", &PurchasesRequest::accountId)};
    }
};

struct PurchasesReply
{
    std::vector<WirePurchase> purchases;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("purchases", &PurchasesReply::purchases)};
    }
};

struct ConsumeRequest
{
    std::string purchaseToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("purchaseToken", &ConsumeRequest::purchaseToken)};
    }
};

BillingResult Fail(BillingResponseCode code, std::string message)
{
    return BillingResult{code, std::move(message)};
}

// What a status of the store's servers means to the library.
BillingResponseCode FromStatus(int status)
{
    // The three statuses named here keep a meaning of their own; the rest, such as 500, fall
    // through to the general Error.
    if (status == 404)
        return BillingResponseCode::ItemUnavailable;
    if (status == 409)
        return BillingResponseCode::ItemNotOwned;
    if (status == 503)
        return BillingResponseCode::ServiceUnavailable;
    return BillingResponseCode::Error;
}

// Only the exact text "pending" gives Pending; other text, an empty one included, becomes
// Purchased.
Purchase ToPurchase(const WirePurchase& wire)
{
    return Purchase{wire.productId, wire.purchaseToken, wire.accountId,
                    wire.purchaseState == "pending" ? PurchaseState::Pending : PurchaseState::Purchased};
}

// The cast holds because the object is created with a RectTransform as its transform.
RectTransform& Child(const char* name, Transform& parent)
{
    return static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
}

// Both anchors sit on one point, so the size delta is the rectangle's full size and the position
// is an offset from that point of the parent.
RectTransform& Placed(const char* name, Transform& parent, Vector2 anchor, Vector2 size, Vector2 position)
{
    RectTransform& rect = Child(name, parent);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The anchors span the parent and the delta is zero, so the rectangle follows the parent's size.
RectTransform& Stretched(const char* name, Transform& parent)
{
    RectTransform& rect = Child(name, parent);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Label& Text(RectTransform& rect, const std::string& text, float size, Color color)
{
    auto& label = rect.GetGameObject().AddComponent<Label>();
    // Titles and prices come from the server, so markup characters in them are escaped and shown
    // as plain text.
    label.SetText(RichText::Escape(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // The captions lie over the buttons; as raycast targets they would take the taps meant for the
    // button beneath.
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

struct StoreBilling::State
{
    StoreOptions options;
    SheetOutcome outcome = SheetOutcome::Purchased;
    // Read only when the outcome is Failed.
    BillingResponseCode failure = BillingResponseCode::Error;
    bool autoAnswer = false;
    // Set by a successful StartConnection and cleared by EndConnection; a failing call in between
    // leaves it as it is.
    bool connected = false;
    std::vector<std::string> calls;
    // Created by the first Send that has an address, then reused for later calls, also after a
    // reconnect.
    std::unique_ptr<Net::HttpClient> http;
    // Ended by EndConnection: every call under way takes it.
    std::unique_ptr<CancellationTokenSource> lifetime = std::make_unique<CancellationTokenSource>();
    // The sheet on screen and the answer it owes: true for "Buy", false for "Cancel".
    Ref<GameObject> sheet;
    // Holds a value only while a sheet waits for its answer, which is how LaunchBillingFlow knows
    // that a purchase is already on screen.
    std::optional<TaskCompletionSource<bool>> choice;
};

namespace
{

using State = StoreBilling::State;

// One call to the store's servers: the reply's body with a 2xx status, else the failure. The
// body of the request and of the reply may hold a token: neither reaches a message.
struct Exchange
{
    // Its presence alone marks success: a 2xx reply with an empty body still has a value here.
    std::optional<std::string> body;
    // Meaningful only without a body; its default code is Ok, so callers test the body first.
    BillingResult failure;
};

// Turns transport errors and refusing statuses into an Exchange, so callers need no try block
// around the await. The state is passed as a shared pointer and stays alive until the reply is in.
Task<Exchange> Send(std::shared_ptr<State> state, std::string route, std::string body)
{
    if (state->options.BillingUrl.empty())
        co_return Exchange{std::nullopt, Fail(BillingResponseCode::BillingUnavailable, "No store on this device")};
    if (!state->http)
        state->http = std::make_unique<Net::HttpClient>(state->options.Http);
    Net::HttpRequest request;
    request.Method = "POST";
    request.Url = state->options.BillingUrl + route;
    request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    request.Body = std::move(body);
    request.Timeout = state->options.Timeout;
    Exchange exchange;
    try
    {
        // The token is taken when the call starts, so EndConnection cancels the calls already
        // under way, while later ones get the token of the new source.
        Net::HttpResponse response = co_await state->http->SendAsync(std::move(request), state->lifetime->Token());
        if (response.StatusCode >= 200 && response.StatusCode < 300)
            exchange.body = std::move(response.Body);
        else
            exchange.failure = Fail(FromStatus(response.StatusCode),
                                    "The store answered " + route + " with status " + std::to_string(response.StatusCode));
    }
    catch (const OperationCanceledException&)
    {
        // Caught ahead of the general handler so that a cancelled call gets its own message; both
        // handlers answer NetworkError.
        exchange.failure = Fail(BillingResponseCode::NetworkError, "The store's " + route + " call was cancelled");
    }
    catch (const std::exception& e)
    {
        exchange.failure = Fail(BillingResponseCode::NetworkError, "The store did not answer " + route + ": " +
                                                                       ExceptionMessage(e));
    }
    co_return exchange;
}

// A body that does not parse becomes an empty optional, which callers report through Unreadable
// instead of letting the exception out.
template <typename T> std::optional<T> Read(const std::string& body)
{
    try
    {
        return Text::Json::Deserialize<T>(body);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

BillingResult Unreadable(const std::string& route)
{
    return Fail(BillingResponseCode::Error, "The store's answer to " + route + " does not read");
}

// Does nothing to the scene when no sheet is open or its object is already gone; the reference is
// cleared either way.
void CloseSheet(State& state)
{
    if (GameObject* sheet = state.sheet.Get())
        Object::Destroy(*sheet);
    state.sheet = {};
}

// Completes the waiting purchase from a button tap. A tap after the state is gone, or a second tap
// on the same sheet, finds nothing to answer and returns.
void Answer(const std::weak_ptr<State>& weak, bool buy)
{
    auto state = weak.lock();
    if (!state || !state->choice)
        return;
    // The choice is moved out and the sheet closed before the result is set, so a purchase flow
    // that resumes from it already sees a state with no sheet open and may start another.
    auto choice = std::move(*state->choice);
    state->choice.reset();
    CloseSheet(*state);
    choice.TrySetResult(buy);
}

Button& SheetButton(const char* name, RectTransform& parent, Vector2 position, const std::string& caption, Color fill,
                    Color ink)
{
    // Anchored to the middle of the panel's bottom edge. The two buttons are placed at heights 250
    // and 90, 160 apart, and each is 140 high, which leaves a gap of 20 between them.
    RectTransform& rect = Placed(name, parent, {0.5f, 0.0f}, {860.0f, 140.0f}, position);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(fill);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Text(Stretched("Text", rect), caption, 52.0f, ink).SetFontStyle(FontStyle::Bold);
    return button;
}

// The store's sheet: a shade over the game and a panel along the bottom edge with the product,
// its price and the two buttons.
GameObject& BuildSheet(const std::shared_ptr<State>& state, const ProductDetails& product)
{
    GameObject& root = GameObject::CreateWithTransform<RectTransform>(StoreBilling::SheetCanvasName);
    root.AddComponent<Canvas>().SetSortingOrder(StoreBilling::SortingOrder);
    // The sheet has to survive a scene change, because the purchase flow is still waiting for its
    // answer.
    Object::DontDestroyOnLoad(root);

    RectTransform& shade = Stretched("Shade", root.GetTransform());
    shade.GetGameObject().AddComponent<Image>().SetColor(Shade);

    RectTransform& panel = Child("Sheet", shade);
    // Full width along the bottom edge: the anchors span only horizontally, so 760 is the real
    // height, and the pivot at the bottom makes the panel rise from the edge.
    panel.SetAnchorMin({0.0f, 0.0f});
    panel.SetAnchorMax({1.0f, 0.0f});
    panel.SetPivot({0.5f, 0.0f});
    panel.SetSizeDelta({0.0f, 760.0f});
    panel.SetAnchoredPosition({0.0f, 0.0f});
    panel.GetGameObject().AddComponent<Image>().SetColor(Sheet);

    Text(Placed("Store", panel, {0.5f, 1.0f}, {960.0f, 80.0f}, {0.0f, -70.0f}), "Store", 44.0f, Muted);
    Text(Placed("Title", panel, {0.5f, 1.0f}, {960.0f, 100.0f}, {0.0f, -170.0f}), product.title, 60.0f, Ink)
        .SetFontStyle(FontStyle::Bold);
    Text(Placed("Price", panel, {0.5f, 1.0f}, {960.0f, 90.0f}, {0.0f, -270.0f}), product.formattedPrice, 56.0f, Ink);

    // The listeners hold the state weakly, so a sheet left in the scene does not keep it alive.
    std::weak_ptr<State> weak = state;
    Button& buy = SheetButton(StoreBilling::BuyButtonName, panel, {0.0f, 250.0f}, "Buy", BuyColor, Light);
    // The subscription is tied to the button and ends with it.
    buy.OnClick().AddListener([weak] { Answer(weak, true); }).AddTo(buy);
    Button& cancel = SheetButton(StoreBilling::CancelButtonName, panel, {0.0f, 90.0f}, "Cancel", CancelColor, Ink);
    cancel.OnClick().AddListener([weak] { Answer(weak, false); }).AddTo(cancel);
    return root;
}

} // namespace

StoreBilling::StoreBilling(StoreOptions options) : _state(std::make_shared<State>())
{
    _state->options = std::move(options);
}

// Ends the calls under way and the open sheet, so a coroutine waiting on either can finish on its
// own copy of the state pointer.
StoreBilling::~StoreBilling()
{
    EndConnection();
}

void StoreBilling::EndConnection()
{
    _state->connected = false;
    // The new source is in place before the old one is cancelled, so code that resumes from the
    // cancellation and starts a call does not pick up the cancelled token.
    auto ended = std::move(_state->lifetime);
    _state->lifetime = std::make_unique<CancellationTokenSource>();
    ended->Cancel();
    if (_state->choice)
    {
        // An open sheet is answered as "Cancel" would answer it, so its flow ends with
        // UserCanceled and sends no purchase. Without this the flow would wait forever.
        auto choice = std::move(*_state->choice);
        _state->choice.reset();
        choice.TrySetResult(false);
    }
    CloseSheet(*_state);
}

const StoreOptions& StoreBilling::Options() const
{
    return _state->options;
}

Task<BillingResult> StoreBilling::StartConnection()
{
    // The coroutines copy the state pointer before their first await and work through it from then
    // on, since this object may be destroyed while they wait. Keep member access out of the code
    // after an await.
    auto state = _state;
    state->calls.push_back("startConnection()");
    std::string route = "connect";
    std::string body = "{}";
    auto exchange = co_await Send(state, std::move(route), std::move(body));
    if (!exchange.body)
        co_return exchange.failure;
    // Any 2xx reply is enough; its body is not read.
    state->connected = true;
    co_return BillingResult{};
}

// Tells what the last connect or end left behind, without asking the server.
bool StoreBilling::IsReady() const
{
    return _state->connected;
}

Task<ProductDetailsResult> StoreBilling::QueryProductDetails(std::vector<std::string> productIds)
{
    auto state = _state;
    // Records how many ids were asked, not which: three ids give "queryProductDetails(3)".
    state->calls.push_back("queryProductDetails(" + std::to_string(productIds.size()) + ")");
    if (!state->connected)
        co_return ProductDetailsResult{Fail(BillingResponseCode::ServiceUnavailable, "Not connected"), {}};
    ProductsRequest request;
    request.productIds = std::move(productIds);
    std::string route = "products";
    std::string body = Text::Json::Serialize(request);
    auto exchange = co_await Send(state, std::move(route), std::move(body));
    if (!exchange.body)
        co_return ProductDetailsResult{exchange.failure, {}};
    auto reply = Read<ProductsReply>(*exchange.body);
    if (!reply)
        co_return ProductDetailsResult{Unreadable("products"), {}};
    ProductDetailsResult result;
    // An empty product list is still an Ok result, so callers have to check the list as well as
    // the code.
    for (auto& product : reply->products)
        result.products.push_back(ProductDetails{std::move(product.productId), std::move(product.title),
                                                 std::move(product.formattedPrice), product.priceAmountMicros,
                                                 std::move(product.priceCurrencyCode)});
    co_return result;
}

// Runs in four steps: look up the product, get a decision from the sheet or the switch, apply the
// outcome switch, then place the purchase. Each step that fails ends the flow with its own code,
// and the server hears of a purchase only in the last one.
Task<PurchaseResult> StoreBilling::LaunchBillingFlow(std::string productId, std::string accountId)
{
    auto state = _state;
    state->calls.push_back("launchBillingFlow(" + productId + ")");
    if (!state->connected)
        co_return PurchaseResult{Fail(BillingResponseCode::ServiceUnavailable, "Not connected"), {}};
    if (state->choice)
        co_return PurchaseResult{Fail(BillingResponseCode::DeveloperError, "A purchase is already on screen"), {}};
    std::vector<std::string> asked{productId};
    // Goes through the public query, so a launch for "gems" adds two records:
    // "launchBillingFlow(gems)" and then "queryProductDetails(1)". A failed lookup passes its
    // result on unchanged, and no sheet appears.
    auto details = co_await QueryProductDetails(std::move(asked));
    if (!details.result.Ok())
        co_return PurchaseResult{details.result, {}};
    if (details.products.empty())
        co_return PurchaseResult{Fail(BillingResponseCode::ItemUnavailable, "The store has no product " + productId), {}};

    bool buy = true;
    // Read once per purchase: turning the switch on later does not answer a sheet that is already
    // open. With it on, no engine is needed, because nothing is drawn.
    if (!state->autoAnswer)
    {
        if (Platform::Engine::Engine::Current() == nullptr)
            co_return PurchaseResult{Fail(BillingResponseCode::Error, "No activity to show the purchase on"), {}};
        state->choice.emplace();
        // The task is taken before the sheet exists, since Answer and EndConnection move the
        // choice out of the state when they complete it.
        auto answer = state->choice->Task();
        state->sheet = Ref<GameObject>(BuildSheet(state, details.products.front()));
        buy = co_await answer;
    }
    // The outcome is read after the decision, so a test may still change it while the sheet is up.
    // "Cancel" wins over whatever the switch says.
    if (!buy || state->outcome == SheetOutcome::Cancelled)
        co_return PurchaseResult{Fail(BillingResponseCode::UserCanceled, "The player cancelled the purchase"), {}};
    if (state->outcome == SheetOutcome::Failed)
        co_return PurchaseResult{Fail(state->failure, "The store refused the payment"), {}};

    PurchaseRequest request;
    request.accountId = std::move(accountId);
    request.productId = productId;
    // Failed and Cancelled have returned by now, so this is either a purchase paid at once or a
    // pending one.
    request.pending = state->outcome == SheetOutcome::Pending;
    std::string route = "purchase";
    std::string body = Text::Json::Serialize(request);
    auto exchange = co_await Send(state, std::move(route), std::move(body));
    if (!exchange.body)
        co_return PurchaseResult{exchange.failure, {}};
    auto placed = Read<WirePurchase>(*exchange.body);
    // A purchase without a token could not be consumed later, so it is reported as an unreadable
    // answer.
    if (!placed || placed->purchaseToken.empty())
        co_return PurchaseResult{Unreadable("purchase"), {}};
    // Whether the purchase is pending comes from the server's reply, not from the switch that was
    // sent.
    co_return PurchaseResult{BillingResult{}, ToPurchase(*placed)};
}

Task<PurchasesResult> StoreBilling::QueryPurchases(std::string accountId)
{
    auto state = _state;
    // The account id is left out of the record.
    state->calls.push_back("queryPurchases()");
    if (!state->connected)
        co_return PurchasesResult{Fail(BillingResponseCode::ServiceUnavailable, "Not connected"), {}};
    PurchasesRequest request;
    request.accountId = std::move(accountId);
    std::string route = "purchases";
    std::string body = Text::Json::Serialize(request);
    auto exchange = co_await Send(state, std::move(route), std::move(body));
    if (!exchange.body)
        co_return PurchasesResult{exchange.failure, {}};
    auto reply = Read<PurchasesReply>(*exchange.body);
    if (!reply)
        co_return PurchasesResult{Unreadable("purchases"), {}};
    PurchasesResult result;
    // Purchased and pending entries are listed together in the server's order; the caller tells
    // them apart by state.
    for (const auto& purchase : reply->purchases)
        result.purchases.push_back(ToPurchase(purchase));
    co_return result;
}

Task<BillingResult> StoreBilling::Consume(std::string purchaseToken)
{
    auto state = _state;
    // Recorded without its argument, because the token must not show up in the call list.
    state->calls.push_back("consume()");
    if (!state->connected)
        co_return Fail(BillingResponseCode::ServiceUnavailable, "Not connected");
    ConsumeRequest request;
    request.purchaseToken = std::move(purchaseToken);
    std::string route = "consume";
    std::string body = Text::Json::Serialize(request);
    auto exchange = co_await Send(state, std::move(route), std::move(body));
    // For a token the server answers with 409, the caller gets ItemNotOwned. On success the
    // reply's body is ignored.
    if (!exchange.body)
        co_return exchange.failure;
    co_return BillingResult{};
}

void StoreBilling::SetSheetOutcome(SheetOutcome outcome, BillingResponseCode failure)
{
    // Both values are replaced together: a call that names no failure code puts it back to Error.
    // The setting stays for later purchases until it is changed again.
    _state->outcome = outcome;
    _state->failure = failure;
}

void StoreBilling::SetAutoAnswer(bool autoAnswer)
{
    _state->autoAnswer = autoAnswer;
}

bool StoreBilling::IsSheetShowing() const
{
    // Asks the scene object itself, so a sheet destroyed from elsewhere no longer counts as
    // showing.
    return _state->sheet.Get() != nullptr;
}

const std::vector<std::string>& StoreBilling::Calls() const
{
    // A reference to the live list, which grows with later calls; copy it to compare before and
    // after.
    return _state->calls;
}

} // namespace Platform::Sdk::Store
