#pragma once

#include "Platform/Rx/Observable.h"
#include "Platform/Core/Unit.h"

#include <string>

namespace Drapo::ApplicationLayer::Bank
{

// The store's own prices of its products, known once the store has answered the product query.
// Until then (and for a product the store did not list) the callers' fallbacks stand. Main
// thread only.
class IStorePriceService
{
public:
    virtual ~IStorePriceService() = default;

    virtual bool IsReady() const = 0;
    // Raised once, when the store's prices arrive.
    virtual Platform::Rx::Observable<Platform::Unit> Ready() const = 0;
    // The price of the product as the store shows it ("$4.99"); `fallback` while not ready or for
    // a product the store does not know.
    virtual std::string GetPrice(const std::string& productId, const std::string& fallback) const = 0;
    // The ISO 4217 code of the product's currency ("USD"), or `fallback`.
    virtual std::string GetCurrencyCode(const std::string& productId, const std::string& fallback) const = 0;
};

} // namespace Drapo::ApplicationLayer::Bank
