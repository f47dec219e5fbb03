#pragma once

#include "Platform/Engine/Template.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogRows.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

// The submit dialog's templates, made in code.
class SubmitDialogTemplates
{
public:
    static constexpr const char* AnalyticPlacement = "Submit";
    static constexpr float AnimSpeed = 0.25f;

    // The dialog: the challenge's card picture with its name ("Title"), the model over the
    // challenge's background ("Girl"), the entering reward ("Reward", "Gift"), the time to the
    // results ("Message") and the praise ("Congrats", or "GreatJob" in the tutorial), the
    // dress-code line ("DressCode"), the bonuses ("Bonuses"), the look's value ("LookValue"), the
    // bottom bar with the send ("Submit"), share ("Share") and close ("Cancel") buttons, the
    // continue button ("Continue"), the result text ("SubmitResult") over its fade, and the video
    // stage ("AdsStage").
    static Platform::Engine::TypedTemplate<SubmitDialog> Dialog();
    // A check-mark line: the circle, its tick and the name.
    static Platform::Engine::TypedTemplate<CheckMarkItem> CheckMark();
    // A bonus line: a check-mark line, a plus, the value and a star.
    static Platform::Engine::TypedTemplate<BonusItem> Bonus();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
