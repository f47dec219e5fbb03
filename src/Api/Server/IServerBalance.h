/*
 * Declares the asynchronous wallet calls as an abstract interface without fields. One reads a
 * balance record; the other two change the wallet and end with a DrapoEvents record instead of a
 * BalanceModel.
 */
#pragma once

#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/BuyMerchandiseRequest.h"
#include "Drapo/Shared/Models/Balance/ExchangeRequest.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The wallet: balances, currency exchange, merchandise.
class IServerBalance
{
public:
    // Virtual, so deleting an implementation through this interface also runs the implementation's
    // own destructor.
    virtual ~IServerBalance() = default;

    // GET "/api/Balance/GetBalance"
    virtual Platform::Task<Models::Balance::BalanceModel> GetBalance() = 0;
    // POST "/api/Balance/Exchange"
    virtual Platform::Task<Models::Events::DrapoEvents>
    ExchangeCurrency(std::optional<Models::Balance::ExchangeRequest> request) = 0;
    // POST "/api/Balance/Buy" + "?id={0}"
    virtual Platform::Task<Models::Events::DrapoEvents>
    BuyMerchandise(std::optional<Models::Balance::BuyMerchandiseRequest> request) = 0;
};

} // namespace Drapo::Shared
