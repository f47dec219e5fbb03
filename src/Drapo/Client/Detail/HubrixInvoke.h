#pragma once

// The typed forms of the hub client's invocation routine. Included only where the client's
// operations are defined, so that the JSON layer stays out of the client's header.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Drapo/Client/Detail/TraceText.h"
#include "Drapo/Client/HubrixBaseClient.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Platform/Text/Json.h"

namespace Drapo::Client
{

namespace Detail
{

// The request of a method that takes none.
struct NoRequest
{
};

template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <typename T> struct IsCompressed : std::false_type
{
};
template <typename T> struct IsCompressed<Shared::Models::Compressed<T>> : std::true_type
{
};

// The hub's result as TResult. A required result that is absent or null is an error of the JSON
// layer, as any result that does not read as its record. A compressed result is decoded here, so
// that bad bytes fail the call rather than a later read; an empty one counts as null.
template <typename TResult>
TResult ReadResult(const std::optional<std::string>& resultJson, const std::string& method)
{
    namespace Json = Platform::Text::Json;
    if constexpr (IsOptional<TResult>::value)
    {
        if (!resultJson)
            return std::nullopt;
        return Json::Deserialize<TResult>(*resultJson);
    }
    else
    {
        if (!resultJson)
            throw Platform::Text::JsonException("The server answered " + method + " without a result.", "");
        auto value = Json::Deserialize<std::optional<TResult>>(*resultJson);
        if (!value)
            throw Platform::Text::JsonException("The server answered " + method + " with null.", "");
        if constexpr (IsCompressed<TResult>::value)
        {
            if (!value->Value())
                throw Platform::Text::JsonException("The server answered " + method + " with an empty value.", "");
        }
        return std::move(*value);
    }
}

template <typename T> std::string TraceJson(const T& value)
{
    return RedactTokens(Platform::Text::Json::ToJsonForLog(value));
}

template <typename TRequest>
void SetRequest(HubrixBaseClient::Invocation& invocation, std::optional<TRequest> request)
{
    if constexpr (!std::is_same_v<TRequest, NoRequest>)
    {
        if (!request)
            return;
        invocation.argumentJson = Platform::Text::Json::Serialize(*request, Platform::Text::JsonOptions::Hub());
        auto kept = std::make_shared<const TRequest>(std::move(*request));
        invocation.requestTrace = [kept] { return TraceJson(*kept); };
    }
}

} // namespace Detail

template <typename TResult>
Platform::Task<TResult> HubrixBaseClient::ResultOf(Platform::Task<> call, std::shared_ptr<std::optional<TResult>> slot,
                                                   std::shared_ptr<Invocation> invocation)
{
    co_await call;
    if (invocation->resultTraced)
        co_return **slot;
    co_return std::move(**slot);
}

template <typename TResult, typename TRequest>
Platform::Task<TResult> HubrixBaseClient::InvokeAsync(std::optional<TRequest> request, std::string method,
                                                      std::optional<Platform::CancellationToken> cancellationToken)
{
    auto slot = std::make_shared<std::optional<TResult>>();
    auto invocation = std::make_shared<Invocation>();
    try
    {
        invocation->method = method;
        Detail::SetRequest(*invocation, std::move(request));
        invocation->readResult = [slot, method](const std::optional<std::string>& resultJson)
        { slot->emplace(Detail::ReadResult<TResult>(resultJson, method)); };
        invocation->resultTrace = [slot] { return *slot ? Detail::TraceJson(**slot) : std::string("null"); };
    }
    catch (...)
    {
        return Platform::Task<TResult>::FromException(std::current_exception());
    }
    auto call = InvokeCoreAsync(_state, invocation, std::move(cancellationToken));
    return ResultOf<TResult>(std::move(call), std::move(slot), std::move(invocation));
}

template <typename TResult>
Platform::Task<TResult> HubrixBaseClient::InvokeAsync(std::nullopt_t, std::string method,
                                                      std::optional<Platform::CancellationToken> cancellationToken)
{
    return InvokeAsync<TResult, Detail::NoRequest>(std::nullopt, std::move(method), std::move(cancellationToken));
}

template <typename TRequest>
Platform::Task<> HubrixBaseClient::InvokeWithoutResultAsync(std::optional<TRequest> request, std::string method,
                                                            std::optional<Platform::CancellationToken> cancellationToken)
{
    auto invocation = std::make_shared<Invocation>();
    try
    {
        invocation->method = std::move(method);
        Detail::SetRequest(*invocation, std::move(request));
    }
    catch (...)
    {
        return Platform::Task<>::FromException(std::current_exception());
    }
    return InvokeCoreAsync(_state, std::move(invocation), std::move(cancellationToken));
}

} // namespace Drapo::Client
