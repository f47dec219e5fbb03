#pragma once

#include "Api/DressUp/Bonus.h"

#include <vector>

namespace Network::Data
{
class Look;
}

namespace Drapo::ApplicationLayer::DressUpServices
{

// The bonuses a look earns on submission, from catalogue prices alone (no sale, any currency).
class IBonusService
{
public:
    virtual ~IBonusService() = default;

    // Always two, in this order: "Season Bonus", "Unworn bonus".
    virtual std::vector<Bonus> GetBonusesFor(const Network::Data::Look& look) const = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
