#pragma once

#include "Api/Analytics/AnalyticsParameters.h"
#include "Framework/Analytics/AnalyticsJson.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Framework::Analytics::GooglePubSub
{

// One analytics event as the cloud topic receives it. Its JSON form (the members below, in this
// order, under these names, nulls written) is both what the device stores while the event is
// queued and the text that is published; a stored message always has a null
// `client_upload_time`, which the publishing pass sets on its own copy of the batch.
struct GooglePubSubMessage
{
    // "yyyy-MM-dd HH:mm:ss.fff zzz" of the device's local time, invariant culture.
    static constexpr const char* TimeFormat = "yyyy-MM-dd HH:mm:ss.fff zzz";

    std::string event_type;
    // The event's parameters, or null when the event had none.
    std::shared_ptr<Drapo::Api::Analytics::AnalyticsParameters> event_properties;
    std::optional<std::string> client_upload_time;
    std::string client_event_time;
    std::string ip_address;
    std::string language;
    std::string device_type;
    std::string device_model;
    std::string device_manufacturer;
    std::string platform;
    std::string os;
    std::string version_name;
    int64_t session_id = 0;
    std::string insert_id;
    std::string device_id;
    std::string idfa;
    std::string adid;
    std::string player_id;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        using M = GooglePubSubMessage;
        return Members{
            Field("event_type", &M::event_type),
            Field("event_properties", &M::event_properties),
            Field("client_upload_time", &M::client_upload_time),
            Field("client_event_time", &M::client_event_time),
            Field("ip_address", &M::ip_address),
            Field("language", &M::language),
            Field("device_type", &M::device_type),
            Field("device_model", &M::device_model),
            Field("device_manufacturer", &M::device_manufacturer),
            Field("platform", &M::platform),
            Field("os", &M::os),
            Field("version_name", &M::version_name),
            Field("session_id", &M::session_id),
            Field("insert_id", &M::insert_id),
            Field("device_id", &M::device_id),
            Field("idfa", &M::idfa),
            Field("adid", &M::adid),
            Field("player_id", &M::player_id),
        };
    }
};

} // namespace Framework::Analytics::GooglePubSub
