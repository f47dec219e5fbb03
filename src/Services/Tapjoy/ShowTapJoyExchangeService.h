#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Loading/IUIBlockerDialogs.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Rewards/GiftDialogModel.h"
#include "Api/Rewards/IRewardDialogs.h"
#include "Api/Sync/ISyncService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Services/Tapjoy/TapjoyService.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationCore::Service::Tapjoy
{

// The start-up step that trades the offer wall's credit: with credit in the wallet, behind the
// input blocker, one exchange on the server (no retry), its events applied, then the gain in the
// gift dialog (the gains in order; a lone gain above 100 as two cards from 200 on), awaited until
// it closes. The blocker is hidden however the exchange ends; a failing exchange ends `Show` with
// its failure, for the start-up chain to log. Closing the offer wall triggers nothing here. Holds
// nothing between calls; a running `Show` holds the service. Main thread only.
class ShowTapJoyExchangeService final : public std::enable_shared_from_this<ShowTapJoyExchangeService>
{
public:
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<TapjoyService>, std::shared_ptr<ApplicationLayer::Sync::ISyncService>,
        std::shared_ptr<Api::Analytics::IGameEventsService>, std::shared_ptr<Api::Localization::ILocalization>,
        std::shared_ptr<ApplicationLayer::Loading::IUIBlockerDialogs>, std::shared_ptr<Api::Rewards::IRewardDialogs>>;

    static constexpr const char* HeaderKey = "UI/TapJoyExchangeHeader";
    static constexpr const char* BodyKey = "UI/TapJoyExchangeBody";
    static constexpr const char* Place = "app_start";
    static constexpr const char* Partner = "tapjoy";

    ShowTapJoyExchangeService(std::shared_ptr<TapjoyService> tapjoyService,
                              std::shared_ptr<ApplicationLayer::Sync::ISyncService> synchronizer,
                              std::shared_ptr<Api::Analytics::IGameEventsService> events,
                              std::shared_ptr<Api::Localization::ILocalization> localization,
                              std::shared_ptr<ApplicationLayer::Loading::IUIBlockerDialogs> blocker,
                              std::shared_ptr<Api::Rewards::IRewardDialogs> dialogs);

    Platform::Task<> Show();

    // The gift cards of the exchange's updates: each gain in order; a lone gain `a` above 100
    // becomes one card below 200, else two, a div 2 and the rest.
    static std::vector<Api::Rewards::GiftViewModel>
    GiftsOf(const Shared::Models::Events::BalanceUpdateList& balanceUpdates);

private:
    std::shared_ptr<TapjoyService> _tapjoyService;
    std::shared_ptr<ApplicationLayer::Sync::ISyncService> _synchronizer;
    std::shared_ptr<Api::Analytics::IGameEventsService> _events;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::Loading::IUIBlockerDialogs> _blocker;
    std::shared_ptr<Api::Rewards::IRewardDialogs> _dialogs;
};

} // namespace Drapo::ApplicationCore::Service::Tapjoy
