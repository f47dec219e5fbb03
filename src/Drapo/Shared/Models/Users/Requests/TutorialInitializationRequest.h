/*
 * Carries the data of a tutorial start-up request and states how it maps to JSON. The values are
 * plain members with defaults, and JsonMembers pairs each of them with a JSON name, then adds an
 * entry for the base request. Parts that may be missing are std::optional, so a freshly built
 * request holds none of them until the caller fills them in.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/GetSpecialOfferRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InstallationDataAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/LudorAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Drapo/Shared/Models/Users/Requests/SaveSpecialOffersRequest.h"

namespace Drapo::Shared::Models::Users::Requests
{

// The request of the tutorial start-up. The client leaves the offer, installation, device-fact and
// event members null.
struct TutorialInitializationRequest : Users::Requests::RequestBase
{
    bool IsFirstLaunch = false;
    // The braces value-initialise it, so a request that sets no language still holds a definite
    // value.
    Common::Bidirectional::Language Language = {};
    // Offer configurations to store; the client leaves it null.
    std::optional<Requests::SaveSpecialOffersRequest> SaveSpecialOffersRequest;
    std::optional<InstallationDataAnalyticsCollectRequest> InstallationData;
    // The type is written with Requests:: because the member has the same name; unqualified, that
    // name would change its meaning inside the struct.
    std::optional<Requests::LudorAnalyticsCollectRequest> LudorAnalyticsCollectRequest;
    std::optional<Requests::CollectEventsRequest> CollectEventsRequest;
    // A separate type from DeviceTypes below: this one starts at Undefined, the other at None.
    Bidirectional::DeviceType DeviceType = Bidirectional::DeviceType::Undefined;
    Common::Bidirectional::DeviceTypes DeviceTypes = Common::Bidirectional::DeviceTypes::None;
    std::optional<Requests::GetSpecialOfferRequest> GetSpecialOfferRequest;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The list is written by hand, so a new data member also needs an entry here.
        return Members{
            Field("IsFirstLaunch", &TutorialInitializationRequest::IsFirstLaunch),
            Field("Language", &TutorialInitializationRequest::Language),
            Field("SaveSpecialOffersRequest", &TutorialInitializationRequest::SaveSpecialOffersRequest),
            Field("InstallationData", &TutorialInitializationRequest::InstallationData),
            Field("LudorAnalyticsCollectRequest",
                  &TutorialInitializationRequest::LudorAnalyticsCollectRequest),
            Field("CollectEventsRequest", &TutorialInitializationRequest::CollectEventsRequest),
            Field("DeviceType", &TutorialInitializationRequest::DeviceType),
            Field("DeviceTypes", &TutorialInitializationRequest::DeviceTypes),
            Field("GetSpecialOfferRequest", &TutorialInitializationRequest::GetSpecialOfferRequest),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
