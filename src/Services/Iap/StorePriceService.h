#pragma once

#include "Api/Bank/IStorePriceService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Sdk/Store/StoreBilling.h"

#include <map>
#include <vector>

namespace Drapo::ApplicationLayer::Iap
{

// The store's prices, as its product query answered them. Not ready until `Update` has been
// given a query's answer (a failed query leaves it not ready, so the fallbacks stand); ready
// once, for the whole run. Main thread only.
class StorePriceService final : public Bank::IStorePriceService
{
public:
    using Interfaces = Platform::DI::Interfaces<Bank::IStorePriceService>;
    using Inject = Platform::DI::Constructor<>;

    bool IsReady() const override { return _ready; }
    Platform::Rx::Observable<Platform::Unit> Ready() const override { return _readySubject.AsObservable(); }
    std::string GetPrice(const std::string& productId, const std::string& fallback) const override;
    std::string GetCurrencyCode(const std::string& productId, const std::string& fallback) const override;

    // The products of a query: they replace the ones known; the first answer raises `Ready`.
    void Update(const std::vector<Platform::Sdk::Store::ProductDetails>& products);

private:
    bool _ready = false;
    std::map<std::string, Platform::Sdk::Store::ProductDetails, std::less<>> _products;
    Platform::Rx::Subject<Platform::Unit> _readySubject;
};

} // namespace Drapo::ApplicationLayer::Iap
