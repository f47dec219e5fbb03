/*
 * Works out which guided steps fit the screen's present state and publishes the result as one map
 * of step to active flag. A check evaluates the steps from the current view, the completed
 * tutorial steps, the dress-code counters and the look, and afterwards notes whether a hair view
 * is showing. Nothing here watches for changes, so a new state reaches subscribers only when
 * `CheckConditionChanges` is called.
 */
#include "Services/Tutorial/MicroonboardingConditions.h"

#include "Services/DressUp/Look.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::Tutorial
{

using UserServices::ViewType;

MicroonboardingConditions::MicroonboardingConditions(std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                                     std::shared_ptr<UserServices::IDressUpViewService> dressUpViewService,
                                                     std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                                                     std::shared_ptr<ITutorialService> tutorialService)
    : _dressUpService(std::move(dressUpService)),
      _dressUpViewService(std::move(dressUpViewService)),
      _dressCodeService(std::move(dressCodeService)),
      _tutorialService(std::move(tutorialService))
{
}

void MicroonboardingConditions::CheckConditionChanges()
{
    StepsStatus status;
    for (Step step : MicroonboardingSteps)
        status.emplace(step, IsActive(step));
    _stepsStatusUpdated.OnNext(status);
    // Noted after publishing, so the check that first meets a hair view still reports with the old
    // flag; the next check is the first that can offer the shoes step.
    if (!_hairVisited)
    {
        const ViewType view = _dressUpViewService->GetViewType();
        _hairVisited = view == ViewType::HairGroup || view == ViewType::HairColor;
    }
}

bool MicroonboardingConditions::IsActive(Step step) const
{
    const ViewType view = _dressUpViewService->GetViewType();
    const bool submitNotPassed = !_tutorialService->IsStepCompleted(Step::TutorialSubmitLook);
    const bool onDressCode = view == ViewType::DressCode;
    const bool onDressCodeClothes = view == ViewType::DressUp && _dressUpViewService->CategoryType() == -1;
    const bool onCategories = view == ViewType::DressCode || view == ViewType::CategorySelect;
    switch (step)
    {
    case Step::TutorialDressCodeSelect:
        return onDressCode && !DressCodeEntryComplete() && submitNotPassed;
    case Step::TutorialDressCodeItemSelect:
        return onDressCodeClothes && !DressCodeEntryComplete() && submitNotPassed;
    case Step::TutorialDressCodeBackSelect:
        return onDressCodeClothes && DressCodeEntryComplete() && !_hairVisited && submitNotPassed;
    case Step::TutorialHairCategorySelect:
        return onCategories && DressCodeEntryComplete() && !_hairVisited && submitNotPassed;
    case Step::TutorialShoesCategorySelect:
    {
        if (!onCategories || !DressCodeEntryComplete() || !_hairVisited || !submitNotPassed)
            return false;
        return !_dressCodeService->HasShoes(CurrentLook());
    }
    // Needs the submit step completed, the opposite of the cases above, and switches itself off
    // once the reminder step is completed too.
    case Step::DressCodeReminder:
        return onDressCode && !DressCodeEntryComplete() && _tutorialService->IsStepCompleted(Step::TutorialSubmitLook) &&
               _tutorialService->IsStepCompleted(Step::TutorialComplete) &&
               !_tutorialService->IsStepCompleted(Step::DressCodeReminder);
    default:
        return false;
    }
}

bool MicroonboardingConditions::DressCodeEntryComplete() const
{
    const Network::Data::Look& look = CurrentLook();
    const auto counters = _dressCodeService->GetConditionCounters(look);
    // Counters at 2 of 2 and 3 of 1 pass, while a single 1 of 2 leaves the answer to
    // `IsDresscodeComplete`. An empty list passes as well, since `all_of` is true for no elements.
    if (std::ranges::all_of(counters, [](const ::Drapo::DressUpServices::DressCodeCounter& counter)
                            { return counter.CurrentValue() >= counter.TotalValue(); }))
        return true;
    return _dressCodeService->IsDresscodeComplete(look);
}

const Network::Data::Look& MicroonboardingConditions::CurrentLook() const
{
    // Before the screen has a look, the checks see an empty one.
    static const Network::Data::Look empty;
    // The returned reference points into the object `_look` holds; the next call may replace that
    // object, so fetch the look again instead of keeping the reference across calls.
    _look = _dressUpService->CurrentLook();
    return _look ? *_look : empty;
}

} // namespace Drapo::ApplicationLayer::Tutorial
