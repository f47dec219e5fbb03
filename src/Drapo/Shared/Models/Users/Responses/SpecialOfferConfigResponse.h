/*
 * Carries the rule of one offer: its name, when it starts, how long it lasts, and optionally a
 * follow-up offer and a store product.
 */
#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Users/Requests/OneTimeOfferModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The rule of a running offer.
struct SpecialOfferConfigResponse
{
    Platform::Nullable<std::string> Name;
    // Optional, so a rule may come without a fixed start; read it only after a test for a value.
    std::optional<Platform::DateTimeOffset> StartTimeAbsolute;
    // A length of time, not an end moment. With a start of 10:00 and a Duration of two hours, the
    // struct stores just these two and not 12:00.
    Platform::TimeSpan Duration;
    // Its one-time follow-up offer, when it has one.
    std::optional<Requests::OneTimeOfferModel> OneTimeOffer;
    // The store product of the offer.
    std::optional<std::string> ProductName;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Name", &SpecialOfferConfigResponse::Name),
            Field("StartTimeAbsolute", &SpecialOfferConfigResponse::StartTimeAbsolute),
            Field("Duration", &SpecialOfferConfigResponse::Duration),
            Field("OneTimeOffer", &SpecialOfferConfigResponse::OneTimeOffer),
            Field("ProductName", &SpecialOfferConfigResponse::ProductName),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
