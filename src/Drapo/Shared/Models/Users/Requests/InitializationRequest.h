#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Bidirectional/SynchronizationDataModel.h"
#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/GetSpecialOfferRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InstallationDataAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/LudorAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/DateTimeOffset.h"

namespace Drapo::Shared::Models::Users::Requests
{

// The request of the client start-up. Every text and record member may be null.
struct InitializationRequest final : Users::Requests::RequestBase
{
    // No earlier launch of the application is registered on the device.
    bool IsFirstLaunch = false;
    // The game language the session starts in.
    Common::Bidirectional::Language Language = {};
    // Installation attribution; the client sends null.
    std::optional<InstallationDataAnalyticsCollectRequest> InstallationData;
    // Device facts, only in the first session of the installation and only when they are collected.
    std::optional<Requests::LudorAnalyticsCollectRequest> LudorAnalyticsCollectRequest;
    // The first-launch analytics event, only in the first session of the installation.
    std::optional<Requests::CollectEventsRequest> CollectEventsRequest;
    // The refresh moment of the cached clothes set; null when the client has none.
    std::optional<Platform::DateTimeOffset> ActualClothesDate;
    // The hash and refresh moment of each cached catalogue set.
    std::optional<Bidirectional::SynchronizationDataModel> SynchronizationData;
    Bidirectional::DeviceType DeviceType = Bidirectional::DeviceType::Undefined;
    Common::Bidirectional::DeviceTypes DeviceTypes = Common::Bidirectional::DeviceTypes::None;
    std::optional<std::string> DeviceId;
    // The offer group the client belongs to.
    std::optional<Requests::GetSpecialOfferRequest> GetSpecialOfferRequest;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("IsFirstLaunch", &InitializationRequest::IsFirstLaunch),
            Field("Language", &InitializationRequest::Language),
            Field("InstallationData", &InitializationRequest::InstallationData),
            Field("LudorAnalyticsCollectRequest", &InitializationRequest::LudorAnalyticsCollectRequest),
            Field("CollectEventsRequest", &InitializationRequest::CollectEventsRequest),
            Field("ActualClothesDate", &InitializationRequest::ActualClothesDate),
            Field("SynchronizationData", &InitializationRequest::SynchronizationData),
            Field("DeviceType", &InitializationRequest::DeviceType),
            Field("DeviceTypes", &InitializationRequest::DeviceTypes),
            Field("DeviceId", &InitializationRequest::DeviceId),
            Field("GetSpecialOfferRequest", &InitializationRequest::GetSpecialOfferRequest),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
