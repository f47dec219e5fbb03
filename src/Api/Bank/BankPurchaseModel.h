#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::Bank
{

// A product of the phone's store, as the remote key "iapProducts" lists it: the store's product
// id, the catalogue's name for it and the price shown until the store has answered with its own.
struct IapProduct final
{
    Platform::Nullable<std::string> Id = Platform::EmptyValue;
    Platform::Nullable<std::string> Name = Platform::EmptyValue;
    float DefaultPrice = 0.0f;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &IapProduct::Id),
            Field("Name", &IapProduct::Name),
            Field("DefaultPrice", &IapProduct::DefaultPrice),
        };
    }
};

// A badge put on a diamond pack. Its texts, and those of the pack, may be null in the remote
// configuration (read as empty).
struct DiscountModel final
{
    Platform::Nullable<std::string> LocalizationKey = Platform::EmptyValue;
    int PercentNumber = 0;
    Platform::Nullable<std::string> Color = Platform::EmptyValue;
    bool Active = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LocalizationKey", &DiscountModel::LocalizationKey),
            Field("PercentNumber", &DiscountModel::PercentNumber),
            Field("Color", &DiscountModel::Color),
            Field("Active", &DiscountModel::Active),
        };
    }
};

// A diamond pack sold in the store: its store product name, the diamonds it gives, and how the
// pack card shows it. `Product` is the store's record, none until it is looked up.
struct BankPurchaseModel final
{
    Platform::Nullable<std::string> ProductName = Platform::EmptyValue;
    int Amount = 0;
    // What the pack gives: diamonds.
    Shared::Models::Balance::Currency Currency = Shared::Models::Balance::Currency::Diamond;
    Platform::Nullable<std::string> ViewId = Platform::EmptyValue;
    bool IsMostPopular = false;
    std::optional<DiscountModel> Discount;
    std::shared_ptr<const IapProduct> Product;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProductName", &BankPurchaseModel::ProductName),
            Field("Amount", &BankPurchaseModel::Amount),
            Field("ViewId", &BankPurchaseModel::ViewId),
            Field("IsMostPopular", &BankPurchaseModel::IsMostPopular),
            Field("Discount", &BankPurchaseModel::Discount),
        };
    }
};

} // namespace Drapo::ApplicationLayer::Bank
