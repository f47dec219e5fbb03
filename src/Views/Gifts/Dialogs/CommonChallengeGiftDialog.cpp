/*
 * The two gift dialogs pass their model on to the inherited animation and differ in their variant
 * step: one writes the place on a label, the other reports to the tutorial events service.
 */
#include "Views/Gifts/Dialogs/CommonChallengeGiftDialog.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

Platform::Task<> CommonChallengeGiftDialog::Show(Model model) { return Animate(std::move(model)); }

void CommonChallengeGiftDialog::SetPlaceText(int place)
{
    // Place 0 shows as 1.
    if (auto* label = placeLabel.Get())
        label->SetPlace(place + 1);
}

Platform::Task<> TutorialChallengeGiftDialog::Show(Model model) { return Animate(std::move(model)); }

void TutorialChallengeGiftDialog::FillVariant(const Model&)
{
    if (TutorialEventsService)
        TutorialEventsService->TrackTutorialVotingResultsRewardOpen();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
