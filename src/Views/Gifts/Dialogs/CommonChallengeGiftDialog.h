#pragma once

#include "Views/ChallengeResult/ChallengeResultViews.h"
#include "Views/Gifts/Dialogs/ChallengeGiftDialog.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The gift dialog of every place but the last, outside the tutorial: the gifts and the place.
class CommonChallengeGiftDialog final : public ChallengeGiftDialog
{
public:
    Platform::Engine::Ref<::Drapo::PresentationLayer::Views::ChallengeResult::PlaceLabel> placeLabel;

    Platform::Task<> Show(Model model) override;
    // Shows the 1-based place of the 0-based `place`, in that place's style.
    void SetPlaceText(int place);

protected:
    void FillVariant(const Model& model) override { SetPlaceText(model.Place()); }
};

// The gift dialog of the tutorial's challenge: the gifts without a place.
class TutorialChallengeGiftDialog final : public ChallengeGiftDialog
{
public:
    Platform::Task<> Show(Model model) override;

protected:
    void FillVariant(const Model& model) override;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
