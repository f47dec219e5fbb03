#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Analytics/ITutorialProgressEventTracker.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Analytics::Tutorial
{

// Turns the dress-up view changes of the tutorial into the hair and shoes screen events. The
// flags live for the whole run (a reboot does not reset them): each screen-open event is
// requested at most once, also when the tutorial events then send nothing.
class TutorialProgressEventTracker final : public Api::Analytics::ITutorialProgressEventTracker
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Analytics::ITutorialProgressEventTracker>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Analytics::ITutorialEventsService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    TutorialProgressEventTracker(
        std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    void TutorialDressUpViewChanged(UserServices::ViewType viewType) override;

private:
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEventsService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    // From the hair colour view until the next category-select view.
    bool _enteredToHairColorGroup = false;
    bool _chooseShoesScreenOpen = false;
    bool _chooseHairScreenOpen = false;
};

} // namespace Drapo::ApplicationLayer::Analytics::Tutorial
