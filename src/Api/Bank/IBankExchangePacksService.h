#pragma once

#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <vector>

namespace Drapo::Api::Bank
{

// The exchange packs of the run (game currency sold for game currency), as the server listed
// them at start-up; null before the first start-up reply. A list is never changed once
// published.
using ExchangePackList = std::shared_ptr<const std::vector<Shared::Models::Balance::MerchandiseModel>>;

// The bank's exchange packs. Main thread only.
class IBankExchangePacksService
{
public:
    virtual ~IBankExchangePacksService() = default;

    // The current list at once (null before the first start-up reply), then every later one.
    virtual Platform::Rx::Observable<ExchangePackList> Exchanges() const = 0;
};

} // namespace Drapo::Api::Bank
