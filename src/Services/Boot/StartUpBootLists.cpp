/*
 * Builds the two ordered start-up lists and holds the bodies of the steps that take more than one
 * call. Building a list only records closures; the work begins when a step is run. In both lists
 * the data request comes first and the user next, because later steps read what those two deliver:
 * the advertisement and daily bonus bodies throw when their data is missing. Each entry also
 * carries a plain description and a "loading_" text key.
 */
#include "Services/Boot/StartUpBootLists.h"

#include "Platform/Core/Exceptions.h"
#include "Services/LifeCycle/ApplicationFocusHandler.h"
#include "Services/Scenes/LoadSceneAdditiveCommand.h"

#include <string>

namespace Drapo::ApplicationLayer::Boot
{
namespace
{

using SyncStep = BootStep::SyncAction;
using AsyncStep = BootStep::AsyncActionType;

} // namespace

// The lists live as long as this object (both are kept for the run), so the steps use its
// services through a plain pointer.
BootSequence StartUpBootLists::BuildTutorial()
{
    // Steps capture this address instead of a copy of the services, so a list must not be run
    // after the object that built it is gone.
    Services* s = &_s;
    auto* self = this;
    BootSequence list;
    BootStepExtensions::Add(list, AsyncStep([s] { return s->initializationService->RequestTutorialInitializationAsync(); }),
                            "Requesting initialization tutorial data from server",
                            "loading_requesting_tutorial_initialization_data_from_server");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->initializationService->InitializeUserAsync(); }),
                            "Initializing tutorial user", "loading_initializing_tutorial_user");
    BootStepExtensions::Add(list, SyncStep([s] { s->accountProgressTutorialListener->Initialize(); }),
                            "Initializing account progress tutorial listener",
                            "loading_initializing_account_progress_tutorial_listener");
    BootStepExtensions::Add(list, SyncStep([s] { s->events->TrackLaunch(); }), "Tracking launch event",
                            "loading_tracking_launch_event");
    // Here the services are initialized before the scene is loaded and before the advertising and
    // bonus steps; the default list runs them after those steps.
    BootStepExtensions::Add(list, AsyncStep([s] { return InitializeServices(s); }), "Initializing app services",
                            "loading_initializing_app_services");
    BootStepExtensions::Add(list, AsyncStep([s] { return LoadScene(s, Scenes::TypedScene::TutorialScene); }),
                            "Loading challenges scene", "loading_loading_challenges_scene");
    BootStepExtensions::Add(list, SyncStep([s] { s->applicationFocusHandler->SubscribeToFocusChange(); }),
                            "Subscribing to focus change", "loading_subscribing_to_focus_change");
    // The loader goes away once the tutorial scene is loaded, so the steps below run with the
    // player already in the scene. There is nothing to wait for, hence the completed task.
    BootStepExtensions::Add(list, AsyncStep([s] {
                                s->loader->Hide();
                                return Platform::Task<>::CompletedTask();
                            }),
                            "Hide loader", "loading_hide_loader");
    BootStepExtensions::Add(list, SyncStep([s] { s->tapjoyService->Initialize(); }), "Initializing TapJoy",
                            "loading_initializing_tapjoy");
    BootStepExtensions::Add(list, SyncStep([s] { s->tapResearchService->Initialize(); }), "Initializing TapResearch",
                            "loading_initializing_tapresearch");
    // Reads the player's profile when it runs, so it has to stay behind the step that initializes
    // the user.
    BootStepExtensions::Add(list, SyncStep([self] { self->InitializeAdvertisement(); }), "Initializing advertisement",
                            "loading_initializing_advertisement");
    // Needs the start-up data in place, so it cannot move ahead of the request at the top of the
    // list.
    BootStepExtensions::Add(list, SyncStep([self] { self->InitializeDailyBonus(); }), "Initializing daily bonus",
                            "loading_initializing_daily_bonus");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->showDialoguesOnStartApplicationService->ShowStarPass(); }),
                            "Tapping star pass seasons data", "loading_tapping_star_pass_seasons_data");
    // Started, not awaited: the full data comes while the player plays the tutorial, and its
    // failure is kept for whoever waits for it.
    BootStepExtensions::Add(list, AsyncStep([s] {
                                s->initializationService->RequestInitializationOnBackAsync().Forget();
                                return Platform::Task<>::CompletedTask();
                            }),
                            "Start loading init request on background", "loading_init_data_loading_started");
    return list;
}

// Unlike the tutorial list, this one awaits the full data request as its first step, so a failure
// there comes before anything depends on the data. It has no step that hides the loader, shows the
// star pass or requests data in the background.
BootSequence StartUpBootLists::BuildDefault()
{
    Services* s = &_s;
    auto* self = this;
    BootSequence list;
    BootStepExtensions::Add(list, AsyncStep([s] { return s->initializationService->RequestInitializationAsync(); }),
                            "Requesting initialization data from server",
                            "loading_requesting_initialization_data_from_server");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->initializationService->InitializeUserAsync(); }),
                            "Initializing user", "loading_initializing_user");
    BootStepExtensions::Add(list, SyncStep([s] { s->tapjoyService->Initialize(); }), "Initializing TapJoy",
                            "loading_initializing_tapjoy");
    BootStepExtensions::Add(list, SyncStep([s] { s->tapResearchService->Initialize(); }), "Initializing TapResearch",
                            "loading_initializing_tapresearch");
    // Same order rule as in the tutorial list: the profile and the start-up data must be loaded
    // before this step and the next one.
    BootStepExtensions::Add(list, SyncStep([self] { self->InitializeAdvertisement(); }), "Initializing advertisement",
                            "loading_initializing_advertisement");
    BootStepExtensions::Add(list, SyncStep([self] { self->InitializeDailyBonus(); }), "Initializing daily bonus",
                            "loading_initializing_daily_bonus");
    BootStepExtensions::Add(list, AsyncStep([s] { return InitializeServices(s); }), "Initializing app services",
                            "loading_initializing_app_services");
    BootStepExtensions::Add(list, SyncStep([s] { s->events->TrackLaunch(); }), "Tracking launch event",
                            "loading_tracking_launch_event");
    BootStepExtensions::Add(list, AsyncStep([s] { return LoadScene(s, Scenes::TypedScene::Challenges); }),
                            "Loading challenges scene", "loading_loading_challenges_scene");
    BootStepExtensions::Add(list, SyncStep([s] { s->applicationFocusHandler->SubscribeToFocusChange(); }),
                            "Subscribing to focus change", "loading_subscribing_to_focus_change");
    return list;
}

// Runs as a coroutine on a plain pointer, so the services must outlive the returned task. The shop
// processors are registered before the first wait, and the listeners run last, one at a time.
Platform::Task<> StartUpBootLists::InitializeServices(Services* services)
{
    // A fresh set at every boot; the shop keeps the first of each kind.
    for (auto& processor : services->makeShopProcessors())
        services->shopProcessors->Register(std::move(processor));
    services->initializationService->InitializeServices();
    // The copy lives in the coroutine's frame, so the loop and the listeners it holds stay valid
    // across the waits whatever happens to the original list.
    auto listeners = services->asyncInitializationListeners;
    for (const auto& listener : listeners)
        co_await listener->InitializeAsync();
}

// Not a coroutine itself: it hands back the command's task, and the step ends when that task does.
Platform::Task<> StartUpBootLists::LoadScene(Services* services, Scenes::TypedScene scene)
{
    return Scenes::LoadSceneAdditiveCommand::Run(scene, services->scenes, services->sceneLoader);
}

void StartUpBootLists::InitializeAdvertisement()
{
    // A missing profile stops the step with an exception, so the advertising service is not
    // initialized without a player id.
    auto profile = _s.userData->Profile();
    if (!profile)
        throw Platform::InvalidOperationException("The player's details are not loaded.");
    // The id goes over as decimal text, for example 42 as "42".
    _s.advertisement->Initialize(std::to_string(profile->ProfileId()));
}

void StartUpBootLists::InitializeDailyBonus()
{
    auto data = _s.initializationData->Data();
    if (!data)
        throw Platform::InvalidOperationException("The start-up data is not loaded.");
    // Null gift info is a valid case and leaves this list empty; only missing start-up data
    // throws. Both calls below run either way.
    std::vector<Shared::Models::Rewards::Responses::GiftResponse> gifts;
    if (!data->DailyGiftInfo.IsNull())
        gifts = *data->DailyGiftInfo;
    // The scheduler and the bonus service get the same list, one after the other, so that they
    // agree on the gifts.
    _s.dailyBonusScheduler->UpdateModel(gifts);
    _s.dailyBonuses->UpdateGiftModel(gifts);
}

} // namespace Drapo::ApplicationLayer::Boot
