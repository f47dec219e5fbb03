#pragma once

#include "Api/FlashSale/DiscountInfo.h"
#include "Drapo/Shared/Models/FlashSales/SaleType.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::ApplicationLayer::FlashSaleService
{

// The flash sales running now by the server clock: the discounted price of each clothes item,
// hair colour and tattoo on sale. While the feature is off nothing is on sale. Main thread only.
class ISaleService
{
public:
    virtual ~ISaleService() = default;

    // A sale started or ended, or unavailable items were dropped.
    virtual Platform::Rx::Observable<Platform::Unit> OnSaleStateChanged() const = 0;
    virtual void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) = 0;
    // None without a type, when nothing is on sale, or when the item of that type is not.
    virtual std::shared_ptr<const DiscountInfo>
    GetDiscountInfo(int id, std::optional<Shared::Models::FlashSales::SaleType> saleType) const = 0;
    virtual bool IsFlashSaleActive() const = 0;
    virtual std::optional<Platform::DateTime> GetNearestSaleEndingTime() const = 0;
    virtual std::vector<int> GetDiscountedClothesIds() const = 0;
    virtual std::vector<int> GetDiscountedHairsIds() const = 0;
    virtual std::vector<int> GetDiscountedTattoosIds() const = 0;
};

} // namespace Drapo::ApplicationLayer::FlashSaleService
