/*
 * Declares the builder of the boot steps that run once the default list has succeeded. The
 * injected constructor packs its arguments into a Services bundle and adds the fixed dialog table;
 * the second constructor takes both ready-made, so a caller can supply a table of its own. Build
 * turns this state into a BootSequence, which Bootstrap reads once, keeps and runs again on later
 * boots. The private handlers are plain or awaited in the two forms a BootStep accepts, and the
 * static ones reach the shared state through a raw pointer, so the builder has to outlive every
 * run of its steps.
 */
#pragma once

#include "Api/Analytics/IAppsFlyerAnalyticBridge.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/Initialization/IInitializationData.h"
#include "Api/Levels/IBulkLevelupDialogs.h"
#include "Api/Loading/ILoadingService.h"
#include "Api/Loading/IUIBlockerDialogs.h"
#include "Api/Messaging/IMessagingHistory.h"
#include "Api/Popups/IShowDialoguesOnStartApplicationService.h"
#include "Api/RateUs/IRateUsService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Api/Rewards/StreakWarningCommand.h"
#include "Api/Routing/IRouter.h"
#include "Api/Server/IServerRewards.h"
#include "Api/Sync/ISyncService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Services/Boot/BootStep.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::Boot
{

// The list that runs after a good default list, with the loading flag already cleared: it hides
// the loading screen, walks the start-up popup chain behind its blocker, exchanges the rewarded
// video credit, opens a dialog a push asked for, and settles rewards left unclaimed. Main thread
// only; one instance for the run.
class BackgroundBootList final
{
public:
    // Opens one dialog that a push may ask for: gets it from the dialog system (waiting until it
    // is loaded), shows it without a model and makes its view active.
    using DialogOpener =
        std::function<Platform::Task<>(const std::shared_ptr<::Framework::Dialogs::DialoguesSystem>& dialogs)>;
    // The dialogs a push may open, by the exact name its data gives under "dialog_class".
    using ExternalDialogs = std::vector<std::pair<std::string, DialogOpener>>;
    // The lookup key is case-sensitive text shared with whoever writes the push data, so changing
    // it here alone would stop such messages from being recognised.
    static constexpr const char* DialogClassKey = "dialog_class";
    // The fixed allow-list (none so far: a dialog joins it only when it needs no model and spends
    // nothing).
    static const ExternalDialogs& ExternallyCalledDialogs();

    // An aggregate without constructors: the injected constructor fills it by position, so the
    // order of the fields is part of the contract. A new service has to be added at the same place
    // here, in Inject, in the parameter list and in the braced initialiser.
    struct Services
    {
        std::shared_ptr<Platform::ILogger> logger;
        std::shared_ptr<Api::Analytics::IAppsFlyerAnalyticBridge> appsFlyerAnalyticBridge;
        std::shared_ptr<Api::RateUs::IRateUsService> rateUs;
        std::shared_ptr<Api::Rewards::StreakWarningCommand> streakWarning;
        std::shared_ptr<Api::Rewards::IStreaksService> streaks;
        std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs;
        std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService;
        std::shared_ptr<Loading::ILoadingService> loader;
        std::shared_ptr<Api::Popups::IShowDialoguesOnStartApplicationService> showDialoguesOnStartApplicationService;
        std::shared_ptr<Routing::IAdvertisingRouter> advertisementExchange;
        std::shared_ptr<Api::Messaging::IMessagingHistory> messages;
        std::shared_ptr<API::IInitializationData> initializationData;
        std::shared_ptr<Api::Bank::IGCOWMarketplaceService> zudaMarketplaceService;
        std::shared_ptr<Levels::IBulkLevelupDialogs> bulkLevelupDialogs;
        std::shared_ptr<Loading::IUIBlockerDialogs> uiBlockerDialogs;
        std::shared_ptr<Shared::IServerRewards> serverRewards;
        std::shared_ptr<Sync::ISyncService> synchronizer;
        // What the claimed rewards' report needs; without the first two nothing is reported.
        std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents;
        std::shared_ptr<Cache::ICacheService> cache;
        std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallenge;
        std::shared_ptr<FlashSaleService::ISaleService> sales;
    };

    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Api::Analytics::IAppsFlyerAnalyticBridge>,
        std::shared_ptr<Api::RateUs::IRateUsService>, std::shared_ptr<Api::Rewards::StreakWarningCommand>,
        std::shared_ptr<Api::Rewards::IStreaksService>, std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
        std::shared_ptr<Api::FeatureFlag::IFeatureFlagService>, std::shared_ptr<Loading::ILoadingService>,
        std::shared_ptr<Api::Popups::IShowDialoguesOnStartApplicationService>, std::shared_ptr<Routing::IAdvertisingRouter>,
        std::shared_ptr<Api::Messaging::IMessagingHistory>, std::shared_ptr<API::IInitializationData>,
        std::shared_ptr<Api::Bank::IGCOWMarketplaceService>, std::shared_ptr<Levels::IBulkLevelupDialogs>,
        std::shared_ptr<Loading::IUIBlockerDialogs>, std::shared_ptr<Shared::IServerRewards>,
        std::shared_ptr<Sync::ISyncService>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<Cache::ICacheService>, std::shared_ptr<UserServices::ISelectedChallengeService>,
        std::shared_ptr<FlashSaleService::ISaleService>>;

    // The parameters follow the order of Inject. Each pointer is taken by value and moved on, so
    // handing it over adds no further reference count. The dialog table is copied from the static
    // list, which leaves that list untouched by this instance.
    BackgroundBootList(std::shared_ptr<Platform::ILogger> logger,
                       std::shared_ptr<Api::Analytics::IAppsFlyerAnalyticBridge> appsFlyerAnalyticBridge,
                       std::shared_ptr<Api::RateUs::IRateUsService> rateUs,
                       std::shared_ptr<Api::Rewards::StreakWarningCommand> streakWarning,
                       std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                       std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                       std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService,
                       std::shared_ptr<Loading::ILoadingService> loader,
                       std::shared_ptr<Api::Popups::IShowDialoguesOnStartApplicationService> showDialogues,
                       std::shared_ptr<Routing::IAdvertisingRouter> advertisementExchange,
                       std::shared_ptr<Api::Messaging::IMessagingHistory> messages,
                       std::shared_ptr<API::IInitializationData> initializationData,
                       std::shared_ptr<Api::Bank::IGCOWMarketplaceService> zudaMarketplaceService,
                       std::shared_ptr<Levels::IBulkLevelupDialogs> bulkLevelupDialogs,
                       std::shared_ptr<Loading::IUIBlockerDialogs> uiBlockerDialogs,
                       std::shared_ptr<Shared::IServerRewards> serverRewards,
                       std::shared_ptr<Sync::ISyncService> synchronizer,
                       std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                       std::shared_ptr<Cache::ICacheService> cache,
                       std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallenge,
                       std::shared_ptr<FlashSaleService::ISaleService> sales)
        : BackgroundBootList(Services{std::move(logger), std::move(appsFlyerAnalyticBridge), std::move(rateUs),
                                      std::move(streakWarning), std::move(streaks), std::move(dialogs),
                                      std::move(featureFlagService), std::move(loader), std::move(showDialogues),
                                      std::move(advertisementExchange), std::move(messages),
                                      std::move(initializationData), std::move(zudaMarketplaceService),
                                      std::move(bulkLevelupDialogs), std::move(uiBlockerDialogs),
                                      std::move(serverRewards), std::move(synchronizer), std::move(gameEvents),
                                      std::move(cache), std::move(selectedChallenge), std::move(sales)},
                             ExternallyCalledDialogs())
    {
    }
    // Does the real initialisation for both constructors. The table given here replaces the fixed
    // allow-list entirely; nothing is merged, so an empty table leaves no dialog that a push can
    // open.
    BackgroundBootList(Services services, ExternalDialogs externalDialogs)
        : _s(std::move(services)), _externalDialogs(std::move(externalDialogs))
    {
    }

    // Returns a fresh list by value on each call and caches nothing itself; the reuse across
    // reboots happens in Bootstrap. Since the steps stay tied to this object, it must neither be
    // destroyed nor replaced while a list it built is still in use.
    BootSequence Build();

private:
    // Returns nothing to await, so the boot moves on as soon as the call returns and does not wait
    // for anything the call leaves running.
    void ShowRateUsPopup();
    // Static with an explicit pointer, so the coroutine frame holds only that raw pointer and does
    // not extend the builder's life. It takes the whole builder, not just the services, because
    // the dialog table lives outside the Services bundle.
    static Platform::Task<> ReceiveShowDialog(BackgroundBootList* self);
    // Needs only the services, hence the narrower pointer. It points into the builder's own
    // bundle, so it is valid no longer than the builder is.
    static Platform::Task<> HandleZUDAExancheRewardAfterIncorrectReboot(Services* services);
    // An exception leaving this task ends only its own step: Bootstrap logs it under the step's
    // message and goes on with the list.
    static Platform::Task<> HandleNonClaimedRewards(Services* services);

    // Steps refer to this bundle by address across suspensions, so it has to stay in place after
    // Build.
    Services _s;
    // Owned per instance, which lets two builders with different tables exist side by side.
    ExternalDialogs _externalDialogs;
};

} // namespace Drapo::ApplicationLayer::Boot
