/*
 * Sends each logged event to the server as a request of its own. LogEventInternal stamps the name
 * and time, ToData converts the parameters one by one through ToJson, and Send runs detached, so
 * the logging caller does not wait for the network. Nothing is queued or kept between events.
 */
#include "Services/Analytics/CustomAnalytic.h"

#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Engine/WallClock.h"

namespace Drapo::ApplicationLayer::Analytics
{

namespace
{

using Api::Analytics::AnalyticsValue;
using Platform::Text::JsonArray;
using Platform::Text::JsonValue;

JsonValue ToJson(const AnalyticsValue& value)
{
    // Tested before the kind, so a value that reports itself null never reaches one of the typed
    // accessors.
    if (value.IsNull())
        return nullptr;
    switch (value.GetKind())
    {
    case AnalyticsValue::Kind::Int32:
    case AnalyticsValue::Kind::Int64:
    case AnalyticsValue::Kind::NullableInt32:
        return value.AsInteger();
    case AnalyticsValue::Kind::Float:
        return value.AsFloat();
    case AnalyticsValue::Kind::Double:
        return value.AsDouble();
    case AnalyticsValue::Kind::Bool:
        return value.AsBool();
    case AnalyticsValue::Kind::Text:
        return value.AsText();
    case AnalyticsValue::Kind::Enum:
        // An enum travels as its number, so renumbering its members changes what the server
        // receives.
        return value.AsEnum().Number;
    case AnalyticsValue::Kind::Guid:
        return value.AsGuid().ToString('D');
    case AnalyticsValue::Kind::Int32Array:
    {
        JsonArray items;
        for (int32_t item : value.AsInt32Array())
            items.emplace_back(item);
        return items;
    }
    case AnalyticsValue::Kind::TextArray:
    {
        JsonArray items;
        for (const auto& item : value.AsTextArray())
            items.emplace_back(item);
        return items;
    }
    case AnalyticsValue::Kind::NullableInt32Array:
    {
        JsonArray items;
        // Empty items are kept as JSON null, so positions survive: 1, empty, 3 becomes [1, null,
        // 3].
        for (const auto& item : value.AsNullableInt32Array())
            items.push_back(item ? JsonValue(*item) : JsonValue(nullptr));
        return items;
    }
    case AnalyticsValue::Kind::Null:
        break;
    }
    // The switch has no default, so a kind without a case of its own is sent as null.
    return nullptr;
}

// A coroutine, so that a call that fails before its first suspension also ends up in the task
// rather than in the caller.
Platform::Task<> Send(std::shared_ptr<Shared::IServerAnalytics> server,
                      Shared::Models::Users::Requests::CollectEventsRequest request)
{
    // Both parameters are taken by value, so the coroutine keeps the server and the request alive
    // after LogEventInternal has returned.
    co_await server->CollectEvents(std::move(request));
}

} // namespace

CustomAnalytic::CustomAnalytic(std::shared_ptr<Shared::IServerAnalytics> server) : _server(std::move(server))
{
}

Platform::Task<> CustomAnalytic::Initialize()
{
    co_return;
}

Platform::Text::JsonObject CustomAnalytic::ToData(const Api::Analytics::AnalyticsParameters& parameters)
{
    Platform::Text::JsonObject data;
    for (const auto& [key, value] : parameters)
        data.Set(key, ToJson(value));
    return data;
}

// Default events are ignored here; only those given to LogEventInternal are sent.
void CustomAnalytic::LogDefaultEventInternal(const Api::Analytics::IDefaultEventModel&) {}

void CustomAnalytic::LogEventInternal(const std::string& eventName,
                                      const Api::Analytics::AnalyticsParameters* eventData)
{
    Shared::Models::Users::Requests::AnalyticsEventModel event;
    event.Name = eventName;
    // The time is read when the event is logged, so a slow send does not shift it.
    event.Time = Platform::DateTimeOffset(Platform::Engine::WallClock::Now());
    // A null pointer leaves Data as constructed, while an empty parameter set assigns an empty
    // object.
    if (eventData != nullptr)
        event.Data = ToData(*eventData);
    Shared::Models::Users::Requests::CollectEventsRequest request;
    request.Events = std::vector<Shared::Models::Users::Requests::AnalyticsEventModel>{std::move(event)};
    Send(_server, std::move(request)).Forget();
}

} // namespace Drapo::ApplicationLayer::Analytics
