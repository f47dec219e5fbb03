#pragma once

namespace Drapo::Api::SpecialOffers
{

// The special offers of the run. Main thread only.
class ISpecialOfferService
{
public:
    virtual ~ISpecialOfferService() = default;

    // Forgets the saved offers and their remote configuration.
    virtual void ResetOffers() = 0;
};

} // namespace Drapo::Api::SpecialOffers
