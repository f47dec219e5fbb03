#pragma once

#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/Nullable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Formatter.h"
#include "Platform/Text/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::API
{

// The request engine of the REST transport: every REST operation of the server contracts is one
// call here with a path and, where needed, query text, a JSON body or form fields. The engine
// joins the path to the route in force (no slash added or removed), sets the verb, the bearer
// token (when not blank) and "Accept-Language", sends with a 60 s time-out on the frame clock
// and its own cancellation, and reads a reply of status 200 into the requested type. Redirects
// are not followed.
//
// Failures. A failed send (no network before a path-form send, a connection error, the
// time-out, status 400 or more) leaves a warning, then the error line "Server API request failed
// on path: <label>" and the offline popup (none for a cancellation), and reaches the caller
// unchanged. A reply that does not read as its type is handled the same way. A finished reply
// with another status than 200 shows the popup and an error line with its status line, and fails
// the call with WebRequestException carrying that status: the caller never reads a record that
// is not there, and the failure, having had its popup, is not handled or retried again. Labels
// and log lines name the full path without its query, so a token in a query never reaches them.
//
// Attempts. The retrying POSTs send up to four times, 1 s apart on the frame clock (a wait that
// is not cancelled); the first three failures leave warnings, the fourth is handled as above.
// `CancelRunningTasks` aborts the sends in flight (a single send ends with its error line and no
// popup; a retrying one counts it as an attempt and goes on under the new source).
//
// The token and the language are read when a request is prepared. Main thread only; any number
// of requests may be in flight.
class ApiService final : public Platform::IDisposable
{
public:
    static constexpr const char* LogTag = "📶 HTTP API";
    static constexpr int MaxAttempts = 3;
    static constexpr int DelayBetweenAttempts = 1000;
    static constexpr int TimeoutSeconds = 60;
    static constexpr int64_t SuccessCode = 200;

    enum class ApiMethod
    {
        POST = 0,
        GET = 1,
        PUT = 2,
        DELETE = 3,
        PATCH = 4,
    };
    static const char* NameOf(ApiMethod method);

    // Form fields in order (name, value), URL-encoded as the body.
    using FormContent = std::vector<std::pair<std::string, std::string>>;
    // A reply that is read as JSON of any shape and dropped (no body reads as nothing). Other
    // replies: an optional type reads no body and null as none; a Nullable reads null as null;
    // any other type fails for no body and for null.
    struct AnyReply
    {
    };

    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle>,
                                             std::shared_ptr<ApiProvider::IApiProviderService>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<Client::Dependencies::IInternetReachability>>;

    ApiService(std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> errorHandle,
               std::shared_ptr<ApiProvider::IApiProviderService> apiProviderService,
               std::shared_ptr<Platform::ILogger> logger,
               std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability);
    ~ApiService() override;
    ApiService(const ApiService&) = delete;
    ApiService& operator=(const ApiService&) = delete;

    const std::optional<std::string>& AuthorizationToken() const;
    void SetAuthorizationToken(std::optional<std::string> token);
    Shared::Models::Common::Bidirectional::Language Language() const;
    void SetLanguage(Shared::Models::Common::Bidirectional::Language language);

    // Single sends. `param` is query text such as "?take=10&skip=" (values already encoded).
    template <typename T> Platform::Task<T> Get(std::string path, std::string param, std::string json);
    // No reply read; a 403 or 401 goes to the caller untouched, unlogged, when its flag is set.
    Platform::Task<> Get(std::string path, bool doNotHandleExceptionIfForbidden,
                         bool doNotHandleExceptionIfUnauthorized);
    template <typename T> Platform::Task<T> Put(std::string path, std::string body);
    template <typename TRequest> Platform::Task<> Put(std::string path, const TRequest& request);
    // No body when the request is absent.
    template <typename TRequest>
    Platform::Task<> Delete(std::string path, const std::optional<TRequest>& request);
    Platform::Task<> Post(std::string path);
    // An absent request goes as the JSON literal null.
    template <typename TRequest>
    Platform::Task<> PostJson(std::string path, const std::optional<TRequest>& request);
    template <typename T> Platform::Task<T> Post(std::string path, std::string json);
    template <typename T, typename TRequest>
    Platform::Task<T> PostJson(std::string route, const TRequest& request);
    template <typename T, typename TRequest>
    Platform::Task<T> PatchJson(std::string route, const TRequest& request);
    template <typename T> Platform::Task<T> Post(std::string path, FormContent content);
    template <typename T> Platform::Task<T> PostWithQuery(std::string path, std::string param);

    // Retrying sends.
    template <typename T, typename TRequest>
    Platform::Task<T> PostJsonWithAttempts(std::string path, const TRequest& request, bool logTime);
    template <typename T>
    Platform::Task<T> PostWithAttempts(std::string path, std::string json, bool logTime);
    template <typename T> Platform::Task<T> PostWithAttempts(std::string path, FormContent content);

    // Aborts the sends in flight and starts a fresh source for later ones.
    void CancelRunningTasks();
    // Aborts the sends in flight; every later operation fails as cancelled before it sends.
    void Dispose() override;

    // "&Name=value" for each member of the record, in declared order, whose value is not null
    // (values in their text form, percent-encoded); empty for no record.
    template <typename T> static std::string CreateQueryParameter(const T* paramObject);

    // A request as the engine sends it.
    struct Outgoing
    {
        ApiMethod method = ApiMethod::GET;
        std::string path;
        std::string param;
        // Empty: no body.
        std::string body;
        std::string contentType = "application/json";
        // The prepared-request form (PUT with a body, form POST): no reachability check, no
        // status passed through.
        bool prepared = false;
        bool passForbidden = false;
        bool passUnauthorized = false;
        // The failure line's verb, when not the method's name ("POST WITH QUERY").
        std::string labelVerb;
    };
    // Reads a reply's text into the operation's slot; throws when it does not read.
    using Reader = std::function<void(std::string text)>;

    struct State;

private:
    template <typename T> static T ReadReply(const std::string& text);
    template <typename T> Platform::Task<T> Single(Outgoing outgoing);
    template <typename T> Platform::Task<T> Attempts(Outgoing outgoing, bool form, bool logTime);
    template <typename T>
    static Platform::Task<T> Take(Platform::Task<> done, std::shared_ptr<std::optional<T>> slot);
    template <typename T> static Reader ReaderOf(const std::shared_ptr<std::optional<T>>& slot);
    template <typename T> static Platform::Task<> Dropped(Platform::Task<T> call);

    static Platform::Task<> SendOnce(std::shared_ptr<State> state, Outgoing outgoing, Reader read);
    static Platform::Task<> SendWithAttempts(std::shared_ptr<State> state, Outgoing outgoing, Reader read,
                                             bool form, bool logTime);
    static std::string FormBody(const FormContent& content);
    static std::string QueryText(const std::vector<std::pair<std::string_view, std::string>>& members);

    std::shared_ptr<State> _state;
};

namespace Detail
{
template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
} // namespace Detail

template <typename T> T ApiService::ReadReply(const std::string& text)
{
    namespace Json = Platform::Text::Json;
    if constexpr (std::is_same_v<T, AnyReply>)
    {
        if (!text.empty() && !Json::IsValid(text))
            throw Platform::Text::JsonException("The server's reply is not JSON.", "");
        return {};
    }
    else if constexpr (Detail::IsOptional<T>::value)
    {
        if (text.empty())
            return std::nullopt;
        return Json::Deserialize<T>(text);
    }
    else if constexpr (Platform::Detail::IsNullable<T>)
    {
        // A bare list that the caller puts into its record: null is the record's null member.
        if (text.empty())
            throw Platform::Text::JsonException("The server answered without a result.", "");
        return Json::Deserialize<T>(text);
    }
    else
    {
        if (text.empty())
            throw Platform::Text::JsonException("The server answered without a result.", "");
        auto value = Json::Deserialize<std::optional<T>>(text);
        if (!value)
            throw Platform::Text::JsonException("The server answered with null.", "");
        return std::move(*value);
    }
}

template <typename T> ApiService::Reader ApiService::ReaderOf(const std::shared_ptr<std::optional<T>>& slot)
{
    return [slot](std::string text) { slot->emplace(ReadReply<T>(text)); };
}

template <typename T>
Platform::Task<T> ApiService::Take(Platform::Task<> done, std::shared_ptr<std::optional<T>> slot)
{
    co_await done;
    co_return std::move(**slot);
}

template <typename T> Platform::Task<> ApiService::Dropped(Platform::Task<T> call)
{
    (void)co_await call;
}

template <typename T> Platform::Task<T> ApiService::Single(Outgoing outgoing)
{
    auto slot = std::make_shared<std::optional<T>>();
    auto done = SendOnce(_state, std::move(outgoing), ReaderOf<T>(slot));
    return Take<T>(std::move(done), std::move(slot));
}

template <typename T> Platform::Task<T> ApiService::Attempts(Outgoing outgoing, bool form, bool logTime)
{
    auto slot = std::make_shared<std::optional<T>>();
    auto done = SendWithAttempts(_state, std::move(outgoing), ReaderOf<T>(slot), form, logTime);
    return Take<T>(std::move(done), std::move(slot));
}

template <typename T> Platform::Task<T> ApiService::Get(std::string path, std::string param, std::string json)
{
    return Single<T>({ApiMethod::GET, std::move(path), std::move(param), std::move(json)});
}

template <typename T> Platform::Task<T> ApiService::Put(std::string path, std::string body)
{
    Outgoing outgoing{ApiMethod::PUT, std::move(path), {}, std::move(body)};
    outgoing.prepared = true;
    return Single<T>(std::move(outgoing));
}

template <typename TRequest> Platform::Task<> ApiService::Put(std::string path, const TRequest& request)
{
    auto put = Put<AnyReply>(std::move(path), Platform::Text::Json::Serialize(request));
    return Dropped(std::move(put));
}

template <typename TRequest>
Platform::Task<> ApiService::Delete(std::string path, const std::optional<TRequest>& request)
{
    std::string body = request ? Platform::Text::Json::Serialize(*request) : std::string();
    return SendOnce(_state, {ApiMethod::DELETE, std::move(path), {}, std::move(body)}, nullptr);
}

template <typename TRequest>
Platform::Task<> ApiService::PostJson(std::string path, const std::optional<TRequest>& request)
{
    std::string body = request ? Platform::Text::Json::Serialize(*request) : std::string("null");
    return SendOnce(_state, {ApiMethod::POST, std::move(path), {}, std::move(body)}, nullptr);
}

template <typename T> Platform::Task<T> ApiService::Post(std::string path, std::string json)
{
    return Single<T>({ApiMethod::POST, std::move(path), {}, std::move(json)});
}

template <typename T, typename TRequest>
Platform::Task<T> ApiService::PostJson(std::string route, const TRequest& request)
{
    return Post<T>(std::move(route), Platform::Text::Json::Serialize(request));
}

template <typename T, typename TRequest>
Platform::Task<T> ApiService::PatchJson(std::string route, const TRequest& request)
{
    return Single<T>({ApiMethod::PATCH, std::move(route), {}, Platform::Text::Json::Serialize(request)});
}

template <typename T> Platform::Task<T> ApiService::Post(std::string path, FormContent content)
{
    Outgoing outgoing{ApiMethod::POST, std::move(path), {}, FormBody(content)};
    outgoing.contentType = "application/x-www-form-urlencoded";
    outgoing.prepared = true;
    return Single<T>(std::move(outgoing));
}

template <typename T> Platform::Task<T> ApiService::PostWithQuery(std::string path, std::string param)
{
    Outgoing outgoing{ApiMethod::POST, std::move(path), std::move(param), {}};
    outgoing.labelVerb = "POST WITH QUERY";
    return Single<T>(std::move(outgoing));
}

template <typename T, typename TRequest>
Platform::Task<T> ApiService::PostJsonWithAttempts(std::string path, const TRequest& request, bool logTime)
{
    return PostWithAttempts<T>(std::move(path), Platform::Text::Json::Serialize(request), logTime);
}

template <typename T>
Platform::Task<T> ApiService::PostWithAttempts(std::string path, std::string json, bool logTime)
{
    return Attempts<T>({ApiMethod::POST, std::move(path), {}, std::move(json)}, false, logTime);
}

template <typename T> Platform::Task<T> ApiService::PostWithAttempts(std::string path, FormContent content)
{
    Outgoing outgoing{ApiMethod::POST, std::move(path), {}, FormBody(content)};
    outgoing.contentType = "application/x-www-form-urlencoded";
    outgoing.prepared = true;
    return Attempts<T>(std::move(outgoing), true, false);
}

template <typename T> std::string ApiService::CreateQueryParameter(const T* paramObject)
{
    if (!paramObject)
        return {};
    std::vector<std::pair<std::string_view, std::string>> members;
    std::apply(
        [&](const auto&... described)
        {
            auto one = [&](const auto& d)
            {
                const auto& value = [&]() -> decltype(auto)
                {
                    if constexpr (std::remove_cvref_t<decltype(d)>::IsGetter)
                        return (paramObject->*d.Pointer)();
                    else
                        return (paramObject->*d.Pointer);
                }();
                using M = std::remove_cvref_t<decltype(value)>;
                if constexpr (Detail::IsOptional<M>::value)
                {
                    if (value)
                        members.emplace_back(
                            d.Name, Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(),
                                                           "{0}", *value));
                }
                else if constexpr (Platform::Detail::IsNullable<M>)
                {
                    if (!value.IsNull())
                        members.emplace_back(
                            d.Name, Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(),
                                                           "{0}", value.Get()));
                }
                else
                {
                    members.emplace_back(
                        d.Name, Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), "{0}",
                                                       value));
                }
            };
            (one(described), ...);
        },
        Platform::Text::Json::Detail::FlattenAll(T::JsonMembers()));
    return QueryText(members);
}

} // namespace Drapo::ApplicationLayer::API
