/*
 * Holds the answer of the last successful product query and serves prices and currency codes from
 * it. Callers pass their own fallback, which they get back for an unknown product or an empty text
 * as well as before the first answer.
 */
#include "Services/Iap/StorePriceService.h"

namespace Drapo::ApplicationLayer::Iap
{

std::string StorePriceService::GetPrice(const std::string& productId, const std::string& fallback) const
{
    const auto found = _products.find(productId);
    return _ready && found != _products.end() && !found->second.formattedPrice.empty() ? found->second.formattedPrice
                                                                                        : fallback;
}

std::string StorePriceService::GetCurrencyCode(const std::string& productId, const std::string& fallback) const
{
    const auto found = _products.find(productId);
    return _ready && found != _products.end() && !found->second.priceCurrencyCode.empty()
               ? found->second.priceCurrencyCode
               : fallback;
}

void StorePriceService::Update(const std::vector<Platform::Sdk::Store::ProductDetails>& products)
{
    _products.clear();
    for (const auto& product : products)
        _products[product.productId] = product;
    if (_ready)
        return;
    // Set after the products are filled in, so a subscriber woken by `OnNext` can read the new
    // prices at once. Later answers replace them silently.
    _ready = true;
    _readySubject.OnNext(Platform::Unit{});
}

} // namespace Drapo::ApplicationLayer::Iap
