/*
 * Reports diamonds gained through the marketplace as a free-offer event. Callers supply only
 * placement and amount; the offer type and partner are fixed here, so events from different
 * placements stay comparable.
 */
#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The marketplace's analytics. Main thread only.
class IGCOWMarketplaceAnalytics
{
public:
    virtual ~IGCOWMarketplaceAnalytics() = default;

    // The free-diamonds event of an offer, partner "zuda_marketplace".
    virtual void TrackGetFreeDiamondsOn(const std::string& placement, int diamondAmount) = 0;
};

class ZUDAMarketplaceAnalytics final : public IGCOWMarketplaceAnalytics
{
public:
    using Interfaces = Platform::DI::Interfaces<IGCOWMarketplaceAnalytics>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Analytics::IGameEventsService>>;
    static constexpr const char* Partner = "zuda_marketplace";

    explicit ZUDAMarketplaceAnalytics(std::shared_ptr<Api::Analytics::IGameEventsService> events)
        : _events(std::move(events))
    {
    }

    void TrackGetFreeDiamondsOn(const std::string& placement, int diamondAmount) override
    {
        // The arguments change order: this method takes the placement first, the event service the
        // amount first. The amount is the gain, not the new balance; `ZUDAMarketplaceService`
        // works it out from the balance update.
        _events->TrackGetFreeDiamonds(Api::Bank::FreeOfferType::Offer, diamondAmount, placement, Partner);
    }

private:
    std::shared_ptr<Api::Analytics::IGameEventsService> _events;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
