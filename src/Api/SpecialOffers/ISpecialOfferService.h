#pragma once

#include "Drapo/Shared/Models/Users/Requests/GetSpecialOfferRequest.h"

namespace Drapo::Api::SpecialOffers
{

// The special offers of the run. Main thread only.
class ISpecialOfferService
{
public:
    virtual ~ISpecialOfferService() = default;

    // Forgets the saved offers and their remote configuration.
    virtual void ResetOffers() = 0;
    // A new request record carrying the offer group of the stored offers configuration, for the
    // start-up requests.
    virtual Shared::Models::Users::Requests::GetSpecialOfferRequest GetSpecialOfferRequest() const = 0;
};

} // namespace Drapo::Api::SpecialOffers
