#pragma once

// What the REST client's operations share: the query text of a format, and a result made from
// the engine's. Included only where the operations are defined.

#include "Platform/Core/Nullable.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Formatter.h"
#include "Platform/Text/PercentEncoding.h"

#include <string>
#include <string_view>
#include <utility>

namespace Drapo::ApplicationLayer::API::Detail
{

// A value in its query text form ("True", an enumeration's name or its flags' names joined by
// ", ", decimal digits, nothing for an absent value), percent-encoded.
template <typename T> std::string QueryValue(const T& value)
{
    const auto& culture = Platform::Text::CultureInfo::InvariantCulture();
    if constexpr (Platform::Detail::IsNullable<T>)
        return value.IsNull() ? std::string() : QueryValue(value.Get());
    else
        return Platform::Text::PercentEncoding::EscapeDataString(
            Platform::Text::Format(culture, "{0}", value));
}

// The query of a format ("?take={0}&skip={1}") with the values put in.
template <typename... Args> std::string Query(std::string_view format, const Args&... values)
{
    return Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), format,
                                  QueryValue(values)...);
}

// The contract's result made from the engine's.
template <typename R, typename T, typename Make> Platform::Task<R> Then(Platform::Task<T> call, Make make)
{
    T value = co_await call;
    co_return make(std::move(value));
}

// The engine's call with its reply dropped.
template <typename T> Platform::Task<> Dropped(Platform::Task<T> call)
{
    (void)co_await call;
}

} // namespace Drapo::ApplicationLayer::API::Detail
