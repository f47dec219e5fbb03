#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Boot/IBootstrap.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/LifeCycle/IRebootObserver.h"
#include "Api/Navigation/INavigationService.h"
#include "Api/Popups/IPopupService.h"
#include "Api/Routing/IRouter.h"
#include "Api/Scenes/ISceneService.h"
#include "Api/SpecialOffers/ISpecialOfferService.h"
#include "Api/Tutorial/IAccountProgressTutorialListener.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/AssetResources/IAssets.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Services/Boot/CircularDependency.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Boot
{

// The one reboot of the run that every reboot object shares: a reboot asked while one runs
// joins it (the offline popup's button and its closing both ask). Main thread only; single.
class RebootCoordinator final
{
public:
    // The running reboot, or the one `start` begins when none runs.
    template <typename Start> Platform::Task<> Join(Start&& start)
    {
        if (_running && !_running->IsCompleted())
            return *_running;
        _running.reset();
        Platform::Task<> started = start();
        if (!started.IsCompleted())
            _running = started;
        return started;
    }
    // Called by the running reboot at its end, so that nothing keeps it (and the services its
    // frame holds) once it has ended.
    void Finished() { _running.reset(); }

private:
    std::optional<Platform::Task<>> _running;
};

// The in-place reboot: tells the reboot listeners, tears down what the run built on screen
// (additive scenes, navigation, popups, the selected challenge, dialogs, offers, unused assets,
// tweens, pools), keeps every service of the container, and boots again. A failing clean-up step
// is logged and the rest still run; the boot always follows, and the reboot then fails with the
// first failure. The objects hold no state of their own (the running reboot is the
// coordinator's), so each consumer may hold its own.
class BaseApplicationReboot : public Client::Dependencies::IApplicationReboot,
                              public std::enable_shared_from_this<BaseApplicationReboot>
{
public:
    static constexpr const char* LogTag = "BaseApplicationReboot";
    // The additive scenes a reboot unloads (the root scene stays).
    static const std::vector<std::string>& Scenes();

    struct Services
    {
        std::shared_ptr<Platform::ILogger> logger;
        std::shared_ptr<Api::Analytics::IGameEventsService> events;
        std::shared_ptr<Api::LifeCycle::IRebootObserver> observer;
        // Disposed when it is disposable: that ends its running transition chains.
        std::shared_ptr<Routing::IRouter> router;
        std::shared_ptr<CircularDependency<Api::Tutorial::IAccountProgressTutorialListener>>
            accountProgressTutorialListener;
        std::shared_ptr<Api::Navigation::INavigationService> navigation;
        std::shared_ptr<Api::Popups::IPopupService> popups;
        std::shared_ptr<UserServices::ISelectedChallengeService> challenges;
        std::shared_ptr<Scenes::ISceneService> scenes;
        std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs;
        std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> specialOffers;
        std::shared_ptr<::Framework::Core::AssetResources::IAssets> assets;
        std::shared_ptr<ViewPool::IPoolService> pools;
        std::shared_ptr<RebootCoordinator> coordinator;
    };

    explicit BaseApplicationReboot(Services services) : _services(std::move(services)) {}

    Platform::Task<> RebootAsync() override;

protected:
    virtual Platform::Task<> BootNewGame() = 0;

private:
    static Platform::Task<> RunAsync(std::shared_ptr<BaseApplicationReboot> self);
    static Platform::Task<> PrepareAsync(std::shared_ptr<BaseApplicationReboot> self, std::exception_ptr* firstFailure);

    Services _services;
};

class MobileApplicationReboot final : public BaseApplicationReboot
{
public:
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<Api::LifeCycle::IRebootObserver>, std::shared_ptr<Routing::IRouter>,
        std::shared_ptr<CircularDependency<Api::Tutorial::IAccountProgressTutorialListener>>,
        std::shared_ptr<Api::Navigation::INavigationService>, std::shared_ptr<Api::Popups::IPopupService>,
        std::shared_ptr<UserServices::ISelectedChallengeService>, std::shared_ptr<Scenes::ISceneService>,
        std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
        std::shared_ptr<Api::SpecialOffers::ISpecialOfferService>,
        std::shared_ptr<::Framework::Core::AssetResources::IAssets>, std::shared_ptr<ViewPool::IPoolService>,
        std::shared_ptr<RebootCoordinator>, std::shared_ptr<CircularDependency<Api::Boot::IBootstrap>>>;

    MobileApplicationReboot(std::shared_ptr<Platform::ILogger> logger,
                            std::shared_ptr<Api::Analytics::IGameEventsService> events,
                            std::shared_ptr<Api::LifeCycle::IRebootObserver> observer,
                            std::shared_ptr<Routing::IRouter> router,
                            std::shared_ptr<CircularDependency<Api::Tutorial::IAccountProgressTutorialListener>>
                                accountProgressTutorialListener,
                            std::shared_ptr<Api::Navigation::INavigationService> navigation,
                            std::shared_ptr<Api::Popups::IPopupService> popups,
                            std::shared_ptr<UserServices::ISelectedChallengeService> challenges,
                            std::shared_ptr<Scenes::ISceneService> scenes,
                            std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                            std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> specialOffers,
                            std::shared_ptr<::Framework::Core::AssetResources::IAssets> assets,
                            std::shared_ptr<ViewPool::IPoolService> pools,
                            std::shared_ptr<RebootCoordinator> coordinator,
                            std::shared_ptr<CircularDependency<Api::Boot::IBootstrap>> bootstrap)
        : BaseApplicationReboot(Services{std::move(logger), std::move(events), std::move(observer), std::move(router),
                                         std::move(accountProgressTutorialListener), std::move(navigation),
                                         std::move(popups), std::move(challenges), std::move(scenes),
                                         std::move(dialogs), std::move(specialOffers), std::move(assets),
                                         std::move(pools), std::move(coordinator)}),
          _bootstrap(std::move(bootstrap))
    {
    }

protected:
    Platform::Task<> BootNewGame() override { return _bootstrap->Get()->Boot(); }

private:
    std::shared_ptr<CircularDependency<Api::Boot::IBootstrap>> _bootstrap;
};

} // namespace Drapo::ApplicationLayer::Boot
