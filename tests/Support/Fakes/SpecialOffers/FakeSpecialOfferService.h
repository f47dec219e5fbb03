/*
 * Passes offer lists from a test to subscribers through one subject, and only counts resets, which
 * leave the current offers as they are.
 */
#pragma once

#include "Api/SpecialOffers/ISpecialOfferService.h"
#include "Platform/Rx/BehaviorSubject.h"

#include <vector>

namespace Support::Fakes
{

// The running offers: none until the test raises a list on `offers`.
class FakeSpecialOfferService : public Drapo::Api::SpecialOffers::ISpecialOfferService
{
public:
    using Offers = std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>;

    void ResetOffers() override { ++resets; }
    Drapo::Shared::Models::Users::Requests::GetSpecialOfferRequest GetSpecialOfferRequest() const override
    {
        return {};
    }
    Platform::Rx::Observable<Offers> SpecialOffer() const override { return offers.AsObservable(); }

    // Seeded with an empty list, so a subscriber gets that at once instead of waiting.
    Platform::Rx::BehaviorSubject<Offers> offers{Offers{}};
    int resets = 0;
};

} // namespace Support::Fakes
