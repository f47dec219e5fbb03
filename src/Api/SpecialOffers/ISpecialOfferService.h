#pragma once

#include "Api/SpecialOffers/TimedSpecialOffer.h"
#include "Drapo/Shared/Models/Users/Requests/GetSpecialOfferRequest.h"
#include "Platform/Rx/Observable.h"

#include <vector>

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
    // The running timed offers: the current list at subscription, then every change.
    virtual Platform::Rx::Observable<std::vector<TimedSpecialOffer>> SpecialOffer() const = 0;
};

} // namespace Drapo::Api::SpecialOffers
