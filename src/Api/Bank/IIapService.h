#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Drapo::ApplicationLayer::Bank
{

// The store's product list: the remote key "iapProducts", {"Products": [{"Id", "Name",
// "DefaultPrice"}]}.
struct IapModel final
{
    Platform::Nullable<std::vector<IapProduct>> Products = Platform::EmptyValue;

    // The first product of that name; none when the list has no such product.
    std::shared_ptr<const IapProduct> GetProductByName(std::string_view name) const
    {
        for (const auto& product : Products)
            if (!product.Name.IsNull() && product.Name.Get() == name)
                return std::make_shared<const IapProduct>(product);
        return nullptr;
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Products", &IapModel::Products)};
    }
};

// The phone store's products.
class IIapService
{
public:
    virtual ~IIapService() = default;

    virtual IapModel GetAppPurchases() const = 0;

    // The first product of the list whose name is `name`, or none.
    std::shared_ptr<const IapProduct> GetProductByName(std::string_view name) const
    {
        return GetAppPurchases().GetProductByName(name);
    }
};

} // namespace Drapo::ApplicationLayer::Bank
