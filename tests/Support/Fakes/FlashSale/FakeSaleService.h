#pragma once

#include "Api/FlashSale/ISaleService.h"
#include "Platform/Rx/Subject.h"

#include <map>
#include <memory>
#include <utility>

namespace Support::Fakes
{

// The flash sales as a test sets them: `discounts` by sale type and item id; the test raises
// `saleStateChanged` itself. A request without a type gets none, as the service answers.
class FakeSaleService final : public Drapo::ApplicationLayer::FlashSaleService::ISaleService
{
public:
    using DiscountInfo = Drapo::ApplicationLayer::FlashSaleService::DiscountInfo;
    using SaleType = Drapo::Shared::Models::FlashSales::SaleType;

    Platform::Rx::Observable<Platform::Unit> OnSaleStateChanged() const override
    {
        return saleStateChanged.AsObservable();
    }
    void Initialize(const Drapo::Shared::Models::Users::Responses::InitializationResponse&) override {}
    std::shared_ptr<const DiscountInfo> GetDiscountInfo(int id, std::optional<SaleType> saleType) const override
    {
        ++asked;
        if (!saleType)
            return nullptr;
        const auto found = discounts.find({*saleType, id});
        return found == discounts.end() ? nullptr : found->second;
    }
    bool IsFlashSaleActive() const override { return !discounts.empty(); }
    std::optional<Platform::DateTime> GetNearestSaleEndingTime() const override { return std::nullopt; }
    std::vector<int> GetDiscountedClothesIds() const override { return {}; }
    std::vector<int> GetDiscountedHairsIds() const override { return {}; }
    std::vector<int> GetDiscountedTattoosIds() const override { return {}; }

    std::map<std::pair<SaleType, int>, std::shared_ptr<const DiscountInfo>> discounts;
    Platform::Rx::Subject<Platform::Unit> saleStateChanged;
    mutable int asked = 0;
};

} // namespace Support::Fakes
