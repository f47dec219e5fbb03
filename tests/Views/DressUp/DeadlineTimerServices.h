#pragma once

// What the dress-up screen's deadline countdown takes from the container, over the shared fakes:
// the challenge-over event (a fake unless `endEvent` is set), the selected challenge, the router
// and the popups; and for fixtures without them the tutorial (done), the texts, the server clock
// and the time texts.

#include "Framework/Timers/TimeConvertorService.h"
#include "Platform/DI/DiContainer.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Timers/FakeChallengeNotificationService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <memory>

namespace DressUpTests
{

struct DeadlineTimerServices
{
    DeadlineTimerServices() { tutorial->Finish(); }
    ~DeadlineTimerServices() { timeConvertor->Dispose(); }
    DeadlineTimerServices(const DeadlineTimerServices&) = delete;
    DeadlineTimerServices& operator=(const DeadlineTimerServices&) = delete;

    // The countdown's own services.
    void BindInto(Platform::DI::DiContainer& container)
    {
        container.Bind<Framework::Timers::IChallengeNotificationService>().FromInstance(
            endEvent ? endEvent : std::static_pointer_cast<Framework::Timers::IChallengeNotificationService>(notifications));
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        if (bindPopups)
            container.Bind<Drapo::Api::Popups::IPopupService>().FromInstance(popups);
    }
    // What the dress-up screen's fixtures bind already: the tutorial, the texts, the clock and
    // the time texts.
    void BindShared(Platform::DI::DiContainer& container)
    {
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(localization);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(timeConvertor);
    }

    std::shared_ptr<Support::Fakes::FakeChallengeNotificationService> notifications =
        std::make_shared<Support::Fakes::FakeChallengeNotificationService>();
    // Bound in place of the fake when set.
    std::shared_ptr<Framework::Timers::IChallengeNotificationService> endEvent;
    // Off for a fixture that installs the real popups.
    bool bindPopups = true;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakePopupService> popups = std::make_shared<Support::Fakes::FakePopupService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Framework::Timers::TimeConvertorService> timeConvertor =
        std::make_shared<Framework::Timers::TimeConvertorService>(localization);
};

} // namespace DressUpTests
