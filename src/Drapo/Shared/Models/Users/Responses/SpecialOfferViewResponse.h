#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Users/Responses/SpecialOfferType.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// How a running offer is shown.
struct SpecialOfferViewResponse final
{
    std::optional<std::string> Name;
    // The layout of the offer.
    SpecialOfferType ViewType = SpecialOfferType::SpecialOffer;
    int Discount = 0;
    std::optional<std::string> DiscountPercent;
    // Absolute addresses, kept as the texts the server sent.
    std::optional<std::string> ImageUrl;
    std::optional<std::string> SmallImageUrl;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Name", &SpecialOfferViewResponse::Name),
            Field("ViewType", &SpecialOfferViewResponse::ViewType),
            Field("Discount", &SpecialOfferViewResponse::Discount),
            Field("DiscountPercent", &SpecialOfferViewResponse::DiscountPercent),
            Field("ImageUrl", &SpecialOfferViewResponse::ImageUrl),
            Field("SmallImageUrl", &SpecialOfferViewResponse::SmallImageUrl),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
