#pragma once

#include "Api/Bank/BankPurchaseModel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Drapo::ApplicationLayer::Bank
{

// The store's product list.
struct IapModel final
{
    std::vector<std::shared_ptr<const IapProduct>> Products;

    // The product of that name; none when the store has no such product.
    std::shared_ptr<const IapProduct> GetProductByName(std::string_view name) const
    {
        for (const auto& product : Products)
            if (product && product->Name == name)
                return product;
        return nullptr;
    }
};

// The phone store's products.
class IIapService
{
public:
    virtual ~IIapService() = default;

    virtual IapModel GetAppPurchases() const = 0;
};

} // namespace Drapo::ApplicationLayer::Bank
