#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "HubCall.h"
#include "OperationInfo.h"
#include "OperationSwitches.h"
#include "Platform/Net/HttpHeaders.h"
#include "RestSwitches.h"
#include "Platform/Text/Json.h"

namespace DevServer
{

class AccountStore;
class HubMethodTable;
class RestRouteTable;
struct RestRequest;
struct RestResponse;

// The answer of an operation the local server does not serve yet: "not served by the local
// server yet: <name>" (over REST, a 501).
class NotServedError : public HubError
{
public:
    explicit NotServedError(std::string_view name)
        : HubError("not served by the local server yet: " + std::string(name), 501)
    {
    }
};

// One call of an operation, as its handler sees it, whichever transport it came on.
class OperationCall
{
public:
    OperationCall(const OperationInfo& operation, std::optional<std::string> accessToken,
                  Platform::Net::HttpHeaders headers, std::string serverBaseUrl)
        : _operation(operation), _accessToken(std::move(accessToken)), _headers(std::move(headers)),
          _serverBaseUrl(std::move(serverBaseUrl))
    {
    }

    const OperationInfo& Operation() const { return _operation; }
    // The caller's bearer token, when it sent one.
    const std::optional<std::string>& AccessToken() const { return _accessToken; }
    // The header fields the call came with: a hub call, its connection's opening request's.
    const Platform::Net::HttpHeaders& Headers() const { return _headers; }
    // An operation that acts for a player calls this first: the account its access token is for
    // (AccountStore). Without a token, or with one the server did not issue, the call fails with
    // a server error that says "unauthorized"; with a deleted account's, with the server's text
    // for a login no longer allowed (UnauthorizedError, 401 over REST).
    int RequirePlayer() const;
    // "http://127.0.0.1:<port>/".
    const std::string& ServerBaseUrl() const { return _serverBaseUrl; }

private:
    friend class OperationTable;

    const OperationInfo& _operation;
    std::optional<std::string> _accessToken;
    Platform::Net::HttpHeaders _headers;
    std::string _serverBaseUrl;
    // Set by the table before the handler runs.
    AccountStore* _accounts = nullptr;
};

// The server contracts' operations, one entry each (OperationInfo.h, Operations.h), with the one
// handler that answers it on every transport. An entry answers `NotServedError` until a handler
// is attached. A handler reads the request as its record and returns its result record; the
// table writes the reply in the dialect of the transport (the hub's camel case with map keys as
// they are, or REST's declared names).
//
// A request whose correlation identifier was already answered for the same caller (the same
// access token, or none) gets that first answer again, as the game server does for a repeated
// call; the answers of the last few thousand identifiers are kept.
//
// Over the hub every entry arrives on its hub method (entries that share one, the two
// `DeleteAccount`s, are answered by the first); the streamed look image has a method of its own
// (LookImageUpload.h). Each hub method has switches (`Switches`): faults for the next calls, a
// delay per answer, and what it received.
//
// Over REST every entry that has a route is reachable at its verb and route (entries that share
// one, `SubmitCompressedLook` and `GetCompressedAllClothes`, are answered by the first, the plain
// one), in the shapes the REST client speaks (RestShapes.h): the request from the JSON body, the
// query or nothing, the reply in the declared names, bare where the REST reply is a bare list or
// date, plain where the hub sends a compressed value, no body for an operation without a result.
// Each route has switches (`RouteSwitches`): a status instead of the answer, no answer at all, a
// delay, and what it received. A server error is a 500 with its text, an unreadable request a
// 400, a missing player a 401, an entry not served yet a 501.
//
// Thread-safe: handlers are attached before or after the server starts; calls run on the
// server's thread.
class OperationTable
{
public:
    using Handler = std::function<std::optional<std::string>(
        OperationCall& call, const std::optional<std::string>& requestJson, Platform::Text::JsonOptions replyOptions)>;

    OperationTable();
    OperationTable(const OperationTable&) = delete;
    OperationTable& operator=(const OperationTable&) = delete;

    // Attaches the handler of an operation; a request the caller left out reaches it as none.
    template <typename TRequest, typename TResult>
    void Serve(const Operation<TRequest, TResult>& operation,
               std::type_identity_t<std::function<TResult(OperationCall& call, const std::optional<TRequest>& request)>>
                   handler)
    {
        ServeJson(
            operation.Info,
            [handler = std::move(handler)](OperationCall& call, const std::optional<std::string>& requestJson,
                                           Platform::Text::JsonOptions replyOptions)
            { return Typed<TRequest, TResult>(handler, call, requestJson, replyOptions); });
    }
    void ServeJson(const OperationInfo& operation, Handler handler);

    // Answers one call: the remembered answer of its correlation identifier, else the handler's.
    // Throws HubError (NotServedError included) for a server error.
    std::optional<std::string> Answer(const OperationInfo& operation, OperationCall& call,
                                      const std::optional<std::string>& requestJson,
                                      Platform::Text::JsonOptions replyOptions);

    // The switches of a hub method ("Vote", "UploadLookImageWithChannel").
    OperationSwitches& Switches(std::string_view hubMethod);
    // The switches of a REST route ("POST", "/api/voting/vote"), and of an operation's route.
    RestSwitches& RouteSwitches(std::string_view verb, std::string_view route);
    RestSwitches& RouteSwitches(const OperationInfo& operation);
    // Resets the switches of every hub method and every route.
    void ResetSwitches();

    // One hub method per distinct hub method name, except the streamed upload's.
    // `serverBaseUrl` tells the handlers the server's address.
    void RegisterHubMethods(HubMethodTable& methods, std::function<std::string()> serverBaseUrl);
    void RegisterRestRoutes(RestRouteTable& routes, std::function<std::string()> serverBaseUrl);
    // The accounts that `OperationCall::RequirePlayer` looks callers up in; set once, before the
    // server starts.
    void UseAccounts(AccountStore& accounts) { _accounts = &accounts; }

private:
    struct Entry
    {
        const OperationInfo* info;
        Handler handler;
    };
    // An error is kept with its REST status, so that a repeated call fails as the first did.
    struct Answered
    {
        std::optional<std::string> result;
        std::optional<std::string> error;
        int errorStatus = 500;
    };

    template <typename TRequest, typename TResult>
    static std::optional<std::string>
    Typed(const std::function<TResult(OperationCall&, const std::optional<TRequest>&)>& handler, OperationCall& call,
          const std::optional<std::string>& requestJson, Platform::Text::JsonOptions replyOptions)
    {
        std::optional<TRequest> request;
        if constexpr (!std::is_same_v<TRequest, NoRecord>)
        {
            if (requestJson)
            {
                try
                {
                    request = Platform::Text::Json::Deserialize<std::optional<TRequest>>(*requestJson);
                }
                catch (const Platform::Text::JsonException& e)
                {
                    throw BadRequestError("The request of " + std::string(call.Operation().Name) +
                                          " cannot be read: " + e.Reason());
                }
            }
        }
        TResult result = handler(call, request);
        if constexpr (std::is_same_v<TResult, NoRecord>)
            return std::nullopt;
        else
            return Platform::Text::Json::Serialize(result, replyOptions);
    }

    Entry* Find(const OperationInfo& operation);
    void DispatchHub(const std::shared_ptr<HubCall>& call, const OperationInfo& operation,
                     const std::string& serverBaseUrl);
    RestResponse AnswerRest(const OperationInfo& operation, const RestRequest& request,
                            const std::string& serverBaseUrl);

    mutable std::mutex _mutex;
    AccountStore* _accounts = nullptr;
    std::map<const OperationInfo*, Entry> _entries;
    std::map<std::string, std::unique_ptr<OperationSwitches>, std::less<>> _switches;
    std::map<std::string, std::unique_ptr<RestSwitches>, std::less<>> _routeSwitches;
    std::map<std::string, Answered> _answered;
    std::deque<std::string> _answeredOrder;
};

} // namespace DevServer
