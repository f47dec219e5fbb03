/*
 * Builds the analytics parts of a start-up request from the device, screen, culture and clock.
 * InitializationAnalytics fills the flat record of device facts, while CollectIosEvents wraps one
 * launch event made by ComposeAnalyticsModel. Both stamp their result through InstallDate, which
 * reads the clock anew at each call, so two results built one after the other can carry slightly
 * different times.
 */
#include "Services/API/InitializationAnalyticsProvider.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Text/CultureInfo.h"

#include <cmath>

namespace Drapo::ApplicationLayer::API
{

using namespace Shared::Models::Users::Requests;

InitializationAnalyticsProvider::InitializationAnalyticsProvider(
    std::shared_ptr<UserServices::ISessionService> sessionService,
    std::shared_ptr<UserServices::IFirstEnterService> firstEnterService,
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformation)
    : _sessionService(std::move(sessionService)), _firstEnterService(std::move(firstEnterService)),
      _deviceInformation(std::move(deviceInformation))
{
}

LudorAnalyticsCollectRequest InitializationAnalyticsProvider::InitializationAnalytics() const
{
    LudorAnalyticsCollectRequest request;
    request.DeviceModel = DeviceType();
    request.Language = Language();
    request.OSName = OSName();
    request.OSVersion = OSVersion();
    request.ScreenWidth = Width();
    request.ScreenHeight = Height();
    request.TimezoneOffsetMinutes = TimezoneOffsetMinutes();
    request.InstallationTime = InstallDate();
    return request;
}

CollectEventsRequest InitializationAnalyticsProvider::CollectIosEvents() const
{
    Platform::Text::JsonObject data;
    // A fixed 1, not a counter: the caller has to make sure that this is the first session, as
    // nothing here checks it.
    data["session_number"] = 1;
    data["player_id"] = _deviceInformation->DeviceInformation().Id();
    CollectEventsRequest request;
    // The list holds exactly one event, and data is moved into it, so both fields must be set
    // before this line.
    request.Events = std::vector<AnalyticsEventModel>{ComposeAnalyticsModel("launch_first_time", std::move(data))};
    return request;
}

CollectEventsRequest InitializationAnalyticsProvider::InitializationAnalyticsEvents() const
{
    return CollectIosEvents();
}

// The time is taken here, when the event is composed, and not when the request is sent.
AnalyticsEventModel InitializationAnalyticsProvider::ComposeAnalyticsModel(std::string name,
                                                                           Platform::Text::JsonObject data)
{
    AnalyticsEventModel model;
    model.Name = std::move(name);
    model.Time = InstallDate();
    model.Data = std::move(data);
    return model;
}

// The engine runs on desktops only.
std::string InitializationAnalyticsProvider::DeviceType()
{
    return "Desktop";
}

std::string InitializationAnalyticsProvider::Language()
{
    return std::string(Platform::Text::CultureInfo::CurrentCulture().Name());
}

std::string InitializationAnalyticsProvider::OSName()
{
    return Platform::Engine::Device::OperatingSystem();
}

std::string InitializationAnalyticsProvider::OSVersion()
{
    return Platform::Engine::Device::OperatingSystem();
}

int InitializationAnalyticsProvider::Height()
{
    return Platform::Engine::Screen::Height();
}

int InitializationAnalyticsProvider::Width()
{
    return Platform::Engine::Screen::Width();
}

Platform::DateTimeOffset InitializationAnalyticsProvider::InstallDate()
{
    return Platform::DateTimeOffset(Platform::DateTime::SystemNow());
}

// The offset is looked up for the present moment, so daylight saving counts while it is in force.
// A local time of UTC+05:30 gives 330 and one of UTC-03:00 gives -180.
int InitializationAnalyticsProvider::TimezoneOffsetMinutes()
{
    // nearbyint rounds to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(Platform::LocalOffsetAt(Platform::DateTime::SystemUtcNow()).TotalMinutes()));
}

} // namespace Drapo::ApplicationLayer::API
