#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <vector>

namespace Drapo::ApplicationLayer::Checkout
{

// The remote key "checkoutIAP": the diamond packs the checkout offers, how many of them to show
// and which position of the offered list is highlighted with which badge.
struct CheckoutIAPModel final
{
    int NumToShow = 0;
    int HighlightIndex = 0;
    std::optional<Bank::DiscountModel> HighlightDiscount;
    Platform::Nullable<std::vector<Bank::BankPurchaseModel>> Purchases = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("NumToShow", &CheckoutIAPModel::NumToShow),
            Field("HighlightIndex", &CheckoutIAPModel::HighlightIndex),
            Field("HighlightDiscount", &CheckoutIAPModel::HighlightDiscount),
            Field("Purchases", &CheckoutIAPModel::Purchases),
        };
    }
};

// The diamond packs offered when a checkout or an item purchase lacks diamonds.
class ICheckoutIAPService : public Api::RemoteConfig::IRemoteConfig<CheckoutIAPModel>
{
public:
    // The smallest packs that give at least `diamondsNeeded` diamonds, each with its store
    // product; the packs are copies, so the marks of one list do not stay on the configuration.
    virtual std::vector<Bank::BankPurchaseModel> GetIapProducts(int diamondsNeeded) const = 0;
};

} // namespace Drapo::ApplicationLayer::Checkout
