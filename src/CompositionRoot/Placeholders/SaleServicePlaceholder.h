/*
 * Presents a shop without any flash sale: no discount, no ending time and empty lists of
 * discounted items. The answers agree with one another, so a caller reaches the same result
 * whichever query it starts from. The change stream can be subscribed to but carries no events.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/FlashSale/ISaleService.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the flash sales until they are built: no sale runs.
class SaleServicePlaceholder final : public Placeholder,
    public ApplicationLayer::FlashSaleService::ISaleService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::FlashSaleService::ISaleService>;

    explicit SaleServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ISaleService", std::move(loggerProvider))
    {
    }

    Platform::Rx::Observable<Platform::Unit> OnSaleStateChanged() const override
    {
        Called("OnSaleStateChanged");
        // Subscribers attach to a real stream, so they need no null check or special case for a
        // missing sale service.
        return _saleStateChanged.AsObservable();
    }
    // The start-up reply is not read, so sales it may list do not change the answers below.
    void Initialize(const Shared::Models::Users::Responses::InitializationResponse&) override { Called("Initialize"); }
    std::shared_ptr<const ApplicationLayer::FlashSaleService::DiscountInfo>
    GetDiscountInfo(int, std::optional<Shared::Models::FlashSales::SaleType>) const override
    {
        Called("GetDiscountInfo");
        // Null stands for "no discount" for whatever id and sale type are asked; callers must test
        // it before use.
        return nullptr;
    }
    bool IsFlashSaleActive() const override
    {
        Called("IsFlashSaleActive");
        return false;
    }
    std::optional<Platform::DateTime> GetNearestSaleEndingTime() const override
    {
        Called("GetNearestSaleEndingTime");
        // An empty optional, not a default date, so that no countdown can start towards a
        // meaningless time.
        return std::nullopt;
    }
    std::vector<int> GetDiscountedClothesIds() const override { return Empty("GetDiscountedClothesIds"); }
    std::vector<int> GetDiscountedHairsIds() const override { return Empty("GetDiscountedHairsIds"); }
    std::vector<int> GetDiscountedTattoosIds() const override { return Empty("GetDiscountedTattoosIds"); }

private:
    // Shared by the three id queries. Each passes its own name, so each gets its own first-call
    // line.
    std::vector<int> Empty(std::string_view operation) const
    {
        Called(operation);
        return {};
    }

    // Nothing in this class publishes to it, and it is private, so subscribers are never notified.
    // It is a member so that the stream's source lasts as long as the service.
    Platform::Rx::Subject<Platform::Unit> _saleStateChanged;
};

} // namespace Drapo::CompositionRoot::Placeholders
