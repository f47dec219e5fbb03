#pragma once

#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::ApplicationLayer::SpecialOffers
{

// The relay of the special offers in a new language (from the server's reply to a language
// change) to the offers' screens. Main thread only.
class ISpecialOfferLocalizationService
{
public:
    virtual ~ISpecialOfferLocalizationService() = default;

    // Hands the offers to the relay's listeners; with none, nothing happens.
    virtual void SetResponse(const Platform::Nullable<Shared::Models::Users::Responses::SpecialOffersResponse>& response) = 0;
};

} // namespace Drapo::ApplicationLayer::SpecialOffers
