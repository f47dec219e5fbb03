#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::SpecialOffers
{

// The offer a submission may bring. Main thread only.
class IChallengeSubmitOffer
{
public:
    virtual ~IChallengeSubmitOffer() = default;

    // Shows the offer due after a submitted challenge, if any; completes when it is done with.
    virtual Platform::Task<> ShowOfferAfterChallengeSubmit() = 0;
};

} // namespace Drapo::Api::SpecialOffers
