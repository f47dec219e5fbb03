#include "Server.h"

#include "AccountOperations.h"
#include "AnalyticsOperations.h"
#include "CatalogueMethods.h"
#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "ChallengeOperations.h"
#include "EconomyOperations.h"
#include "FixtureGenerator.h"
#include "GeneratedPictures.h"
#include "ProbeSheet.h"
#include "HubSession.h"
#include "IdentityStandIns.h"
#include "PlayerLedger.h"
#include "VotingOperations.h"
#include "LookImageUpload.h"
#include "StatelessOperations.h"
#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HttpServer.h"
#include "Platform/Net/NetworkThread.h"
#include "ProfileOperations.h"
#include "ServerContext.h"
#include "StartUpOperations.h"
#include "TestHubMethods.h"

#include <algorithm>
#include <charconv>

namespace DevServer
{

using Platform::Net::HttpServerRequest;
using Platform::Net::HttpServerResponse;

namespace
{

// Percent-decoding of one path segment; null for a malformed escape.
std::optional<std::string> PercentDecode(std::string_view text)
{
    // Decodes once and leaves a plus sign as it is. "%41" gives high 4 and low 1, so 4 * 16 + 1 =
    // 65, the letter A. An escape cut off by the end of the text, such as "%4", or one with a
    // character that is no hex digit makes the whole segment unusable instead of being copied
    // through.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        };
        int high = hex(text[i + 1]);
        int low = hex(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step then passes the percent sign.
        i += 2;
    }
    return out;
}

HttpServerResponse Answer(int status, std::string contentType, std::string body)
{
    HttpServerResponse response;
    response.StatusCode = status;
    response.Headers.Add("Content-Type", std::move(contentType));
    response.Body = std::move(body);
    return response;
}

// A missing data folder is made readable by its owner only; one that exists is used as it is.
void CreatePrivateFolder(const std::filesystem::path& folder)
{
    // The error_code forms report instead of throwing, so a failure of either step ends in the one
    // IOException below. create_directories also makes missing parents, but the permissions are
    // set on the last folder alone. With perm_options::replace the owner's rights are the whole
    // set, so group and others keep nothing of the default.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     error);
    if (error)
        throw Platform::IOException("Cannot create the data folder " + folder.string() + ": " + error.message());
}

HttpServerResponse NotFound()
{
    return Answer(404, "application/json; charset=utf-8", R"({"error":"not found"})");
}

// "/echo": every text message comes back as it was (the raw WebSocket the benchmarks and the
// transport tests measure the hub against).
class EchoSession final : public Platform::Net::IServerWebSocketHandler
{
public:
    explicit EchoSession(std::shared_ptr<Platform::Net::IServerWebSocket> socket) : _socket(std::move(socket)) {}
    void OnMessage(std::string text) override { _socket->Send(std::move(text)); }
    // Lets go of the socket at the close. From then on OnMessage has nothing to send on, so no
    // message may follow.
    void OnClosed() override { _socket.reset(); }

private:
    std::shared_ptr<Platform::Net::IServerWebSocket> _socket;
};

} // namespace

// Answers the HTTP requests and takes the WebSockets. It shares ownership of the context, and the
// callbacks that outlive a request carry that pointer, or a weak one, instead of the handler
// itself. A respond function is called once, handed on to be called later, or dropped when no
// answer is wanted.
class Server::Handler final : public Platform::Net::IHttpServerHandler
{
public:
    explicit Handler(std::shared_ptr<ServerContext> context) : _context(std::move(context)) {}

    void HandleRequest(HttpServerRequest request, std::function<void(HttpServerResponse)> respond) override
    {
        if ((request.Method == "GET" || request.Method == "HEAD") && request.Path.starts_with("/localization/"))
            return ServeSheet(request, std::move(respond));
        if ((request.Method == "GET" || request.Method == "HEAD") && request.Path == "/remote-config")
            return ServeRemoteConfig(request, std::move(respond));
        if (request.Path == PubSubStandIn::TokenPath || request.Path.starts_with(PubSubStandIn::PublishPrefix))
            return ServePubSub(request, std::move(respond));
        if (request.Path.starts_with(AdNetworkStandIn::Prefix))
            return ServeAdNetwork(request, std::move(respond));
        if (request.Path.starts_with(PartnerStandIn::Prefix))
            return ServePartner(request, std::move(respond));
        if (request.Path.starts_with(MarketplaceStandIn::Prefix))
            return ServeMarketplace(request, std::move(respond));
        if (request.Path.starts_with(StoreStandIn::Prefix))
            return ServeStore(request, std::move(respond));
        // Route fills these in beside its return value: delay for a slow answer, order for a
        // picture still to be made, noAnswer for a request that must stay open. With order or
        // noAnswer set, the returned response is not used.
        std::chrono::milliseconds delay{0};
        std::optional<PictureOrder> order;
        bool noAnswer = false;
        HttpServerResponse response = Route(request, delay, order, noAnswer);
        if (noAnswer)
        {
            // The answer is dropped: the connection waits until the client gives up or the
            // server stops.
            _context->logger->Log(LogTag, request.Method + " " + request.Path + " (no answer)");
            return;
        }
        // ServePicture places an order only after it has dealt with the name, the size and the
        // other faults, so the status is 200 without a further check. The lambda copies the method
        // and the path because the request may be gone when it runs.
        if (order)
        {
            // A generated picture: made at once when small or kept, else on the picture thread,
            // and answered from there.
            _pictures.Get(order->name, order->width, order->height,
                          [context = _context, method = request.Method, path = request.Path, delay,
                           respond = std::move(respond)](std::string png) mutable
                          {
                              Answered(*context, method, path, 200);
                              Deliver(context, Answer(200, "image/png", std::move(png)), delay,
                                      std::move(respond));
                          });
            return;
        }
        Answered(*_context, request.Method, request.Path, response.StatusCode);
        Deliver(_context, std::move(response), delay, std::move(respond));
    }

    // Ends the picture thread; before the server's loop ends, since its answers go there.
    void Stop() { _pictures.Stop(); }
    std::pair<size_t, size_t> CachedPictures() const { return _pictures.Kept(); }

    std::shared_ptr<Platform::Net::IServerWebSocketHandler> AcceptWebSocket(
        const HttpServerRequest& request, std::shared_ptr<Platform::Net::IServerWebSocket> socket) override
    {
        if (request.Path == "/echo")
            return std::make_shared<EchoSession>(std::move(socket));
        // Both hub paths get the same kind of session, which is given the request's headers and
        // started before it is returned. Any other path gets no handler.
        if (request.Path != "/hub" && request.Path != "/api/hub")
            return nullptr;
        auto session = std::make_shared<HubSession>(_context, std::move(socket), request.Headers);
        session->Start();
        _context->logger->Log(LogTag, "Hub connection opened at " + request.Path);
        return session;
    }

private:
    // A generated picture still to be made for the answer.
    struct PictureOrder
    {
        std::string name;
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // The log line names the verb, the path and the status: never the query, the body or a
    // header.
    static void Answered(ServerContext& context, const std::string& method, const std::string& path,
                         int status)
    {
        // The same line goes to the log and to the context's record of requests. It is written
        // when the answer is decided, which for a delayed answer is before it is sent.
        context.logger->Log(LogTag, method + " " + path + " " + std::to_string(status));
        context.RecordRequest(method + " " + path + " " + std::to_string(status));
    }

    // Answers now, or after `delay` on the server's own loop, which goes on serving meanwhile (a
    // slow picture). Any thread: an answer made on the picture thread is handed to the loop.
    static void Deliver(const std::shared_ptr<ServerContext>& context, HttpServerResponse response,
                        std::chrono::milliseconds delay, std::function<void(HttpServerResponse)> respond)
    {
        // Without a delay, respond is called on the thread that called Deliver. The same happens
        // when there is no loop to wait on, so the answer still goes out, only early.
        if (delay.count() <= 0 || context->thread == nullptr)
            return respond(std::move(response));
        // The timer is started from a posted task because the caller may be the picture thread.
        // The task looks at the thread pointer once more, since time has passed by the time it
        // runs.
        context->thread->Post(
            [context, delay, response = std::move(response), respond = std::move(respond)]() mutable
            {
                if (context->thread == nullptr)
                    return;
                // The timer is the loop's: nothing keeps its handle, and it ends with the loop.
                context->thread->StartTimer(
                    delay, [respond = std::move(respond), response = std::move(response)]() mutable
                    { respond(std::move(response)); });
            });
    }

    // Picks by path and returns the response, or sets order or noAnswer for HandleRequest. The
    // order of the tests matters: "/content/looks/" has to come before "/content/", which matches
    // it too. Each substr drops a prefix by its length: 10 for "/pictures/", 15 for
    // "/content/looks/", 9 for "/content/". A verb other than GET and HEAD fails all of these
    // tests and can reach only a REST route or the 404.
    HttpServerResponse Route(const HttpServerRequest& request, std::chrono::milliseconds& delay,
                             std::optional<PictureOrder>& order, bool& noAnswer)
    {
        const std::string& path = request.Path;
        bool read = request.Method == "GET" || request.Method == "HEAD";
        if (read && path.starts_with("/pictures/"))
            return ServePicture(path.substr(10), request.Query, false, delay, order);
        // A look without a submitted picture falls through to the next test, where the rest of the
        // path, "looks/" included, becomes the name of a generated picture.
        if (read && path.starts_with("/content/looks/"))
            if (auto picture = SubmittedPicture(path.substr(15)))
                return Answer(200, "image/png", std::move(*picture));
        if (read && path.starts_with("/content/"))
            return ServePicture(path.substr(9), request.Query, true, delay, order);
        if (read && path == "/redirect")
            return Redirect(request.Query);
        // Sends the client back to the same address, so following the redirects never comes to an
        // end by itself.
        if (read && path == "/redirect/loop")
            return RedirectTo("/redirect/loop");
        if (RestRouteTable::IsRoutePath(path))
            return ServeRest(request, delay, noAnswer);
        return NotFound();
    }

    // The analytics publishing stand-in; the log line names the verb, the path and the status.
    void ServePubSub(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        auto answer = [context = _context, method = request.Method, path = request.Path,
                       respond = std::move(respond)](HttpServerResponse response)
        {
            Answered(*context, method, path, response.DropConnection ? 0 : response.StatusCode);
            respond(std::move(response));
        };
        if (request.Path == PubSubStandIn::TokenPath)
        {
            if (request.Method != "POST")
                return answer(Answer(405, "application/json; charset=utf-8", R"({"error":"invalid_request"})"));
            // The address passed here is the one that Server::PubSubTokenUrl gives out, so the two
            // have to change together.
            return _context->pubSub.ServeToken(request, _context->BaseUrl() + "pubsub/token", _context->clock,
                                               std::move(answer));
        }
        _context->pubSub.ServePublish(request, _context->clock, std::move(answer));
    }

    // The phone store's servers (StoreStandIn.h): every route a POST, answered after the
    // store's delay.
    void ServeStore(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        // Starts as the refusal, which stays in place for any verb but POST.
        std::pair<int, std::string> answer{405, R"({"error":"POST only"})"};
        if (request.Method == "POST")
        {
            const std::string route = request.Path.substr(std::string_view(StoreStandIn::Prefix).size());
            try
            {
                // Holding state keeps this catalogue alive for the whole call. An exception from
                // the store becomes a 500 below, so the request is still logged and answered.
                const auto state = _context->catalogue->Current();
                answer = _context->store->Serve(route, request.Body, *_context->ledger, *state, _context->clock.UtcNow());
            }
            catch (const std::exception&)
            {
                answer = {500, R"({"error":"the store failed"})"};
            }
        }
        Answered(*_context, request.Method, request.Path, answer.first);
        Deliver(_context, Answer(answer.first, "application/json; charset=utf-8", std::move(answer.second)),
                _context->store->AnswerDelay(), std::move(respond));
    }

    // A rewarded view reported by the ad network: the credit of the placement, from the network's
    // table, lands on the profile after the stand-in's delay (or never).
    void ServeAdNetwork(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        // Borrows the method's locals by reference, so it may be called only before the method
        // returns. The credit, which can come later, is given copies instead.
        auto answer = [&](int status, const std::string& body)
        {
            Answered(*_context, request.Method, request.Path, status);
            respond(Answer(status, "application/json; charset=utf-8", body));
        };
        if (request.Path != AdNetworkStandIn::RewardedPath || request.Method != "POST")
            return answer(404, R"({"error":"not found"})");
        const auto view = AdNetworkStandIn::ReadView(request.Body);
        if (!view)
            return answer(400, R"({"error":"a view is {\"userId\",\"placement\"}"})");
        const auto& placements = AdNetworkStandIn::Placements();
        const auto placement = placements.find(view->Placement);
        if (placement == placements.end())
            return answer(404, R"({"error":"unknown placement"})");
        // The checks go from the path to the body and then to the player, and the view is counted
        // only after the last of them, so a refused report changes neither the count nor a
        // balance.
        if (!IsPlayer(view->ProfileId))
            return answer(404, R"({"error":"unknown user"})");
        _context->adNetwork.CountView();
        const int amount = placement->second;
        // No value from CreditDelay means that the credit never comes, yet the answer below still
        // names the amount. With a delay of 0 the balance has changed before the answer goes out.
        if (const auto delay = _context->adNetwork.CreditDelay())
            CreditLater(_context, view->ProfileId, Drapo::Shared::Models::Balance::Currency::IronSource, amount, *delay,
                        "The ad network", [](ServerContext& context) { context.adNetwork.CountCredit(); });
        answer(200, "{\"credited\":" + std::to_string(amount) + "}");
    }

    // A partner's crediting of a completed offer or survey: the partner's own amount lands on the
    // profile's partner balance after the stand-in's delay (or never).
    void ServePartner(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        auto answer = [&](int status, const std::string& body)
        {
            Answered(*_context, request.Method, request.Path, status);
            respond(Answer(status, "application/json; charset=utf-8", body));
        };
        const auto partner = PartnerStandIn::PartnerOf(request.Path);
        const auto& partners = PartnerStandIn::Partners();
        // A path that names no partner and a partner that is not in the table both end as
        // partners.end(), so the one test below covers them and credit can be read after it.
        const auto credit = partner ? partners.find(*partner) : partners.end();
        if (credit == partners.end() || request.Method != "POST")
            return answer(404, R"({"error":"not found"})");
        const auto player = PartnerStandIn::ReadUser(request.Body);
        if (!player)
            return answer(400, R"({"error":"a report is {\"userId\"}"})");
        if (!IsPlayer(*player))
            return answer(404, R"({"error":"unknown user"})");
        _context->partners.CountReport(*partner);
        // Currency and amount come from the partner's own entry, whereas the ad network uses one
        // currency for all its placements. The partner's name is copied into the callback, which
        // may run after this method has returned.
        if (const auto delay = _context->partners.CreditDelay())
            CreditLater(_context, *player, credit->second.Currency, credit->second.Amount, *delay, "The partner " + *partner,
                        [name = *partner](ServerContext& context) { context.partners.CountCredit(name); });
        answer(200, "{\"credited\":" + std::to_string(credit->second.Amount) + "}");
    }

    // The web marketplace: a visit through a signed link, and an offer completed during one, whose
    // credit lands on the profile's `ZUDA` balance after the stand-in's delay (or never).
    void ServeMarketplace(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        auto answer = [&](int status, std::string contentType, const std::string& body)
        {
            Answered(*_context, request.Method, request.Path, status);
            respond(Answer(status, std::move(contentType), body));
        };
        // The visit has to match the prefix exactly, and a HEAD counts as a visit just as a GET
        // does. Under the prefix, only a POST to the offer's path is accepted besides.
        const bool visit = request.Path == MarketplaceStandIn::Prefix && (request.Method == "GET" || request.Method == "HEAD");
        const bool offerDone = request.Path == MarketplaceStandIn::OfferDonePath && request.Method == "POST";
        if (!visit && !offerDone)
            return answer(404, "application/json; charset=utf-8", R"({"error":"not found"})");
        // Without a credential no link can be checked, so the answer is the same 403 as for a
        // query that does not verify. The player comes out of the signed query, and IsPlayer still
        // has to confirm that the account is there.
        const auto credential = _context->marketplace.GetCredential();
        const auto player = credential ? MarketplaceStandIn::VerifiedUser(*credential, request.Query) : std::nullopt;
        if (!player)
            return answer(403, "application/json; charset=utf-8", R"({"error":"the link is not signed for this site"})");
        if (!IsPlayer(*player))
            return answer(404, "application/json; charset=utf-8", R"({"error":"unknown user"})");
        if (visit)
        {
            _context->marketplace.CountVisit();
            // The form's address is made from the checked values only, never from the request.
            std::string action = "offer-done?" + MarketplaceStandIn::SignedQuery(*credential, *player);
            // Replaces each ampersand by its HTML entity, as an attribute value needs. The entity
            // is five characters long and itself starts with an ampersand, so the search goes on
            // at + 5; from at it would find the same one for ever. In "a&b" the match is at 1 and
            // the next search starts at 6, on the b.
            for (size_t at = action.find('&'); at != std::string::npos; at = action.find('&', at + 5))
                action.replace(at, 1, "&amp;");
            // The form's address is relative: the browser resolves it against the page's own, so
            // scheme, host and port need not be written.
            return answer(200, "text/html; charset=utf-8",
                          "<!doctype html><title>Offers</title><form method=\"post\" action=\"" + action +
                              "\"><p>Complete an offer to earn diamonds.</p><button>Offer done</button></form>");
        }
        _context->marketplace.CountOfferDone();
        if (const auto delay = _context->marketplace.CreditDelay())
            CreditLater(_context, *player, Drapo::Shared::Models::Balance::Currency::ZUDA, MarketplaceStandIn::OfferCredit,
                        *delay, "The marketplace", [](ServerContext& context) { context.marketplace.CountCredit(); });
        answer(200, "application/json; charset=utf-8",
               "{\"credited\":" + std::to_string(MarketplaceStandIn::OfferCredit) + "}");
    }

    // True only for an account that exists and is not marked deleted. The look-up is a transaction
    // of its own, separate from the one that later adds the credit.
    bool IsPlayer(int player) const
    {
        return _context->accounts->Run(
            [&](AccountStore::Transaction& t)
            {
                const auto account = t.FindAccount(player);
                return account.has_value() && !account->Deleted;
            });
    }

    // Adds `amount` to the player's `currency` now (a delay of 0 or less) or after `delay` on the
    // server's loop, then counts it; a server gone meanwhile credits nothing.
    static void CreditLater(const std::shared_ptr<ServerContext>& context, int player,
                            Drapo::Shared::Models::Balance::Currency currency, int amount,
                            std::chrono::milliseconds delay, std::string who,
                            std::function<void(ServerContext&)> counted)
    {
        // A weak pointer, so that a credit still waiting on its timer does not keep the context
        // and its stores alive.
        std::weak_ptr<ServerContext> weak = context;
        auto credit = [weak, player, currency, amount, who = std::move(who), counted = std::move(counted)]
        {
            auto context = weak.lock();
            if (!context)
                return;
            // Catalogue and time are those of the moment the credit lands, not of the moment it
            // was reported.
            const auto state = context->catalogue->Current();
            const auto now = context->clock.UtcNow();
            context->accounts->Run(
                [&](AccountStore::Transaction& t)
                {
                    // Reading the balance and writing the sum share one transaction, so that the
                    // sum is based on the balance it replaces. With a balance of 10 and an amount
                    // of 5 the new balance is 15.
                    PlayerLedger::Book book = context->ledger->Open(t, player, *state, now);
                    book.SetBalance(currency, book.Balance(currency) + amount);
                });
            // Counted after the transaction, so whoever sees the new count finds the balance
            // already changed; if the transaction throws, nothing is counted.
            counted(*context);
            context->logger->Log(LogTag, who + " credited " + std::to_string(amount) + " to " + std::to_string(player));
        };
        // Unlike Deliver, which may be called on the picture thread, this starts the timer without
        // posting a task first. Its callers are the methods that serve a request.
        if (delay.count() <= 0 || context->thread == nullptr)
            credit();
        else
            // The timer is the loop's: nothing keeps its handle, and it ends with the loop.
            context->thread->StartTimer(delay, std::move(credit));
    }

    // The remote-configuration document, unless a switch fails the fetch (500) or holds it: a
    // held fetch is answered when a test releases it, with the document as it is then.
    void ServeRemoteConfig(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        // Shared because two places need it: the callback given to BeginFetch answers a held
        // fetch, and this method answers the other outcomes. Which of them will be used is not
        // known until BeginFetch returns, so respond cannot be moved into either.
        auto answer = std::make_shared<std::function<void(HttpServerResponse)>>(std::move(respond));
        std::weak_ptr<ServerContext> weak = _context;
        auto outcome = _context->remoteConfig.BeginFetch(
            [weak, answer, method = request.Method, path = request.Path]
            {
                // The release may come from another thread and after the server has stopped. It
                // does nothing without a context or a loop; otherwise the answer is posted to the
                // loop, where the context is looked up again and the document is turned into JSON.
                auto context = weak.lock();
                if (!context || context->thread == nullptr)
                    return;
                context->thread->Post(
                    [weak, answer, method, path]
                    {
                        auto context = weak.lock();
                        if (!context)
                            return;
                        Answered(*context, method, path, 200);
                        (*answer)(Answer(200, "application/json; charset=utf-8", context->remoteConfig.ToJson()));
                    });
            });
        switch (outcome)
        {
        // Nothing is answered here, and respond lives on in the callback. This line goes to the
        // log alone; the context's record gets the request when the callback answers it.
        case RemoteConfigDocument::FetchOutcome::Hold:
            _context->logger->Log(LogTag, request.Method + " " + request.Path + " (held)");
            return;
        case RemoteConfigDocument::FetchOutcome::Fail:
            Answered(*_context, request.Method, request.Path, 500);
            return (*answer)(Answer(500, "application/json; charset=utf-8", R"({"error":"remote config unavailable"})"));
        case RemoteConfigDocument::FetchOutcome::Serve:
            break;
        }
        Answered(*_context, request.Method, request.Path, 200);
        (*answer)(Answer(200, "application/json; charset=utf-8", _context->remoteConfig.ToJson()));
    }

    // The name is looked up in the generated table and nowhere else, so "../" or an encoded
    // slash is just a name that no fixture has.
    HttpServerResponse ServeFixture(const char* kind, std::string_view encodedName)
    {
        // Decodes the name itself, so callers have to pass it still encoded.
        auto name = PercentDecode(encodedName);
        if (!name)
            return NotFound();
        auto fixture = _context->fixtures.Find(kind, *name);
        if (!fixture)
            return NotFound();
        return Answer(200, fixture->ContentType, std::move(fixture->Bytes));
    }

    // "/localization/<name>": a sheet of the fixture table, unless a test switched a fault on for
    // that name; a held request is answered when the test releases it.
    void ServeSheet(const HttpServerRequest& request, std::function<void(HttpServerResponse)> respond)
    {
        // 14 is the length of "/localization/". A name that cannot be decoded gets its 404 before
        // the count, since there is no name to count it under.
        auto name = PercentDecode(std::string_view(request.Path).substr(14));
        if (!name)
        {
            Answered(*_context, request.Method, request.Path, 404);
            return respond(NotFound());
        }
        auto& switches = _context->sheets;
        switches.CountRequest(*name);
        // Works out the response when it is called and not now, so a held request gets the fault
        // and the sheet that the name has at its release. The lambda carries the context and
        // copies of the request's texts, because the request itself may be gone by then.
        auto answer = [context = _context, method = request.Method, path = request.Path, name = *name,
                       respond = std::move(respond)]
        {
            HttpServerResponse response = SheetAnswer(*context, name);
            Answered(*context, method, path, response.StatusCode);
            respond(std::move(response));
        };
        if (switches.FaultOf(*name) == SheetFaultKind::Held)
            return switches.Hold(*name, std::move(answer));
        answer();
    }

    static HttpServerResponse SheetAnswer(const ServerContext& context, const std::string& name)
    {
        // A held request that gets here has been released, so it is treated like a name with no
        // fault: both take the Held case, leave the switch and go on to the sheet itself.
        switch (context.sheets.FaultOf(name).value_or(SheetFaultKind::Held))
        {
        case SheetFaultKind::Missing:
            return NotFound();
        case SheetFaultKind::ServerError:
            return Answer(500, "application/json; charset=utf-8", R"({"error":"internal error"})");
        case SheetFaultKind::HtmlPage:
            // An error page sent with status 200, so a client that looks only at the status takes
            // it for a sheet.
            return Answer(200, "text/html; charset=utf-8",
                          "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                          "<body><h1>Bad Gateway</h1><p>The upstream server did not answer.</p></body></html>");
        case SheetFaultKind::Held:
            break;
        }
        auto fixture = context.fixtures.Find(FixtureTable::Sheets, name);
        if (!fixture)
            return NotFound();
        return Answer(200, fixture->ContentType, std::move(fixture->Bytes));
    }

    // The picture of a submitted look ("<look id>.png", or "<look id>_small.png" for its icon,
    // the same picture), once it has one.
    std::optional<std::string> SubmittedPicture(std::string_view name)
    {
        // The longer suffix is tried first because "_small.png" also ends in ".png"; the other way
        // round, "_small" would stay on the id and it would not parse. The first suffix that fits
        // decides, and an id that does not parse gives no picture.
        for (std::string_view suffix : {std::string_view("_small.png"), std::string_view(".png")})
        {
            if (!name.ends_with(suffix))
                continue;
            const auto id = Platform::Guid::TryParse(name.substr(0, name.size() - suffix.size()));
            return id ? _context->looks->Picture(*id) : std::nullopt;
        }
        return std::nullopt;
    }

    // A picture of the fixture table ("/pictures/<name>") or one generated from its name
    // ("/content/<name>[?size=WxH]", 64 x 64 unless asked, each side 1 to 2048), unless a test
    // switched a fault on for that name.
    HttpServerResponse ServePicture(std::string_view encodedName, const std::string& query, bool generated,
                                    std::chrono::milliseconds& delay, std::optional<PictureOrder>& order)
    {
        auto name = PercentDecode(encodedName);
        if (!name)
            return NotFound();
        auto& switches = _context->pictures;
        // Counted under the decoded name and before any fault is applied, so requests that end in
        // a fault are counted as well.
        switches.CountRequest(*name);
        auto fault = switches.FaultOf(*name);
        if (fault && fault->Kind == PictureFaultKind::Missing)
            return NotFound();
        // Changes only the time of the answer: the picture is made or looked up as usual, and
        // HandleRequest passes the delay on to Deliver.
        if (fault && fault->Kind == PictureFaultKind::Slow)
            delay = fault->Delay;
        HttpServerResponse response;
        if (generated)
        {
            // Checked ahead of the faults that change the content, so a bad size is a 400 even for
            // a name with an oversized or corrupt picture.
            auto size = SizeOf(query);
            if (!size)
                return Answer(400, "application/json; charset=utf-8", R"({"error":"bad size"})");
            // Only a header with the large measures is sent, so no picture of that size has to be
            // drawn.
            if (fault && fault->Kind == PictureFaultKind::Oversized)
                return Answer(200, "image/png", MakePngHeader(OversizedSide, OversizedSide));
            // A corrupt answer replaces the picture: none is made for it.
            if (!fault || fault->Kind != PictureFaultKind::Corrupt)
            {
                // With order set, the empty response is a mere placeholder: HandleRequest gives
                // the work to _pictures and builds the real answer from the bytes it gets.
                order = PictureOrder{*name, size->first, size->second};
                return response;
            }
            response = Answer(200, "image/png", std::string());
        }
        else
        {
            // Passes on encodedName because ServeFixture decodes it. Handing over the decoded name
            // would decode twice and turn "%2541" into "A" instead of "%41".
            response = ServeFixture(FixtureTable::Pictures, encodedName);
        }
        // A PNG signature followed by plain text, so the answer looks like a PNG at its start and
        // fails when it is decoded. Only a 200 is replaced: a name without a fixture stays a 404.
        if (fault && fault->Kind == PictureFaultKind::Corrupt && response.StatusCode == 200)
            response.Body = std::string("\x89PNG\r\n\x1a\n", 8) + "not a picture";
        return response;
    }

    // "to=<percent-encoded address>" among the query's parameters: a 302 to that address, which may
    // be relative (so redirects chain) or anywhere (the client's policy decides).
    static HttpServerResponse Redirect(std::string_view query)
    {
        while (!query.empty())
        {
            auto amp = query.find('&');
            std::string_view part = query.substr(0, amp);
            query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
            if (!part.starts_with("to="))
                continue;
            // The first "to=" decides: a bad value leaves the loop for the 400, and later
            // parameters are not tried. The value is decoded after the split, so an address with a
            // query of its own must have its "&" escaped. The control test takes unsigned char
            // because, where char is signed, bytes from 0x80 up would be negative and pass for
            // values below 0x20.
            auto target = PercentDecode(part.substr(3));
            // A control character would end the header line early.
            if (!target || target->empty() ||
                std::any_of(target->begin(), target->end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
                break;
            return RedirectTo(*target);
        }
        return Answer(400, "application/json; charset=utf-8", R"({"error":"no redirect target"})");
    }

    static HttpServerResponse RedirectTo(const std::string& location)
    {
        // The body stays empty; the target travels in the Location header, exactly as it was
        // given.
        HttpServerResponse response = Answer(302, "text/plain; charset=utf-8", "");
        response.Headers.Add("Location", location);
        return response;
    }

    // "size=WxH" among the query's parameters; 64 x 64 without one, none when malformed.
    static std::optional<std::pair<uint32_t, uint32_t>> SizeOf(std::string_view query)
    {
        // The default remains when no parameter starts with "size=". The loop does not stop at the
        // first one: of several well-formed sizes the last counts, and a malformed one at any
        // place gives none.
        std::pair<uint32_t, uint32_t> size{64, 64};
        while (!query.empty())
        {
            auto amp = query.find('&');
            std::string_view part = query.substr(0, amp);
            query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
            if (!part.starts_with("size="))
                continue;
            part.remove_prefix(5);
            auto x = part.find('x');
            if (x == std::string_view::npos)
                return std::nullopt;
            uint32_t width = 0;
            uint32_t height = 0;
            // Both numbers have to fill their part completely. "128x64" gives 128 and 64;
            // "128x64px" is refused because reading stops at the p, and "0x64" because a side is
            // at least 1. A number too large for uint32_t already fails through its error code,
            // before the limit of 2048 matters.
            auto w = std::from_chars(part.data(), part.data() + x, width);
            auto h = std::from_chars(part.data() + x + 1, part.data() + part.size(), height);
            if (w.ec != std::errc{} || w.ptr != part.data() + x || h.ec != std::errc{} ||
                h.ptr != part.data() + part.size() || width < 1 || height < 1 || width > 2048 || height > 2048)
                return std::nullopt;
            size = {width, height};
        }
        return size;
    }

    HttpServerResponse ServeRest(const HttpServerRequest& request, std::chrono::milliseconds& delay, bool& noAnswer)
    {
        // IsRoutePath looked at the path alone, while a route is found by verb and path together,
        // so a verb that has no route at this path is a 404 as well.
        auto route = _context->routes.Find(request.Method, request.Path);
        if (!route)
            return NotFound();
        RestRequest rest{request.Method, request.Path, request.Query, request.Headers, request.Body};
        try
        {
            RestResponse answer = route(rest);
            // Set only once the route has returned, so the 500 for an exception in the route goes
            // out without a delay and is not silenced.
            delay = answer.Delay;
            noAnswer = answer.NoAnswer;
            auto response = Answer(answer.StatusCode, answer.ContentType, std::move(answer.Body));
            for (const auto& [name, value] : answer.Headers)
                response.Headers.Add(name, value);
            return response;
        }
        catch (...)
        {
            // Whatever was thrown goes to the log, while the client gets a fixed text that says
            // nothing of the cause.
            _context->logger->LogException(std::current_exception());
            return Answer(500, "application/json; charset=utf-8", R"({"error":"internal error"})");
        }
    }

    std::shared_ptr<ServerContext> _context;
    // Declared after _context because members are initialised in the order of their declaration,
    // and both the limits and the painter are taken from it.
    GeneratedPictures _pictures{_context->options.MaxCachedPictures, _context->options.MaxCachedPictureBytes,
                                [context = _context](const std::string& name) -> std::optional<std::string>
                                {
                                    if (!context->catalogue)
                                        return std::nullopt;
                                    // Uses the catalogue that is current when the picture is made,
                                    // not the one from the start of the server.
                                    return ProbeSheet::Paint(name, *context->catalogue->Current());
                                }};
};

// Keeps what exists only from Start on. Until then both pointers are null, which Stop, Port and
// CachedPictures test for. http is declared last and so destroyed first, while the handler it was
// given is still held here.
class ServerRunner
{
public:
    std::shared_ptr<Server::Handler> handler;
    std::unique_ptr<Platform::Net::HttpServer> http;
};

// Puts the parts together; nothing listens before Start. The order matters, because each store is
// made from ones above it, and a unique pointer that is still empty would be dereferenced
// otherwise: the accounts need the key, the challenges need the accounts and the catalogue, and
// voting needs the challenges. The operations are set up once the stores exist, and only then
// registered as hub methods and REST routes.
Server::Server(ServerOptions options) : _context(std::make_shared<ServerContext>()), _runner(std::make_unique<ServerRunner>())
{
    _context->options = std::move(options);
    // Set early because the steps below use it: the account store is given it, and a failed load
    // of the remote configuration is reported to it.
    _context->logger = _context->options.Logger ? _context->options.Logger : Platform::DefaultLoggerShared();
    _context->unfinishedInput =
        std::make_shared<Platform::Net::InputBudget>(_context->options.UnfinishedInputBudget);
    if (!_context->options.RequestLogFile.empty())
        _context->requestLog = std::make_unique<RequestLog>(_context->options.RequestLogFile);
    GenerateFixtures(_context->fixtures, _context->options.FixtureScale);
    _context->catalogue =
        std::make_shared<CatalogueState>(CatalogueFixtures::Generate(_context->options.CatalogueClothes));
    _context->secure = _context->options.Tls.has_value();
    const std::filesystem::path& dataDir = _context->options.DataDir;
    // An empty path skips the folder. The key and the account store are given the path either way,
    // so both have to accept an empty one.
    if (!dataDir.empty())
        CreatePrivateFolder(dataDir);
    _context->key = std::make_unique<ServerKey>(dataDir);
    _context->accounts = std::make_unique<AccountStore>(dataDir, *_context->key, _context->logger);
    if (_context->options.TutorialDone)
    {
        using Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;
        _context->accounts->SetNewAccountOnboardingSteps({static_cast<int>(OnboardingSteps::TutorialSubmitLook),
                                                          static_cast<int>(OnboardingSteps::TutorialComplete)});
    }
    _context->ledger = std::make_unique<PlayerLedger>(*_context->accounts);
    _context->streaks = std::make_unique<StreakStore>(*_context->accounts);
    _context->dailyGifts = std::make_unique<DailyGiftStore>(*_context->accounts);
    _context->challenges = std::make_unique<ChallengeStore>(*_context->accounts, _context->catalogue);
    _context->looks = std::make_unique<LookStore>(*_context->accounts);
    _context->voting = std::make_unique<VotingStore>(*_context->accounts, *_context->challenges);
    _context->store = std::make_unique<StoreStandIn>(*_context->accounts);
    _context->identities =
        std::make_unique<IdentityTokens>(*_context->key, _context->clock, _context->options.Identity);
    _context->operations.UseAccounts(*_context->accounts);
    ServeCatalogueOperations(_context->operations, _context->catalogue);
    ServeStatelessOperations(_context->operations, _context->clock);
    ServeAccountOperations(_context->operations, *_context->accounts, *_context->identities, _context->clock);
    ServeProfileOperations(_context->operations, *_context->accounts);
    ServeStartUpOperations(_context->operations, *_context->accounts, *_context->ledger, *_context->challenges,
                           *_context->streaks, *_context->dailyGifts, _context->catalogue, _context->clock,
                           _context->startUp);
    ServeEconomyOperations(_context->operations, *_context->accounts, *_context->ledger, *_context->streaks,
                           _context->catalogue, _context->clock);
    ServeDailyGiftOperations(_context->operations, *_context->accounts, *_context->ledger, *_context->dailyGifts,
                             _context->catalogue, _context->clock);
    ServeChallengeOperations(_context->operations, *_context->accounts, *_context->challenges, _context->clock);
    ServeChallengeResults(_context->operations, *_context->accounts, *_context->ledger, *_context->challenges,
                          _context->catalogue, _context->clock);
    ServeLookSubmission(_context->operations, *_context->accounts, *_context->ledger, *_context->streaks,
                        *_context->challenges, *_context->looks, _context->catalogue, _context->clock);
    ServeVotingOperations(_context->operations, *_context->accounts, *_context->ledger, *_context->voting,
                          _context->catalogue, _context->clock);
    ServeAnalyticsOperations(_context->operations, _context->analytics);
    RegisterIdentityStandIns(_context->routes, *_context->identities, _context->identitySwitches);
    // The callbacks end up in tables that belong to the context, so a shared pointer in them would
    // be a cycle that keeps the context alive for ever. They ask for the base address on each use
    // instead of storing it, because the port is settled only in Start.
    std::weak_ptr<ServerContext> weak = _context;
    _context->operations.RegisterHubMethods(_context->hubMethods, [weak] {
        auto context = weak.lock();
        return context ? context->BaseUrl() : std::string();
    });
    _context->operations.RegisterRestRoutes(_context->routes, [weak] {
        auto context = weak.lock();
        return context ? context->BaseUrl() : std::string();
    });
    RegisterLookImageUpload(_context->hubMethods, _context->operations, _context->uploads, *_context->accounts,
                            *_context->looks);
    // The remote settings the client reads, as a fresh game would have them: the client's own
    // fallback values.
    const std::filesystem::path defaults = _context->options.RemoteConfigDefaults.empty()
                                               ? std::filesystem::path(DEVSERVER_REMOTE_CONFIG_DEFAULTS)
                                               : _context->options.RemoteConfigDefaults;
    // A failed load is only logged, and the constructor goes on. The entries set below follow the
    // load, so they are there in either case and stand over a default of the same name.
    if (std::string error; !_context->remoteConfig.LoadDefaults(defaults, error))
        _context->logger->LogError(LogTag, "The remote configuration starts empty: " + error);
    // The fallback's sheet version is the client's own; the server names its sheet at the start.
    _context->remoteConfig.Remove("localization_version");
    // The catalogue keeps every set on the device, and stickers show from level 3.
    _context->remoteConfig.Set("serverCacheSaving",
                               R"({"EnableCategoriesCache":true,"EnableClothesCache":true,"EnableCollectionsCache":true,)"
                               R"("EnableColorsCache":true,"EnableHairGroupsCache":true,"EnableLevelsCache":true,)"
                               R"("EnableMakeupsCache":true,"EnableSkinTonesCache":true,"EnableStickersCache":true,)"
                               R"("EnableStylesCache":true,"EnableTattooCollectionsCache":true})");
    _context->remoteConfig.Set("stickersModel", R"({"ShowFromLevel":3})");
    // The look's picture follows the look by the streamed upload (tests turn it off).
    _context->remoteConfig.Set("featureFlags", R"({"EnableUploadLookImage":true})");
    // The partner offers: the first fixture brand opens its dialog, every other brand its shop.
    _context->remoteConfig.Set("partners", CatalogueFixtures::PartnersConfigJson());
    if (_context->options.TestMethods)
        RegisterTestHubMethods(_context->hubMethods);
}

Server::~Server()
{
    // Does nothing for a server that was never started. After an explicit Stop it goes through the
    // same calls a second time, so each of them has to allow that.
    Stop();
}

void Server::Start()
{
    // Stop leaves http set, so a stopped server trips this too: a new start needs a new Server.
    PLATFORM_ASSERT(!_runner->http, "the server starts once");
    Platform::Net::HttpServer::Options options;
    options.Address = "127.0.0.1";
    options.Port = _context->options.Port;
    options.Tls = _context->options.Tls;
    options.UnfinishedInput = _context->unfinishedInput;
    _runner->handler = std::make_shared<Handler>(_context);
    _runner->http = std::make_unique<Platform::Net::HttpServer>(options, _runner->handler);
    // Set before the HTTP server starts, because requests may come in from that moment, and
    // without a loop Deliver and CreditLater would skip their delays.
    _context->thread = &_runner->http->Thread();
    _runner->http->Start();
    // Read back from the running server, since the port in use need not be the one in the options.
    // It has to be known before the sheet's address is built from BaseUrl below. The constructor
    // removed the default "localization_version", so an entry found there was set since.
    _context->port = _runner->http->Port();
    // The server's own sheet, unless a test named another before the start.
    if (!_context->remoteConfig.Contains("localization_version"))
        _context->remoteConfig.Set("localization_version", R"({"DataUrl":")" + _context->BaseUrl() +
                                                               R"(localization/default.txt","UpdateVersion":1})");
}

void Server::Stop()
{
    if (!_runner->http)
        return;
    // NOTE: the picture thread ends first: the answers it makes go to the server's loop.
    _runner->handler->Stop();
    // Comes before the loop ends. Held fetches of the remote configuration are not dropped here:
    // their callback does nothing once the thread pointer below is null.
    _context->sheets.DropHeld();
    _context->pubSub.DropHeld();
    _runner->http->Stop();
    // Cleared last, since work on the loop may read it until the HTTP server has stopped.
    _context->thread = nullptr;
}

uint16_t Server::Port() const
{
    // 0 until Start has made the HTTP server. HubUrl and PubSubEndpoint would carry that 0 in
    // their text, so they are of use only for a started server.
    return _runner->http ? _runner->http->Port() : 0;
}

std::string Server::BaseUrl() const
{
    return _context->BaseUrl();
}

std::string Server::HubUrl() const
{
    // The scheme follows the TLS option, and the path is one of the two at which AcceptWebSocket
    // opens a hub session.
    return std::string(_context->options.Tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(Port()) + "/hub";
}

HubMethodTable& Server::HubMethods()
{
    // This and the other accessors that return a reference give out the context's own object, not
    // a copy, so a change made through it acts on the running server. The reference must not be
    // used after the server is gone.
    return _context->hubMethods;
}

RestRouteTable& Server::Routes()
{
    return _context->routes;
}

FixtureTable& Server::Fixtures()
{
    return _context->fixtures;
}

RemoteConfigDocument& Server::RemoteConfig()
{
    return _context->remoteConfig;
}

FaultSwitches& Server::Faults()
{
    return _context->faults;
}

SheetSwitches& Server::Sheets()
{
    return _context->sheets;
}

PubSubStandIn& Server::PubSub()
{
    return _context->pubSub;
}

AdNetworkStandIn& Server::AdNetwork()
{
    return _context->adNetwork;
}

PartnerStandIn& Server::Partners()
{
    return _context->partners;
}

MarketplaceStandIn& Server::Marketplace()
{
    return _context->marketplace;
}

void Server::CreditPartner(int player, Drapo::Shared::Models::Balance::Currency currency, int amount)
{
    const auto state = _context->catalogue->Current();
    const auto now = _context->clock.UtcNow();
    _context->accounts->Run(
        [&](AccountStore::Transaction& t)
        {
            PlayerLedger::Book book = _context->ledger->Open(t, player, *state, now);
            book.SetBalance(currency, book.Balance(currency) + amount);
        });
}

StoreStandIn& Server::Store()
{
    // Made in the constructor and not replaced later, so it can be used before Start; the same
    // holds for the other stores handed out below.
    return *_context->store;
}

int Server::CompleteStorePurchases(const std::optional<std::string>& token)
{
    // Works with the catalogue and the server clock of this moment. The token is passed through as
    // given, and the store's number is returned unchanged.
    const auto state = _context->catalogue->Current();
    return _context->store->CompletePending(*_context->ledger, *state, _context->clock.UtcNow(), token);
}

std::string Server::PubSubEndpoint() const
{
    // Host and port without a scheme, unlike the token's address, which is a full one.
    return "127.0.0.1:" + std::to_string(Port());
}

std::string Server::PubSubTokenUrl() const
{
    // The path is added without a leading slash, so BaseUrl has to end in one, as it does for the
    // sheet's address in Start.
    return _context->BaseUrl() + "pubsub/token";
}

PictureSwitches& Server::Pictures()
{
    return _context->pictures;
}

OperationTable& Server::Operations()
{
    return _context->operations;
}

ServerClock& Server::Clock()
{
    return _context->clock;
}

UploadSwitches& Server::Uploads()
{
    return _context->uploads;
}

IdentitySwitches& Server::Identity()
{
    return _context->identitySwitches;
}

CollectedEvents& Server::Analytics()
{
    return _context->analytics;
}

AccountStore& Server::Accounts()
{
    return *_context->accounts;
}

StartUpSwitches& Server::StartUp()
{
    return _context->startUp;
}

PlayerLedger& Server::Ledger()
{
    return *_context->ledger;
}

StreakStore& Server::Streaks()
{
    return *_context->streaks;
}

DailyGiftStore& Server::DailyGifts()
{
    return *_context->dailyGifts;
}

ChallengeStore& Server::Challenges()
{
    return *_context->challenges;
}

LookStore& Server::Looks()
{
    return *_context->looks;
}

std::shared_ptr<const CatalogueFixtures> Server::Catalogue() const
{
    // The caller shares ownership, so it can keep this state for as long as it needs, but it is
    // const: changes go through ChangeCatalogue.
    return _context->catalogue->Current();
}

void Server::ChangeCatalogue(const CatalogueSetChange& change)
{
    // Stamped with the server's own clock, the one the operations are given too, not with the
    // machine's time directly.
    _context->catalogue->Change(change, _context->clock.UtcNow());
}

const Platform::Net::InputBudget& Server::UnfinishedInput() const
{
    // The constructor makes the budget and Start hands the same object to the HTTP server, so it
    // can be read before the start as well.
    return *_context->unfinishedInput;
}

std::pair<size_t, size_t> Server::CachedPictures() const
{
    // Two zeros before Start. Stop keeps the handler, so the numbers can still be asked for
    // afterwards.
    return _runner->handler ? _runner->handler->CachedPictures() : std::pair<size_t, size_t>{0, 0};
}

} // namespace DevServer
