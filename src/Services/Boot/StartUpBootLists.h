/*
 * Declares the builder of the start-up lists and the bundle of services their steps work on. The
 * container calls the long constructor, which packs its arguments into the bundle and delegates to
 * the short one. The build methods then return lists whose steps point back into this object. The
 * shop processors are the exception among the dependencies: they are resolved through a factory
 * when a step asks for them, not at construction.
 */
#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Bank/IAdvertisingService.h"
#include "Api/Bank/TapResearchService.h"
#include "Api/Bank/TapjoyService.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/DailyBonus/IDailyBonusService.h"
#include "Api/Initialization/IAsyncInitServicesCommandListener.h"
#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Initialization/IInitializationData.h"
#include "Api/Loading/ILoadingService.h"
#include "Api/Popups/IShowDialoguesOnStartApplicationService.h"
#include "Api/Scenes/ISceneService.h"
#include "Api/Tutorial/IAccountProgressTutorialListener.h"
#include "Api/User/IUserData.h"
#include "Framework/Shop/IShop.h"
#include "Framework/Shop/IShopItemProcessor.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/Injection.h"
#include "Services/Boot/BootStep.h"
#include "Services/Scenes/ISceneLoader.h"

#include <functional>
#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::LifeCycle
{
// A declaration is enough here, since the header only holds a shared pointer to the type; the
// source file includes the full class to call it.
class ApplicationFocusHandler;
}

namespace Drapo::ApplicationLayer::Boot
{

// The two lists of which one follows a good progress list: the tutorial list (a new player's
// first start, ending in the tutorial scene with the full start-up data requested behind it) and
// the default list (the full start-up data, the player, the home screen). They share their step
// bodies. Main thread only; one instance for the run.
class StartUpBootLists final
{
public:
    // Makes the shop's item processors anew, in their registration order.
    using ShopProcessorsFactory = std::function<std::vector<std::shared_ptr<::Framework::Shop::IShopItemProcessor>>()>;

    // Holds what the steps use in one place, so a step needs to capture a single pointer. The long
    // constructor fills it by position, so a field that is added, moved or removed here needs the
    // same change in that initializer.
    struct Services
    {
        std::shared_ptr<API::IInitializationApiService> initializationService;
        // Read by the daily bonus step, which throws if the data is not there yet.
        std::shared_ptr<API::IInitializationData> initializationData;
        std::shared_ptr<Api::Tutorial::IAccountProgressTutorialListener> accountProgressTutorialListener;
        std::shared_ptr<Api::Analytics::IGameEventsService> events;
        std::shared_ptr<::Framework::Shop::IShopProcessorRegister> shopProcessors;
        // A factory and not a ready list, because the steps may be run again at a later boot and
        // need new processors each time.
        ShopProcessorsFactory makeShopProcessors;
        // Awaited one after another in the order of this list, so a listener can count on the ones
        // before it having finished.
        std::vector<std::shared_ptr<API::IAsyncInitServicesCommandListener>> asyncInitializationListeners;
        std::shared_ptr<Scenes::ISceneService> scenes;
        std::shared_ptr<Scenes::ISceneLoader> sceneLoader;
        std::shared_ptr<LifeCycle::ApplicationFocusHandler> applicationFocusHandler;
        // Used by the tutorial list alone, to hide the loading screen.
        std::shared_ptr<Loading::ILoadingService> loader;
        std::shared_ptr<Api::Bank::TapjoyService> tapjoyService;
        std::shared_ptr<Api::Bank::TapResearchService> tapResearchService;
        std::shared_ptr<ApplicationLayer::Bank::IAdvertisingService> advertisement;
        // Source of the profile id that the advertising step passes on.
        std::shared_ptr<UserServices::IUserData> userData;
        std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler;
        std::shared_ptr<Api::DailyBonus::IDailyBonusService> dailyBonuses;
        std::shared_ptr<Api::Popups::IShowDialoguesOnStartApplicationService> showDialoguesOnStartApplicationService;
    };

    // The processors are every binding of the processor contract (bound transient, so each boot
    // gets a fresh set).
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<API::IInitializationApiService>, std::shared_ptr<API::IInitializationData>,
        std::shared_ptr<Api::Tutorial::IAccountProgressTutorialListener>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<::Framework::Shop::IShopProcessorRegister>, Platform::DI::DiContainer&,
        std::vector<std::shared_ptr<API::IAsyncInitServicesCommandListener>>, std::shared_ptr<Scenes::ISceneService>,
        std::shared_ptr<Scenes::ISceneLoader>, std::shared_ptr<LifeCycle::ApplicationFocusHandler>,
        std::shared_ptr<Loading::ILoadingService>, std::shared_ptr<Api::Bank::TapjoyService>,
        std::shared_ptr<Api::Bank::TapResearchService>, std::shared_ptr<ApplicationLayer::Bank::IAdvertisingService>,
        std::shared_ptr<UserServices::IUserData>, std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler>,
        std::shared_ptr<Api::DailyBonus::IDailyBonusService>,
        std::shared_ptr<Api::Popups::IShowDialoguesOnStartApplicationService>>;

    // The parameters follow the order of the types in Inject, and both must change together. The
    // container is captured by reference and used only when the processors are made, so it has to
    // outlive this object and the runs of its lists.
    StartUpBootLists(std::shared_ptr<API::IInitializationApiService> initializationService,
                     std::shared_ptr<API::IInitializationData> initializationData,
                     std::shared_ptr<Api::Tutorial::IAccountProgressTutorialListener> accountProgressTutorialListener,
                     std::shared_ptr<Api::Analytics::IGameEventsService> events,
                     std::shared_ptr<::Framework::Shop::IShopProcessorRegister> shopProcessors,
                     Platform::DI::DiContainer& container,
                     std::vector<std::shared_ptr<API::IAsyncInitServicesCommandListener>> asyncInitializationListeners,
                     std::shared_ptr<Scenes::ISceneService> scenes, std::shared_ptr<Scenes::ISceneLoader> sceneLoader,
                     std::shared_ptr<LifeCycle::ApplicationFocusHandler> applicationFocusHandler,
                     std::shared_ptr<Loading::ILoadingService> loader,
                     std::shared_ptr<Api::Bank::TapjoyService> tapjoyService,
                     std::shared_ptr<Api::Bank::TapResearchService> tapResearchService,
                     std::shared_ptr<ApplicationLayer::Bank::IAdvertisingService> advertisement,
                     std::shared_ptr<UserServices::IUserData> userData,
                     std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
                     std::shared_ptr<Api::DailyBonus::IDailyBonusService> dailyBonuses,
                     std::shared_ptr<Api::Popups::IShowDialoguesOnStartApplicationService> showDialoguesOnStartApplicationService)
        : StartUpBootLists(Services{
              std::move(initializationService), std::move(initializationData), std::move(accountProgressTutorialListener),
              std::move(events), std::move(shopProcessors),
              [&container] { return container.ResolveAll<::Framework::Shop::IShopItemProcessor>(); },
              std::move(asyncInitializationListeners), std::move(scenes), std::move(sceneLoader),
              std::move(applicationFocusHandler), std::move(loader), std::move(tapjoyService),
              std::move(tapResearchService), std::move(advertisement), std::move(userData),
              std::move(dailyBonusScheduler), std::move(dailyBonuses), std::move(showDialoguesOnStartApplicationService)})
    {
    }
    // Takes a bundle that is already filled, which lets a caller supply its own processor factory
    // without a container.
    explicit StartUpBootLists(Services services) : _s(std::move(services)) {}

    // Returns a new list at each call and runs nothing. The steps keep pointers into this object,
    // so it must stay alive until the list has finished.
    BootSequence BuildTutorial();
    BootSequence BuildDefault();

private:
    // Static, with the services passed in, so the step needs only the captured pointer. The
    // pointer is used after waits as well, so it must stay valid until the task ends.
    static Platform::Task<> InitializeServices(Services* services);
    static Platform::Task<> LoadScene(Services* services, Scenes::TypedScene scene);
    // Throws when the profile is not loaded.
    void InitializeAdvertisement();
    // Throws when the start-up data is not loaded, but accepts data without gift info as an empty
    // gift list.
    void InitializeDailyBonus();

    // Lists already built hold the address of this member. Copying the object does not redirect
    // them: they go on using the original.
    Services _s;
};

} // namespace Drapo::ApplicationLayer::Boot
