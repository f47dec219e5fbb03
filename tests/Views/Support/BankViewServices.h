/*
 * Wires a test's container for the bank dialogs. The fakes and real services are built as members
 * of one object, and BindInto hands those same shared pointers to the container, so a test that
 * sets or reads a member works on the object the dialogs resolve. The time convertor and the time
 * sync are the exception: they need BindInto's arguments and are null until it runs. Analytics
 * calls end in the log of BankGameEvents. The stored preferences are process-wide state, opened by
 * BindInto and closed by the destructor.
 */
#pragma once

// What the bank's dialogs take from the container beside the reward views' services: the
// wallet, the exchange packs, the popups, the server's balance operations, the dialogs' own
// services and the item-purchase presenter's, each a shared fake the tests drive; the game events
// counted by name; the free-diamonds block's ad front (a video can be shown, a minute between two),
// ad layer, time convertor and server clock, with the stored preferences in a folder of their own;
// the free-gems menu's: the finished tutorial, the offer wall and the surveys (the real services on
// fake providers, neither available until a test connects them), the marketplace (switched off),
// the menu's video button switched on; the daily bonus dialog beside the bank's; the daily gift button's: the gift list (the real one, empty
// until a test pushes one), the scheduler and the claim (shared fakes: not claimable, nothing
// pending).

#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Services/BankService/BankExchangePacksService.h"
#include "Services/DailyBonus/DailyBonusService.h"
#include "Support/Fakes/DailyBonus/FakeDailyBonusClaimingService.h"
#include "Support/Fakes/DailyBonus/FakeDailyBonusScheduler.h"
#include "Services/Iap/StorePriceService.h"
#include "Views/Bank/Purchases/PurchaseTemplates.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Services/TapResearch/TapResearchService.h"
#include "Services/Tapjoy/TapjoyService.h"
#include "Support/Fakes/Bank/FakeMarketplaceService.h"
#include "Support/Fakes/Bank/FakePartnerExchanges.h"
#include "Support/Fakes/Bank/FakeTapResearchProvider.h"
#include "Support/Fakes/Bank/FakeTapjoyProvider.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/Routing/FakeScreenDialogs.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Fakes/Bank/FakeServerBalance.h"
#include "Support/Fakes/Bank/FakeStorePurchaseService.h"
#include "Support/Fakes/CallLog.h"
#include "Support/Fakes/Checkout/FakeCheckoutIapService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/DressUp/FakeExchangeCoefficients.h"
#include "Support/Fakes/Popups/FakeInGamePopupService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/TempFolder.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoaderTemplate.h"
#include "Views/Gifts/Dialogs/DailyBonusTemplates.h"

#include <memory>

namespace ViewTests
{

// The bank's analytics events, logged: "TrackOpenShop()", "TrackShopClickExchange(7)",
// "TrackShopExchange(7)".
class BankGameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    // The three overrides write into one log, so a test can check the order of events as well as
    // their number. Events not overridden here keep the behaviour of the stub base.
    void TrackOpenShop() override { calls.Record("TrackOpenShop"); }
    void TrackShopClickExchange(const Drapo::Shared::Models::Balance::MerchandiseModel& model) override
    {
        // Only the Id is logged: two packs that differ in price or amount but share an Id give the
        // same entry.
        calls.Record("TrackShopClickExchange", model.Id);
    }
    void TrackShopExchange(const Drapo::Shared::Models::Balance::MerchandiseModel& model) override
    {
        calls.Record("TrackShopExchange", model.Id);
    }

    // Public so that tests read it straight through `events->calls`.
    Support::Fakes::CallLog calls;
};

class BankViewServices
{
public:
    // Has to cope with an object whose BindInto never ran: the convertor is then null, and the
    // preferences may not be open.
    ~BankViewServices()
    {
        // Disposed explicitly instead of leaving it to the last reference, because the container
        // holds the convertor too and may outlive this object.
        if (convertor)
            convertor->Dispose();
        // Asks the process-wide state, not whether BindInto ran, so a test that has already closed
        // the preferences itself does not close them twice. The destructor body runs before the
        // members are destroyed, so the store is closed while `prefsFolder` still exists.
        if (Platform::Engine::PlayerPrefs::IsOpen())
            Platform::Engine::PlayerPrefs::Close();
    }

    // Binds the services, registers the bank's pooled views in `pools` and installs the dialog
    // system with the bank's dialogs and the waiting loader; the server clock follows `clock`
    // from `start`; the container is started by the caller.
    void BindInto(Platform::DI::DiContainer& container, Drapo::ApplicationLayer::ViewPool::IPoolService& pools,
                  std::shared_ptr<Drapo::Api::Localization::ILocalization> localization, Platform::DateTime start,
                  const Platform::IClock& clock)
    {
        // Comes first so that the preferences are open before anything bound below can be
        // resolved. Open is static: there is one store per process, not one per BankViewServices.
        Platform::Engine::PlayerPrefs::Open(prefsFolder.Path());
        using Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;
        // These assignments, like the feature flag further down, are made on every call of
        // BindInto. A test that wants no video or another pacing has to change the fakes after
        // BindInto, or its values are overwritten.
        adsProvider->canShow = true;
        adsProvider->pacing[AdvertisingTemplates::BankPlacement] = 60.0f;
        // `localization` is moved into the convertor and is empty from here on; code added below
        // must not use it. It is not bound here either: RewardViewServices binds ILocalization,
        // the texts and the logger.
        convertor = std::make_shared<Framework::Timers::TimeConvertorService>(std::move(localization));
        timeSync = Support::Fakes::FakeTimeSync::Following(start, clock);
        container.Bind<Drapo::ApplicationLayer::Advertising::IAdvertisingProvider>().FromInstance(adsProvider);
        container.Bind<Framework::Advertising::AdvertisingService::IAdvertisingService>().FromInstance(advertising);
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(convertor);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        // Goes into the caller's pool service, which must therefore exist already.
        // RewardViewServices creates its `pools` only in its own BindInto, so that call comes
        // before this one when the two are used together.
        pools.Bind(Drapo::PresentationLayer::Views::Bank::BankTemplates::ExchangeItemView());
        pools.Bind(Drapo::PresentationLayer::Views::Bank::Purchases::PurchaseTemplates::Item());
        // The one service made here without a member to reach it by, besides the command executor;
        // a test that needs it resolves it from the container.
        container.Bind<Drapo::ApplicationLayer::Bank::IStorePriceService>().FromInstance(
            std::make_shared<Drapo::ApplicationLayer::Iap::StorePriceService>());
        // The same wallet object was given to `offers` when the members were built, so the offer
        // wall and the dialogs work on one balance.
        container.Bind<Framework::Wallet::IWallet>().FromInstance(wallet);
        container.Bind<Drapo::Api::Bank::IBankExchangePacksService>().FromInstance(packs);
        container.Bind<Drapo::Api::Popups::IInGamePopupService>().FromInstance(popups);
        container.Bind<Drapo::Shared::IServerBalance>().FromInstance(server);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        // Bound under its own class, with no interface, and built with the container itself.
        container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(
            std::make_shared<Framework::Core::Commands::CommandExecutor>(container));
        container.Bind<Drapo::ApplicationLayer::Bank::IStorePurchaseService>().FromInstance(store);
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(checkoutRouter);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IExchangeCoefficients>().FromInstance(rates);
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutIAPService>().FromInstance(checkoutIap);
        // Set on the shared fake, so a test can still switch the button off through `flags` after
        // this call.
        flags->incentivizedAdsButton = true;
        container.Bind<Drapo::Api::FeatureFlag::IFeatureFlagService>().FromInstance(flags);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        // The offer wall and the surveys are bound as concrete classes. Replacing one with a fake
        // would take a subclass, so tests steer them through `offerProvider` and `surveyProvider`
        // instead.
        container.Bind<Drapo::ApplicationCore::Service::Tapjoy::TapjoyService>().FromInstance(offers);
        container.Bind<Drapo::ApplicationCore::Service::TapResearch::TapResearchService>().FromInstance(surveys);
        container.Bind<Drapo::Api::Bank::IGCOWMarketplaceService>().FromInstance(marketplace);
        container.Bind<Drapo::ApplicationLayer::Routing::IScreenDialogs>().FromInstance(screenDialogs);
        container.Bind<Drapo::Api::DailyBonus::IDailyBonusService>().FromInstance(dailyGifts);
        container.Bind<Drapo::Api::DailyBonus::IDailyBonusScheduler>().FromInstance(dailyScheduler);
        container.Bind<Drapo::Api::DailyBonus::IDailyBonusClaimingService>().FromInstance(dailyClaims);
        // The dialogs handed to the dialog system. A test that opens a further dialog needs its
        // prefab added to this list.
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        using Drapo::PresentationLayer::Views::Bank::BankTemplates;
        prefabs->prefabs = {
            Framework::Dialogs::DialogPrefab::Of(
                Drapo::PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoaderTemplate::Create()),
            Framework::Dialogs::DialogPrefab::Of(BankTemplates::Dialog()),
            Framework::Dialogs::DialogPrefab::Of(BankTemplates::OutOfCash()),
            Framework::Dialogs::DialogPrefab::Of(BankTemplates::Purchase()),
            Framework::Dialogs::DialogPrefab::Of(Drapo::PresentationLayer::Views::Gifts::Dialogs::DailyBonusTemplates::Dialog()),
        };
        // The installer is filled in completely before Install, which works with the settings and
        // canvas it holds at that moment.
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
    }

    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Drapo::ApplicationLayer::BankService::BankExchangePacksService> packs =
        std::make_shared<Drapo::ApplicationLayer::BankService::BankExchangePacksService>();
    std::shared_ptr<Support::Fakes::FakeInGamePopupService> popups =
        std::make_shared<Support::Fakes::FakeInGamePopupService>();
    std::shared_ptr<Support::Fakes::FakeServerBalance> server = std::make_shared<Support::Fakes::FakeServerBalance>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<BankGameEvents> events = std::make_shared<BankGameEvents>();
    std::shared_ptr<Support::Fakes::FakeStorePurchaseService> store =
        std::make_shared<Support::Fakes::FakeStorePurchaseService>();
    std::shared_ptr<Support::Fakes::FakeCheckoutRouter> checkoutRouter =
        std::make_shared<Support::Fakes::FakeCheckoutRouter>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakeExchangeCoefficients> rates =
        std::make_shared<Support::Fakes::FakeExchangeCoefficients>();
    std::shared_ptr<Support::Fakes::FakeCheckoutIapService> checkoutIap =
        std::make_shared<Support::Fakes::FakeCheckoutIapService>();
    // A folder for each BankViewServices, so preferences written by one test are not read by the
    // next.
    Support::TempFolder prefsFolder;
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> adsProvider =
        std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingService> advertising =
        std::make_shared<Support::Fakes::FakeAdvertisingService>();
    // Null until BindInto, which has the localization it is built from.
    std::shared_ptr<Framework::Timers::TimeConvertorService> convertor;
    // Null until BindInto, which has the start time and the clock it follows.
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync;

    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags = std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    // Not bound into the container: it reaches the code under test only through the constructors
    // of `offers` and `surveys`, which share it.
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    // Shared with `offers`, so what a test does to this provider is what the service sees.
    std::shared_ptr<Support::Fakes::FakeTapjoyProvider> offerProvider = std::make_shared<Support::Fakes::FakeTapjoyProvider>();
    std::shared_ptr<Drapo::ApplicationCore::Service::Tapjoy::TapjoyModel> offerModel =
        std::make_shared<Drapo::ApplicationCore::Service::Tapjoy::TapjoyModel>();
    std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings> offerSettings =
        std::make_shared<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings>();
    // Members are initialised in the order they are declared, so `wallet`, `profile`, `user` and
    // the three offer members must stay above this one; moved below it, they would be read before
    // they are constructed. The partner exchanges are made in place and have no member, and the
    // fourth argument is left null.
    std::shared_ptr<Drapo::ApplicationCore::Service::Tapjoy::TapjoyService> offers =
        std::make_shared<Drapo::ApplicationCore::Service::Tapjoy::TapjoyService>(
            offerProvider, offerModel, std::make_shared<Support::Fakes::FakePartnerExchanges>(), nullptr, wallet, profile,
            user, offerSettings);
    // Plays the same part for `surveys` as `offerProvider` does for `offers`.
    std::shared_ptr<Support::Fakes::FakeTapResearchProvider> surveyProvider =
        std::make_shared<Support::Fakes::FakeTapResearchProvider>();
    std::shared_ptr<Drapo::ApplicationCore::Service::TapResearch::TapResearchModel> surveyModel =
        std::make_shared<Drapo::ApplicationCore::Service::TapResearch::TapResearchModel>();
    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings> surveySettings =
        std::make_shared<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings>();
    // Depends on declaration order in the same way: `surveyProvider`, `user`, `profile`,
    // `surveyModel` and `surveySettings` must be declared earlier. The last argument is left null.
    std::shared_ptr<Drapo::ApplicationCore::Service::TapResearch::TapResearchService> surveys =
        std::make_shared<Drapo::ApplicationCore::Service::TapResearch::TapResearchService>(
            surveyProvider, user, profile, surveyModel, surveySettings, nullptr);
    std::shared_ptr<Support::Fakes::FakeMarketplaceService> marketplace =
        std::make_shared<Support::Fakes::FakeMarketplaceService>();
    std::shared_ptr<Support::Fakes::FakeScreenDialogs> screenDialogs = std::make_shared<Support::Fakes::FakeScreenDialogs>();
    // The real service, kept under its concrete type so that tests can use members the bound
    // interface may not offer.
    std::shared_ptr<Drapo::ApplicationLayer::DailyBonus::DailyBonusService> dailyGifts =
        std::make_shared<Drapo::ApplicationLayer::DailyBonus::DailyBonusService>();
    std::shared_ptr<Support::Fakes::FakeDailyBonusScheduler> dailyScheduler =
        std::make_shared<Support::Fakes::FakeDailyBonusScheduler>();
    std::shared_ptr<Support::Fakes::FakeDailyBonusClaimingService> dailyClaims =
        std::make_shared<Support::Fakes::FakeDailyBonusClaimingService>();
};

} // namespace ViewTests
