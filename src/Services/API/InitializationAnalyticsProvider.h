#pragma once

#include "Api/User/IFirstEnterService.h"
#include "Api/User/ISessionService.h"
#include "Drapo/Shared/Models/Users/Requests/AnalyticsEventModel.h"
#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/LudorAnalyticsCollectRequest.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonValue.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::API
{

// The device facts and the first-launch event that the first session's start-up request carries.
// Reads the engine's facts when asked; keeps nothing. Main thread only.
class InitializationAnalyticsProvider final
{
public:
    InitializationAnalyticsProvider(std::shared_ptr<UserServices::ISessionService> sessionService,
                                    std::shared_ptr<UserServices::IFirstEnterService> firstEnterService,
                                    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformation);

    Shared::Models::Users::Requests::LudorAnalyticsCollectRequest InitializationAnalytics() const;
    // One "launch_first_time" event, session 1, for this device's player id.
    Shared::Models::Users::Requests::CollectEventsRequest CollectIosEvents() const;
    Shared::Models::Users::Requests::CollectEventsRequest InitializationAnalyticsEvents() const;
    // An event of that name and parameters at the current local time.
    static Shared::Models::Users::Requests::AnalyticsEventModel ComposeAnalyticsModel(std::string name,
                                                                                      Platform::Text::JsonObject data);

    // "Unknown", "Handheld", "Console" or "Desktop".
    static std::string DeviceType();
    // The current culture's name ("en-US").
    static std::string Language();
    static std::string OSName();
    static std::string OSVersion();
    static int Height();
    static int Width();
    // The current local time with its offset.
    static Platform::DateTimeOffset InstallDate();
    // Local time minus UTC in whole minutes, a half minute going to the even neighbour.
    static int TimezoneOffsetMinutes();

private:
    std::shared_ptr<UserServices::ISessionService> _sessionService;
    std::shared_ptr<UserServices::IFirstEnterService> _firstEnterService;
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> _deviceInformation;
};

} // namespace Drapo::ApplicationLayer::API
