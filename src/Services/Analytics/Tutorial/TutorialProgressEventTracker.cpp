/*
 * Follows the dress-up views and works out from their order and from the completed tutorial steps
 * which event is due. For example, hair group, hair colour, hair group reports the hair click and
 * list once; after a category-select view the next hair group reports them again.
 */
#include "Services/Analytics/Tutorial/TutorialProgressEventTracker.h"

namespace Drapo::ApplicationLayer::Analytics::Tutorial
{

using Step = ApplicationLayer::Tutorial::ITutorialService::Step;
using UserServices::ViewType;

TutorialProgressEventTracker::TutorialProgressEventTracker(
    std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : _tutorialEventsService(std::move(tutorialEventsService)), _tutorialService(std::move(tutorialService))
{
}

void TutorialProgressEventTracker::TutorialDressUpViewChanged(ViewType viewType)
{
    switch (viewType)
    {
    case ViewType::HairGroup:
        // Back from the hair colour view: already reported.
        if (!_enteredToHairColorGroup)
        {
            _tutorialEventsService->TrackTutorialChooseHairClick();
            _tutorialEventsService->TrackTutorialHairListOpen();
        }
        break;
    case ViewType::CategorySelect:
        // Shoes are tested first: once both steps are completed, the shoes screen is the one to
        // report, and the hair test would otherwise match.
        if (_tutorialService->IsStepCompleted(Step::TutorialShoesCategorySelect))
        {
            if (!_chooseShoesScreenOpen)
                _tutorialEventsService->TrackTutorialChooseShoesScreenOpen();
            _chooseShoesScreenOpen = true;
        }
        else if (_tutorialService->IsStepCompleted(Step::TutorialHairCategorySelect))
        {
            if (!_chooseHairScreenOpen)
                _tutorialEventsService->TrackTutorialChooseHairScreenOpen();
            _chooseHairScreenOpen = true;
        }
        // Cleared whichever step is completed, even if no event was requested.
        _enteredToHairColorGroup = false;
        break;
    case ViewType::HairColor:
        _enteredToHairColorGroup = true;
        break;
    default:
        break;
    }
}

} // namespace Drapo::ApplicationLayer::Analytics::Tutorial
