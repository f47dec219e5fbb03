#pragma once

#include "Api/Analytics/AnalyticsParameters.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <utility>

namespace Drapo::ApplicationLayer::Challenges
{

// Reports for analytics the items an operation's events bought or renewed for the selected
// challenge (-1 when none is selected): one renewal event when clothes were renewed (the bought
// items are then not reported), else one purchase event when anything was bought, else nothing.
// Each kind's ids, prices and currencies go under "<kind>_id", "<kind>_price" and
// "<kind>_currency"; for clothes, hairs and tattoos the price is the flash-sale price and
// "sales_type" tells which ("clothes_flash_sale" or "regular"; the last such kind sets it). The
// totals count the catalogue prices. With the reward flag the listed prices are 0. An id the
// catalogue does not hold is left out with a warning. It stores nothing.
class TrackBoughtChallengeClothesCommand final
    : public ::Framework::Core::Commands::Command<std::pair<std::shared_ptr<const Shared::Models::Events::DrapoEvents>, bool>>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<Cache::ICacheService>,
                                             std::shared_ptr<UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<FlashSaleService::ISaleService>>;

    TrackBoughtChallengeClothesCommand(std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                                       std::shared_ptr<Cache::ICacheService> cacheService,
                                       std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallengeService,
                                       std::shared_ptr<FlashSaleService::ISaleService> saleService)
        : _gameEventsService(std::move(gameEventsService)), _cacheService(std::move(cacheService)),
          _selectedChallengeService(std::move(selectedChallengeService)), _saleService(std::move(saleService))
    {
    }

    // The whole report, for callers without a command. Without the events, the catalogue or the
    // events service nothing is reported; without the sale service the catalogue prices are listed.
    static void Run(const Shared::Models::Events::DrapoEvents* events, bool isReward,
                    const UserServices::ISelectedChallengeService* selectedChallengeService,
                    const Cache::ICacheService* cacheService, Api::Analytics::IGameEventsService* gameEventsService,
                    const FlashSaleService::ISaleService* saleService);

protected:
    void ExecuteInternal(std::pair<std::shared_ptr<const Shared::Models::Events::DrapoEvents>, bool> args) override
    {
        Run(args.first.get(), args.second, _selectedChallengeService.get(), _cacheService.get(),
            _gameEventsService.get(), _saleService.get());
    }

private:
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<Cache::ICacheService> _cacheService;
    std::shared_ptr<UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<FlashSaleService::ISaleService> _saleService;
};

} // namespace Drapo::ApplicationLayer::Challenges
