#pragma once

#include "Drapo/Shared/Models/Users/Requests/SpecialOfferConfigModel.h"

#include <optional>
#include <string>

namespace Drapo::Api::SpecialOffers
{

// One running timed offer: the store product it sells (none when the store has no product for
// it) and the offer rule it came from.
struct TimedSpecialOffer
{
    std::optional<std::string> StoreProductId;
    Shared::Models::Users::Requests::SpecialOfferConfigModel Config;

    // A one-time offer is shown on its own, not as a running offer of the bank.
    bool IsOneTime() const { return Config.OneTimeOffer.has_value(); }
};

} // namespace Drapo::Api::SpecialOffers
