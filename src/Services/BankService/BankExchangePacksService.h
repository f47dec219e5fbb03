#pragma once

#include "Api/Bank/IBankExchangePacksService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"

namespace Drapo::ApplicationLayer::BankService
{

// Publishes the exchange packs of each start-up reply, in the server's order: a new list per
// boot, replayed to every new listener (null before the first reply). A reply without its packs
// publishes an empty list. Main thread only.
class BankExchangePacksService final : public Api::Bank::IBankExchangePacksService,
                                       public API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::IBankExchangePacksService, API::IInitializeResponseListener>;

    Platform::Rx::Observable<Api::Bank::ExchangePackList> Exchanges() const override { return _exchanges.AsObservable(); }

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override
    {
        const std::vector<Shared::Models::Balance::MerchandiseModel>& packs = response.Merchandises;
        _exchanges.OnNext(std::make_shared<const std::vector<Shared::Models::Balance::MerchandiseModel>>(packs));
    }

private:
    Platform::Rx::BehaviorSubject<Api::Bank::ExchangePackList> _exchanges{nullptr};
};

} // namespace Drapo::ApplicationLayer::BankService
