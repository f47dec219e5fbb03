/*
 * Routes server operations from both transports to one handler each. DispatchHub and the REST
 * routes first take the test switches, and only a call without a fault goes on to Answer, which
 * finds the handler, runs it and remembers its outcome under the request's correlation identifier.
 * One mutex guards the handlers, the remembered answers and the switch maps, and it is released
 * while a handler runs. ServeJson attaches the handlers; an operation without one is still
 * registered and raises NotServedError when called.
 */
#include "OperationTable.h"

#include "AccountStore.h"
#include "HubMethodTable.h"
#include "HubSession.h"
#include "Operations.h"
#include "Platform/Core/Guid.h"
#include "RestRouteTable.h"
#include "RestShapes.h"

#include <set>
#include <utility>

namespace DevServer
{

namespace
{

// Bounds the memory held for retries: storing answer 4097 forgets the oldest one.
constexpr size_t RememberedAnswers = 4096;

// Only the correlation identifier of a request; every other member is skipped.
struct CorrelationOnly
{
    std::optional<Platform::Guid> CorrelationId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("CorrelationId", &CorrelationOnly::CorrelationId)};
    }
};

std::optional<std::string> CorrelationIdOf(const std::optional<std::string>& requestJson)
{
    // Anything that does not start as an object has no members to read, so the parser is not run.
    if (!requestJson || requestJson->empty() || requestJson->front() != '{')
        return std::nullopt;
    try
    {
        auto id = Platform::Text::Json::Deserialize<CorrelationOnly>(*requestJson).CorrelationId;
        // A default-constructed identifier counts as none; otherwise unrelated requests that left
        // it unset would share one remembered answer.
        if (!id || *id == Platform::Guid())
            return std::nullopt;
        return id->ToString();
    }
    catch (const Platform::Text::JsonException&)
    {
        // Text that does not parse only means that there is no identifier; Answer still hands it
        // to the handler.
        return std::nullopt;
    }
}

} // namespace

int OperationCall::RequirePlayer() const
{
    // Answer sets the accounts just before it runs the handler, so a call that did not come
    // through it, or a table without accounts, ends here.
    if (_accounts == nullptr)
        throw HubError("The local server has no accounts to find the player of " + std::string(_operation.Name) + " in.");
    return _accounts->Run([this](AccountStore::Transaction& transaction)
                          { return transaction.RequirePlayer(_accessToken, _operation.Name); });
}

OperationTable::OperationTable()
{
    // Every known operation gets an entry with an empty handler, which lets ServeJson tell an
    // unknown operation from one not served yet.
    for (const OperationInfo* info : Operations::All)
        _entries.emplace(info, Entry{info, {}});
}

void OperationTable::ServeJson(const OperationInfo& operation, Handler handler)
{
    std::lock_guard lock(_mutex);
    auto it = _entries.find(&operation);
    if (it == _entries.end())
        throw std::invalid_argument("not an operation of the server contracts: " + std::string(operation.Name));
    // A second registration replaces the first. Answer works on a copy of the handler, so a call
    // already running keeps the old one.
    it->second.handler = std::move(handler);
}

// Takes no lock itself: the caller must hold `_mutex` while it uses the returned pointer.
OperationTable::Entry* OperationTable::Find(const OperationInfo& operation)
{
    auto it = _entries.find(&operation);
    return it == _entries.end() ? nullptr : &it->second;
}

// Looks for a remembered answer first, then runs the handler and stores what came of it, a result
// or a HubError. A request without a correlation identifier skips both the lookup and the storing,
// so its handler runs each time.
std::optional<std::string> OperationTable::Answer(const OperationInfo& operation, OperationCall& call,
                                                  const std::optional<std::string>& requestJson,
                                                  Platform::Text::JsonOptions replyOptions)
{
    Handler handler;
    std::optional<std::string> key;
    {
        std::lock_guard lock(_mutex);
        // Copied so that it can run after the lock is gone; a slow handler then does not hold up
        // other calls.
        if (auto* entry = Find(operation))
            handler = entry->handler;
        if (auto id = CorrelationIdOf(requestJson))
        {
            // A repeated identifier is a retry only from the same caller: another player's call
            // with it gets its own answer, never the first caller's (which may hold a token).
            key = std::string(operation.Name) +
                  (replyOptions.Names == Platform::Text::JsonNames::CamelCase ? " hub " : " rest ") + *id + " " +
                  (call.AccessToken() ? AccountStore::Digest(*call.AccessToken()) : std::string("-"));
            if (auto found = _answered.find(*key); found != _answered.end())
            {
                // Failures are replayed as well, with their status, so a retry does not run the
                // handler a second time.
                if (found->second.error)
                    throw HubError(*found->second.error, found->second.errorStatus);
                return found->second.result;
            }
        }
    }
    if (!handler)
        throw NotServedError(operation.Name);
    call._accounts = _accounts;

    Answered answered;
    try
    {
        answered.result = handler(call, requestJson, replyOptions);
    }
    catch (const NotServedError&)
    {
        // Leaves before anything is remembered, so a retry under the same identifier tries the
        // handler again.
        throw;
    }
    catch (const HubError& e)
    {
        // Only the text and the status are kept, whatever the error's exact type. Exceptions that
        // are not a HubError pass through and are not remembered.
        answered.error = e.what();
        answered.errorStatus = e.RestStatus();
    }
    if (key)
    {
        std::lock_guard lock(_mutex);
        // An existing answer stays in place, and only a new key joins the order, so that the queue
        // and the map hold the same keys and dropping the front removes the right entry.
        if (_answered.emplace(*key, answered).second)
        {
            _answeredOrder.push_back(*key);
            if (_answeredOrder.size() > RememberedAnswers)
            {
                _answered.erase(_answeredOrder.front());
                _answeredOrder.pop_front();
            }
        }
    }
    // The first caller gets the error rebuilt from the kept text and status, exactly as a later
    // retry does.
    if (answered.error)
        throw HubError(*answered.error, answered.errorStatus);
    return answered.result;
}

// Creates the switches on first use, so a test can arm them before any call. They sit behind a
// pointer, which keeps the returned reference valid after the lock is released and more are added.
// Operations that share a hub method share them.
OperationSwitches& OperationTable::Switches(std::string_view hubMethod)
{
    std::lock_guard lock(_mutex);
    auto it = _switches.find(hubMethod);
    if (it == _switches.end())
        it = _switches.emplace(std::string(hubMethod), std::make_unique<OperationSwitches>()).first;
    return *it->second;
}

RestSwitches& OperationTable::RouteSwitches(std::string_view verb, std::string_view route)
{
    std::string key = std::string(verb) + " " + std::string(route);
    std::lock_guard lock(_mutex);
    auto it = _routeSwitches.find(key);
    if (it == _routeSwitches.end())
        it = _routeSwitches.emplace(std::move(key), std::make_unique<RestSwitches>()).first;
    return *it->second;
}

RestSwitches& OperationTable::RouteSwitches(const OperationInfo& operation)
{
    // Without this test, all operations not offered over REST would share the switches of one
    // empty route.
    if (operation.RestVerb.empty())
        throw std::invalid_argument("not offered over REST: " + std::string(operation.Name));
    return RouteSwitches(operation.RestVerb, operation.RestRoute);
}

// Resets the switches in place and does not clear the maps, because callers may hold references to
// them. Handlers and remembered answers stay.
void OperationTable::ResetSwitches()
{
    std::lock_guard lock(_mutex);
    for (auto& [name, switches] : _switches)
        switches->Reset();
    for (auto& [name, switches] : _routeSwitches)
        switches->Reset();
}

void OperationTable::RegisterHubMethods(HubMethodTable& methods, std::function<std::string()> serverBaseUrl)
{
    // `emplace` keeps the first operation for a method name, so of two that share one, the earlier
    // in `Operations::All` answers.
    std::map<std::string_view, const OperationInfo*> first;
    for (const OperationInfo* info : Operations::All)
        first.emplace(info->HubMethod, info);
    for (const auto& [hubMethod, info] : first)
    {
        // The streamed look image does not go through this dispatch of a single JSON argument.
        if (info == &Operations::IUploadLookImage::UploadLookImage.Info)
            continue;
        // The base address is asked for on each call and not at registration, so it may become
        // known later; without a function it is empty.
        methods.AddAsync(std::string(hubMethod),
                         [this, info, serverBaseUrl](const std::shared_ptr<HubCall>& call)
                         {
                             // NOTE: `this` is safe: the table lives in the server's context,
                             // which outlives every connection.
                             DispatchHub(call, *info, serverBaseUrl ? serverBaseUrl() : std::string());
                         });
    }
}

void OperationTable::DispatchHub(const std::shared_ptr<HubCall>& call, const OperationInfo& operation,
                                 const std::string& serverBaseUrl)
{
    std::optional<std::string> requestJson;
    if (!call->Arguments().empty())
        requestJson = call->Argument(0);
    // Recorded before anything can fail, so the count and the last request include calls that a
    // fault then swallows.
    auto taken = Switches(operation.HubMethod).TakeCall(requestJson);
    // A fault never reaches Answer: no handler runs and nothing is remembered, so a retry after it
    // is handled as a first call. Drop and Stall also ignore the delay.
    switch (taken.fault)
    {
    case OperationSwitches::Fault::Drop:
        // The session can be gone already, in which case there is nothing to abort.
        if (auto session = call->Session())
            session->Abort();
        return;
    case OperationSwitches::Fault::Stall:
        return;
    case OperationSwitches::Fault::Error:
        return call->After(taken.delay, [call, error = taken.error] { call->Fail(error); });
    case OperationSwitches::Fault::None:
        break;
    }

    auto session = call->Session();
    OperationCall operationCall(operation, call->AccessToken(),
                                session ? session->OpeningHeaders() : Platform::Net::HttpHeaders(), serverBaseUrl);
    std::optional<std::string> result;
    std::optional<std::string> error;
    try
    {
        result = Answer(operation, operationCall, requestJson, Platform::Text::JsonOptions::ServerHub());
    }
    catch (const HubError& e)
    {
        error = e.what();
    }
    // The handler has run by now; a delay holds back only the answer, not the operation's effects.
    if (taken.delay.count() <= 0)
        return error ? call->Fail(*error) : call->Complete(std::move(result));
    // The lambda holds the call alive until the delay is over, and is mutable so that it can move
    // the result out.
    call->After(taken.delay, [call, result = std::move(result), error = std::move(error)]() mutable
                { error ? call->Fail(*error) : call->Complete(std::move(result)); });
}

void OperationTable::RegisterRestRoutes(RestRouteTable& routes, std::function<std::string()> serverBaseUrl)
{
    std::set<std::pair<std::string_view, std::string_view>> registered;
    for (const OperationInfo* info : Operations::All)
    {
        // The first entry of a route answers it: the plain form of the two that share one.
        if (info->RestVerb.empty() || !registered.emplace(info->RestVerb, info->RestRoute).second)
            continue;
        routes.Add(std::string(info->RestVerb), std::string(info->RestRoute),
                   [this, info, serverBaseUrl](const RestRequest& request)
                   {
                       // NOTE: `this` is safe: the table lives in the server's context, as the
                       // route table does.
                       auto taken = RouteSwitches(*info).TakeRequest(request);
                       RestResponse response;
                       switch (taken.fault)
                       {
                       // Returns before the delay is set, as there is no answer to hold back.
                       case RestSwitches::Fault::Silence:
                           response.NoAnswer = true;
                           return response;
                       case RestSwitches::Fault::Status:
                           // Stands in for the handler's answer; an empty body sends the bare
                           // status.
                           response = taken.body.empty() ? RestResponse::Status(taken.statusCode)
                                                         : RestResponse::Json(taken.body, taken.statusCode);
                           break;
                       case RestSwitches::Fault::None:
                           response = AnswerRest(*info, request, serverBaseUrl ? serverBaseUrl() : std::string());
                           break;
                       }
                       response.Delay = taken.delay;
                       return response;
                   });
    }
}

RestResponse OperationTable::AnswerRest(const OperationInfo& operation, const RestRequest& request,
                                        const std::string& serverBaseUrl)
{
    // The message goes out as a JSON string, so the text No such look arrives in quotes.
    auto error = [](const std::exception& e, int status)
    { return RestResponse::Json(Platform::Text::Json::Serialize(std::string(e.what())), status); };
    // The token endpoint's password grant would take the device id for a password: the local
    // server signs no one in that way.
    if (&operation == &Operations::IServerAuthentication::LoginAnonymously.Info)
        return RestResponse::Json(
            R"({"error":"unsupported_grant_type","error_description":"The local server does not sign in by device id."})",
            400);
    const RestShape& shape = RestShapeOf(operation);
    try
    {
        std::optional<std::string> requestJson;
        // Values from the query are turned into request JSON, so a handler reads one form
        // whichever way they came. A body sent to an operation that declares no request is
        // ignored.
        if (shape.FromQuery)
            requestJson = shape.FromQuery(request.Query);
        else if (!operation.Request.empty() && !request.Body.empty())
            requestJson = request.Body;
        OperationCall call(operation, request.AccessToken(), request.Headers, serverBaseUrl);
        auto reply = Answer(operation, call, requestJson, Platform::Text::JsonOptions::Declared());
        if (!reply)
            return RestResponse::Status(200);
        // Some operations have another reply form over REST; the conversion works on the handler's
        // finished JSON, after Answer has remembered the unconverted text.
        return RestResponse::Json(shape.Reply ? shape.Reply(*reply) : std::move(*reply));
    }
    catch (const HubError& e)
    {
        return error(e, e.RestStatus());
    }
}

} // namespace DevServer
