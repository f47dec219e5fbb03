#include "TestRoutes.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/Json.h"
#include "RestRouteTable.h"
#include "ServerClock.h"

namespace DevServer
{

namespace
{

// The most a single call moves the clock: far past any challenge's dates, far from the end of the
// clock's range.
constexpr int64_t MaxForwardSeconds = int64_t{10} * 366 * 24 * 3600;

// The value of the query's only "seconds" parameter as whole seconds in range; none otherwise.
std::optional<int64_t> ForwardSeconds(std::string_view query)
{
    std::optional<int64_t> seconds;
    while (!query.empty())
    {
        const size_t amp = query.find('&');
        std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (!part.starts_with("seconds="))
            continue;
        if (seconds)
            return std::nullopt;
        part.remove_prefix(8);
        // Digits only: from_chars would take a leading minus.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        int64_t value = 0;
        const auto read = std::from_chars(part.data(), part.data() + part.size(), value);
        if (read.ec != std::errc{} || value > MaxForwardSeconds)
            return std::nullopt;
        seconds = value;
    }
    return seconds;
}

} // namespace

void RegisterTestRoutes(RestRouteTable& routes, ServerClock& clock)
{
    routes.Add("POST", "/test/clock/forward",
               [&clock](const RestRequest& request)
               {
                   const auto seconds = ForwardSeconds(request.Query);
                   if (!seconds)
                       return RestResponse::Json(R"({"error":"seconds must be a whole number from 0 to ten years"})",
                                                 400);
                   clock.FastForward(Platform::TimeSpan::FromSeconds(static_cast<double>(*seconds)));
                   return RestResponse::Json(Platform::Text::Json::Serialize(clock.UtcNow()));
               });
}

} // namespace DevServer
