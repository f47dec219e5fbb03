#pragma once

#include "Api/DailyBonus/IDailyBonusClaimingService.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/DailyBonus/IDailyBonusService.h"
#include "Api/Server/IServerDailyGifts.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"

#include <memory>

namespace Drapo::ApplicationLayer::DailyBonus
{

// Claims the daily gift: the server's reply is kept, its gift list goes to the scheduler and
// then to the gift list, and `OnClaimComplete` follows. A failure at any step is logged ("Daily
// bonus claim failed") and answers null; a reply already stored stays. A reply whose list has
// no claim moment still answers its events. Claims are not serialised here (the dialog makes one
// per opening). Main thread only.
class DailyBonusClaimingService final : public Api::DailyBonus::IDailyBonusClaimingService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::DailyBonus::IDailyBonusClaimingService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::DailyBonus::IDailyBonusService>,
                                             std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler>,
                                             std::shared_ptr<Shared::IServerDailyGifts>,
                                             std::shared_ptr<Platform::ILogger>>;

    DailyBonusClaimingService(std::shared_ptr<Api::DailyBonus::IDailyBonusService> dailyBonusService,
                              std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
                              std::shared_ptr<Shared::IServerDailyGifts> serverDailyGifts,
                              std::shared_ptr<Platform::ILogger> logger);
    ~DailyBonusClaimingService() override;

    Platform::Task<std::shared_ptr<const Shared::Models::Events::DrapoEvents>> Claim() override;
    std::shared_ptr<const Shared::Models::Events::ClaimDailyGiftResponse> CachedResponse() const override
    {
        return _cachedResponse;
    }
    Platform::Rx::Observable<Platform::Unit> OnClaimComplete() const override { return _onClaimComplete.AsObservable(); }

private:
    std::shared_ptr<Api::DailyBonus::IDailyBonusService> _dailyBonusService;
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> _dailyBonusScheduler;
    std::shared_ptr<Shared::IServerDailyGifts> _serverDailyGifts;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<const Shared::Models::Events::ClaimDailyGiftResponse> _cachedResponse;
    Platform::Rx::Subject<Platform::Unit> _onClaimComplete;
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Drapo::ApplicationLayer::DailyBonus
