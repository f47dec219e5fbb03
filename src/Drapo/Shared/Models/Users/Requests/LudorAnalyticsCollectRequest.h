#pragma once

#include <optional>
#include <string>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// Device facts sent inside the start-up request. The server requires texts of at least 3, 3, 1
// and 5 characters, positive screen sizes and both optional values; the client does not check them.
struct LudorAnalyticsCollectRequest final
{
    Platform::Nullable<std::string> DeviceModel;
    Platform::Nullable<std::string> OSName;
    Platform::Nullable<std::string> OSVersion;
    // The name of the device culture (language and region).
    Platform::Nullable<std::string> Language;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // Local time minus UTC, in whole minutes.
    std::optional<int> TimezoneOffsetMinutes;
    std::optional<Platform::DateTimeOffset> InstallationTime;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DeviceModel", &LudorAnalyticsCollectRequest::DeviceModel),
            Field("OSName", &LudorAnalyticsCollectRequest::OSName),
            Field("OSVersion", &LudorAnalyticsCollectRequest::OSVersion),
            Field("Language", &LudorAnalyticsCollectRequest::Language),
            Field("ScreenWidth", &LudorAnalyticsCollectRequest::ScreenWidth),
            Field("ScreenHeight", &LudorAnalyticsCollectRequest::ScreenHeight),
            Field("TimezoneOffsetMinutes", &LudorAnalyticsCollectRequest::TimezoneOffsetMinutes),
            Field("InstallationTime", &LudorAnalyticsCollectRequest::InstallationTime),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
